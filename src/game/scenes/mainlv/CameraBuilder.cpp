#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainlv/FollowCamera.h"
#include "game/scenes/mainlv/MainlvBuilders.h"

namespace game::mainlv {

void BuildCamera(engine::Scene& scene, Playermuving& runner) {
  yard::BuildDaylight(scene);
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  auto& follow = camera.AddComponent<FollowCamera>();
  follow.target = &runner.transform();
  // Behind and above the runner, as the showcase frames it.
  follow.offset = {0, 5.0f, -6.5f};
  follow.lookAhead = {0, 1.0f, 10};
  engine::Camera& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 62;
  view.maxHorizontalFieldOfView = 72;
  view.farClipPlane = 200;
}

}  // namespace game::mainlv
