// What the runner wears for its power-ups, per character where the character's build matters: the
// sneakers' foot anchors, the magnet in the right hand, the jetpacks on the back, the hoverboard
// holders with the three board designs, the hand props of the start screen, the water-slide spray,
// and the pickup flash.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/runner/IKanimation.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/ui/StoredKeys.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;

GameObject& Hung(engine::Scene& scene, const char* name, Transform& parent, Vec3 at,
                 engine::MeshRef mesh = {}, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
  GameObject& go = scene.CreateObject(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  if (mesh) go.AddComponent<engine::MeshRenderer>(std::move(mesh), ContentMaterials::Plain());
  return go;
}

Transform& JointOf(const GameObject& model, const char* path) {
  Transform* joint = model.transform().Find(path);
  return joint ? *joint : model.transform();
}

engine::MeshRef SneakerMesh() {
  MeshBuilder b;
  // Bigger than the shoe it covers, so that it reads from the camera behind the runner.
  b.BevelBox({0.22f, 0.15f, 0.38f}, 0.04f, Palette::kSneakerGreen, Pose({0, 0.03f, 0}));
  b.Box({0.24f, 0.05f, 0.4f}, Palette::kWhite, Pose({0, -0.06f, 0}));
  b.Box({0.03f, 0.07f, 0.16f}, Palette::kBarrierYellow, Pose({0.115f, 0.04f, 0.02f}));
  b.Box({0.03f, 0.07f, 0.16f}, Palette::kBarrierYellow, Pose({-0.115f, 0.04f, 0.02f}));

  return b.Build();
}

/// The three board designs, each named like its stored ownership key.
struct BoardDesign {
  std::string_view name;
  Vec4 deck;
  Vec4 stripe;
};
constexpr BoardDesign kBoards[] = {
    {storedkey::vanchinh, Palette::kBoardCyan, Palette::kBoardPink},
    {storedkey::vantron, Palette::kBarrierYellow, Palette::kBlack},
    {storedkey::vancamap, {0.36f, 0.45f, 0.25f, 1}, {0.22f, 0.28f, 0.14f, 1}},
};

engine::MeshRef BoardMesh(const BoardDesign& design) {
  MeshBuilder b;
  b.BevelBox({0.6f, 0.1f, 1.5f}, 0.04f, design.deck, Pose({0, 0, 0}));
  b.Box({0.36f, 0.11f, 0.8f}, design.stripe, Pose({0, 0.01f, 0}));
  for (float z : {-0.5f, 0.5f})
    b.Cylinder(0.14f, 0.06f, 8, design.stripe, Pose({0, -0.08f, z}));
  return b.Build();
}

/// A holder under the feet with one child per board design; the runner shows the stored design.
GameObject& BoardHolder(engine::Scene& scene, const char* name, Transform& parent, Vec3 at,
                        engine::Handle<Transform>& designs) {
  GameObject& holder = Hung(scene, name, parent, at);
  GameObject& parentOfDesigns = Hung(scene, "designs", holder.transform(), Vec3(0));
  for (const BoardDesign& design : kBoards) {
    Hung(scene, std::string(design.name).c_str(), parentOfDesigns.transform(), Vec3(0), BoardMesh(design));
  }
  designs = &parentOfDesigns.transform();
  holder.SetActive(false);
  return holder;
}

engine::MeshRef SprayCanMesh() {
  MeshBuilder b;
  b.Cylinder(0.05f, 0.2f, 8, Palette::kBarrierRed, Pose({0, 0, 0}));
  b.Cylinder(0.03f, 0.04f, 6, Palette::kWhite, Pose({0, 0.12f, 0}));
  return b.Build();
}

/// Spray of water at the feet while the runner slides through a wet stretch.
GameObject& Spray(engine::Scene& scene, Transform& model) {
  GameObject& spray = Hung(scene, "slider", model, {0, 0.1f, 0.2f});
  engine::ParticleSystem::Settings water;
  water.maxParticles = 40;
  water.rate = 60;
  water.lifetimeMin = 0.2f;
  water.lifetimeMax = 0.45f;
  water.speedMin = 2;
  water.speedMax = 3.5f;
  water.startSize = 0.14f;
  water.startColor = {0.75f, 0.9f, 1.0f, 0.9f};
  water.endColor = {0.55f, 0.75f, 1.0f, 0};
  water.upward = 0.8f;
  spray.AddComponent<engine::ParticleSystem>(water);
  spray.SetActive(false);
  return spray;
}

}  // namespace

void BuildRunnerEquipment(engine::Scene& scene, Playermuving& runner) {
  Transform& root = runner.transform();
  struct PerCharacter {
    engine::Handle<Transform>*footLeft, *footRight;
    engine::Handle<GameObject>*magnet, *longJetpack, *handProp, *board;
    engine::Handle<Transform>* designs;
  };
  PerCharacter slots[] = {
      {&runner.tagettranformgiayleft, &runner.tagettranformgiayright, &runner.magnet, &runner.baycaodai,
       &runner.biinhxit, &runner.van, &runner.vantranform},
      {&runner.tagettranformgiayleftgirl, &runner.tagettranformgiayrightgirl, &runner.magnet1,
       &runner.baycaodai1, &runner.biinhxit1, &runner.vangirl, &runner.vantranformgirl},
      {&runner.tagettranformgiayleftgau, &runner.tagettranformgiayrightgau, &runner.magnet2,
       &runner.baycaodai2, &runner.biinhxit2, &runner.vangau, &runner.vantranformgau},
  };
  // Offsets the runner adds to the foot anchors when it puts the sneakers on (left, right), so that
  // each anchor sits that much to the side of the shoe.
  const Vec3 fits[3][2] = {
      {{0.2f, 0, 0}, {0.2f, 0, 0}}, {{0.1f, 0, 0}, {0.1f, -0.03f, 0}}, {{0.1f, 0, 0}, {0.2f, 0, 0}}};
  for (std::size_t i = 0; i < runner.Allplayer.size() && i < 3; ++i) {
    GameObject* model = runner.Allplayer[i].get();
    if (!model) continue;
    const PerCharacter& slot = slots[i];
    const Vec3 shoe{0, -0.44f, 0.05f};
    *slot.footLeft =
        &Hung(scene, "footanchor", JointOf(*model, "hips/hip.L/knee"), shoe - fits[i][0]).transform();
    *slot.footRight =
        &Hung(scene, "footanchor", JointOf(*model, "hips/hip.R/knee"), shoe - fits[i][1]).transform();

    Transform& rightHand = JointOf(*model, "hips/spine/shoulder.R/elbow");
    GameObject& magnet =
        Hung(scene, "magnet", rightHand, {0, -0.36f, 0.08f}, Props::Magnet(), {0, 0, 180}, Vec3(0.45f));
    magnet.SetActive(false);
    *slot.magnet = &magnet;
    GameObject& handle = Hung(scene, "handle", magnet.transform(), {0, 0.4f, 0});
    Transform& spine = JointOf(*model, "hips/spine");
    GameObject& rocket =
        Hung(scene, "baycaodai", spine, {0, 0.3f, -0.25f}, Props::LongJetpack(), Vec3(0), Vec3(0.7f));
    rocket.SetActive(false);
    *slot.longJetpack = &rocket;
    *slot.handProp = &Hung(scene, "biinhxit", rightHand, {0, -0.33f, 0.05f}, SprayCanMesh());
    *slot.board = &BoardHolder(scene, "van", model->transform(), {0, 0.06f, 0}, *slot.designs);
    runner.Slider.emplace_back(&Spray(scene, model->transform()));

    auto& hands = model->AddComponent<IKanimation>();
    hands.positionmangnetl = &handle.transform();
    hands.positionbayright = &Hung(scene, "grip.R", spine, {0.22f, 0.15f, 0.1f}).transform();
    hands.positionbayleft = &Hung(scene, "grip.L", spine, {-0.22f, 0.15f, 0.1f}).transform();
  }

  // One pair of sneakers and one short jetpack, put on whichever character runs.
  runner.giayleft = &Hung(scene, "giayleft", root, Vec3(0), SneakerMesh());
  runner.giayrigh = &Hung(scene, "giayrigh", root, Vec3(0), SneakerMesh());
  runner.giayleft->SetActive(false);
  runner.giayrigh->SetActive(false);
  GameObject& jetpack = Hung(scene, "baycao", root, {0, 0.3f, -0.35f}, Props::Jetpack(), Vec3(0), Vec3(0.7f));
  jetpack.SetActive(false);
  runner.baycao = &jetpack;
  runner.downvan = &BoardHolder(scene, "downvan", root, {0, -0.9f, 0}, runner.vantranformdown);

  GameObject& flash = Hung(scene, "itemeffct", root, Vec3(0));
  engine::ParticleSystem::Settings sparkle;
  sparkle.maxParticles = 30;
  sparkle.rate = 45;
  sparkle.lifetimeMin = 0.3f;
  sparkle.lifetimeMax = 0.5f;
  sparkle.speedMin = 1;
  sparkle.speedMax = 2.5f;
  sparkle.radius = 0.6f;
  sparkle.startSize = 0.25f;
  sparkle.startColor = {1, 1, 0.7f, 1};
  sparkle.endColor = {1, 0.8f, 0.3f, 0};
  sparkle.gravity = 0;
  sparkle.additive = true;
  flash.AddComponent<engine::ParticleSystem>(sparkle);
  flash.SetActive(false);
  runner.itemeffct = &flash;
}

}  // namespace game::mainlv
