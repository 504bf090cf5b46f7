// The chaser: three looks of one figure sharing one animator (the stored level picks the look), the
// follower that keeps it behind the runner, and its hands' grip on each character.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/ChaserAnimator.h"
#include "game/content/RigAnimation.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Playermuving.h"
#include "game/runner/emty.h"
#include "game/runner/folow.h"
#include "game/scenes/mainlv/ChasePoint.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;

GameObject& Figure(engine::Scene& scene, GameObject& chaser, const CharacterLook& look) {
  CharacterRig& rig = CharacterRig::Build(scene, &chaser.transform(), look);
  GameObject& figure = rig.gameObject();
  figure.transform().SetLocalPosition({0, yard::kGroundTop - yard::kRunnerStartY, 0});
  // The chaser's object looks back at the point it follows; its figure faces the runner.
  figure.transform().SetLocalEulerAngles({0, 180, 0});

  figure.AddComponent<RigAnimation>();
  figure.SetActive(false);
  return figure;
}

/// A grip point on the runner's model: its shoulders, where the chaser's hands close.
engine::Transform* Grip(engine::Scene& scene, const engine::GameObject* model) {
  if (!model) return nullptr;
  engine::Transform* spine = model->transform().Find("hips/spine");
  GameObject& grip = scene.CreateObject("grip", spine ? spine : &model->transform());
  grip.transform().SetLocalPosition({0, 0.4f, -0.15f});
  return &grip.transform();
}

}  // namespace

void BuildChaser(engine::Scene& scene, Playermuving& runner) {
  GameObject& point = scene.CreateObject("chasepoint");
  point.AddComponent<ChasePoint>().runner = &runner.transform();

  GameObject& chaser = scene.CreateObject("emty");
  chaser.transform().SetPosition(runner.transform().position() - engine::Vec3(0, 0, 10));
  engine::Animator& animator = chaser.AddComponent<engine::Animator>();
  animator.SetController(ChaserAnimatorController());
  // The first child is the scene's own figure; the stored level may pick another look.
  Figure(scene, chaser, CharacterLook::Guard());
  emty& chase = chaser.AddComponent<emty>();
  chase.siren = &Figure(scene, chaser, CharacterLook::Siren());
  chase.granny = &Figure(scene, chaser, CharacterLook::Granny());
  chase.enemy = &chaser;
  chase.playertaget = &runner.gameObject();
  folow& follower = chaser.AddComponent<folow>();
  follower.target = &point.transform();
  IkEmty& hands = chaser.AddComponent<IkEmty>();
  hands.animationPlayer = &animator;
  for (const auto& model : runner.Allplayer) {
    engine::Transform* grip = Grip(scene, model.get());
    if (model->name == "nvchinh") hands.positionmangnetl = grip;
    if (model->name == "nvgirl") hands.positionmangnetlgirl = grip;
    if (model->name == "nvgau") hands.positionmangnetlgau = grip;
  }
}

}  // namespace game::mainlv
