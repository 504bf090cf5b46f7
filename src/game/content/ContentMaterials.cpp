/*
 * Supplies the yard's materials, mostly as function-local statics built on first use and then
 * shared by all callers. The floor, buildings and forest materials stay writable, and
 * ApplyEnvironment changes their textures in place, so whatever holds them shows the new set
 * without being touched.
 */
#include "game/content/ContentMaterials.h"

#include "engine/core/StaticState.h"
#include "game/content/EnvironmentTextures.h"

namespace game {

namespace {
std::shared_ptr<engine::Material> Textured(engine::TextureRef texture, float metresPerTile) {
  auto m = std::make_shared<engine::Material>();
  m->texture = std::move(texture);
  // The scale is repeats per metre: a tile 4 m wide gives 0.25.
  m->textureScale = engine::Vec2(1.0f / metresPerTile);
  return m;
}
}  // namespace

engine::MaterialRef ContentMaterials::Plain() {
  static const engine::MaterialRef m = std::make_shared<engine::Material>();
  return m;
}

engine::MaterialRef ContentMaterials::Coin() {
  static const engine::MaterialRef m = [] {
    auto c = std::make_shared<engine::Material>();
    c->emission = engine::Vec3(0.28f, 0.2f, 0.02f);
    return c;
  }();
  return m;
}

engine::MaterialRef ContentMaterials::Glowing() {
  static const engine::MaterialRef m = [] {
    auto c = std::make_shared<engine::Material>();
    c->emission = engine::Vec3(0.12f);
    return c;
  }();
  return m;
}

// Unlike its neighbours this makes a new material on each call, since the colour varies. The alpha
// passed in is ignored in favour of 0.45.
engine::MaterialRef ContentMaterials::Halo(engine::Vec4 color) {
  auto m = std::make_shared<engine::Material>();
  m->color = engine::Vec4(engine::Vec3(color), 0.45f);
  m->shading = engine::Material::Shading::Unlit;
  return m;
}

engine::MaterialRef ContentMaterials::Brick() {
  static const engine::MaterialRef m = Textured(EnvironmentTextures::Brick(), 2);
  return m;
}

engine::MaterialRef ContentMaterials::Track() {
  static const engine::MaterialRef m = [] {
    auto t = Textured(EnvironmentTextures::Track(), 1);
    // Replaces the uniform scale from Textured, because this tile covers 2.5 m one way and 1.6 m
    // the other.
    t->textureScale = engine::Vec2(1.0f / 2.5f, 1.0f / 1.6f);
    return t;
  }();
  return m;
}

// Starts on set 0. Handing out the shared pointer itself lets callers see later texture swaps.
const std::shared_ptr<engine::Material>& ContentMaterials::Floor() {
  static const std::shared_ptr<engine::Material> m = Textured(EnvironmentTextures::Get(0).floor, 4);
  return m;
}

const std::shared_ptr<engine::Material>& ContentMaterials::Buildings() {
  static const std::shared_ptr<engine::Material> m = Textured(EnvironmentTextures::Get(0).buildings, 3);
  return m;
}

const std::shared_ptr<engine::Material>& ContentMaterials::Forest() {
  static const std::shared_ptr<engine::Material> m = Textured(EnvironmentTextures::Get(0).forest, 2);
  return m;
}

namespace {
// A fresh program starts on set 0, whatever a previous game in this process switched to.
const int kEnvironmentReset =
    (engine::StaticState::Register([] { ContentMaterials::ApplyEnvironment(0); }), 0);
}  // namespace

// Works before any of the three materials has been used: the getters create them on set 0, then
// the textures are replaced. The material objects stay the same, so pointers already given out
// remain valid.
void ContentMaterials::ApplyEnvironment(int index) {
  const EnvironmentTextures::Set& set = EnvironmentTextures::Get(index);
  Floor()->texture = set.floor;
  Buildings()->texture = set.buildings;
  Forest()->texture = set.forest;
}

}  // namespace game
