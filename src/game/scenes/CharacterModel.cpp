#include "game/scenes/CharacterModel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> RunnerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimatorControllerSettings settings{.name = "runner"};
    for (const char* flag : {"jump", "down", "cash", "die", "nam", "downhavevan", "roll", "muvinftoright",
                             "muvingtolef", "phaitruot", "traitruot", "van"}) {
      settings.parameters.push_back({.name = flag, .type = engine::AnimatorParameterType::Bool});
    }
    settings.states.push_back({.name = "run", .length = 0.66f, .loop = true});
    return engine::AnimatorController::Create(std::move(settings));
  }();
  return controller;
}

engine::GameObject& BuildCharacterModel(engine::Scene& scene, engine::Transform& runner,
                                        std::string_view name) {
  engine::GameObject& model = scene.CreateObject(std::string(name), &runner);
  model.transform().SetLocalPosition({0, -1, 0});
  model.AddComponent<engine::Animator>().SetController(RunnerController());
  return model;
}

}  // namespace game
