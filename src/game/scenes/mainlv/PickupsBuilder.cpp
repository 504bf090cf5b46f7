// The coin and power-up templates the generator lays, and the burst shown where a coin is taken.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/SoundClips.h"
#include "game/content/ViewDistances.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/scenes/mainlv/YardParts.h"
#include "game/track/Chekdestroi.h"
#include "game/track/Intheitem.h"
#include "game/track/Makesupway.h"
#include "game/track/coin.h"
#include "game/track/effectcoin.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

/// Pickup volumes are at least as deep as a physics step's run at the fastest pace (30 × 0.02), so
/// that none is stepped over.
constexpr float kCoinRadius = 0.5f;
constexpr float kPowerUpRadius = 0.7f;

/// A coin sleeps, its model hidden, until the volume ahead of the runner wakes it.
engine::Prefab CoinTemplate() {
  engine::Prefab prefab;
  prefab.name = "coin";
  prefab.build = [](GameObject& root) {
    root.tag = "coin";
    auto& volume = root.AddComponent<engine::SphereCollider>();
    volume.SetRadius(kCoinRadius);
    volume.SetTrigger(true);
    GameObject& model = Model(root, Props::Coin(), ContentMaterials::Coin(), Vec3(0), Vec3(0), "Coincon");
    model.GetComponent<engine::MeshRenderer>()->castShadows = false;
    model.layer = ViewDistances::kPickupLayer;
    model.SetActive(false);

    // The coin's own behaviour would turn this one; the model turns with "Coincon" once woken.
    root.scene().CreateObject("rotaychidcoimian", &root.transform()).SetActive(false);

    root.AddComponent<coin>();
    root.AddComponent<Chekdestroi>().SetEnabled(false);
  };
  return prefab;
}

/// A power-up sleeps, hidden, until the volumes ahead of the runner show it and wake it.
engine::Prefab PowerUpTemplate(const char* name, const char* tag, engine::MeshRef mesh, Vec4 color) {
  engine::Prefab prefab;
  prefab.name = name;
  // One halo mesh and material per kind, made here: every copy shares them and draws in one batch.
  static const engine::MeshRef haloMesh = [] {
    MeshBuilder halo;
    halo.Disc(0.65f, 16, Vec4(1));
    return halo.Build();
  }();
  const engine::MaterialRef haloMaterial = ContentMaterials::Halo(color);
  prefab.build = [tag, mesh, haloMaterial](GameObject& root) {
    root.tag = tag;
    auto& volume = root.AddComponent<engine::SphereCollider>();
    volume.SetRadius(kPowerUpRadius);
    volume.SetTrigger(true);
    GameObject& item = Model(root, mesh, ContentMaterials::Glowing(), {0, 0.4f, 0}, Vec3(0), "conitem");
    item.layer = ViewDistances::kPickupLayer;
    item.SetActive(false);
    GameObject& ring = Model(root, haloMesh, haloMaterial, {0, -0.25f, 0}, Vec3(0), "halo");
    ring.GetComponent<engine::MeshRenderer>()->castShadows = false;
    ring.layer = ViewDistances::kPickupLayer;
    ring.SetActive(false);
    root.AddComponent<Intheitem>().SetEnabled(false);
  };
  return prefab;
}

/// Gold sparks and a ding where a coin was taken; it follows the runner and goes by itself.
engine::Prefab CoinBurst() {
  engine::Prefab prefab;
  prefab.name = "destroicoin";
  prefab.build = [](GameObject& root) {
    engine::ParticleSystem::Settings burst;
    burst.maxParticles = 12;
    burst.burstOnAwake = 10;
    burst.lifetimeMin = 0.2f;
    burst.lifetimeMax = 0.3f;
    burst.speedMin = 1.5f;
    burst.speedMax = 3;
    burst.startSize = 0.22f;
    burst.additive = true;
    root.AddComponent<engine::ParticleSystem>(burst);
    auto& ding = root.AddComponent<engine::AudioSource>();
    ding.clip = SoundClips::Get("coin");
    ding.playOnAwake = false;
    root.AddComponent<effectcoin>();
  };
  return prefab;
}

}  // namespace

void BuildPickupTemplates(Makesupway& track, Playermuving& runner) {
  track.makeitemcoin = CoinTemplate();
  track.makeitemhutcoin = PowerUpTemplate("makeitemhutcoin", "namcham", Props::Magnet(), Palette::kMagnetRed);
  track.makeitemnhay =
      PowerUpTemplate("makeitemnhay", "iteamgiay", Props::Sneakers(), Palette::kSneakerGreen);
  track.makeitemx2coin =
      PowerUpTemplate("makeitemx2coin", "x2coin", Props::DoubleCoins(), Palette::kDoublePurple);
  track.makeitembay = PowerUpTemplate("makeitembay", "bay", Props::Jetpack(), Palette::kJetOrange);
  track.makeitembaylong =
      PowerUpTemplate("makeitembaylong", "baycao", Props::LongJetpack(), Palette::kRocketRed);
  track.makeitemvan = PowerUpTemplate("makeitemvan", "van", Props::Hoverboard(), Palette::kBoardCyan);
  track.makeitemkey = PowerUpTemplate("makeitemkey", "key", Props::Key(), Palette::kKeyBlue);
  track.makeitembox = PowerUpTemplate("makeitembox", "hopqua", Props::MysteryBox(), Palette::kBoxViolet);
  runner.destroicoin = CoinBurst();
}

}  // namespace game::mainlv
