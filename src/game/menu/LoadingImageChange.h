#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Slider;
}

namespace game {

/// On a loading screen: its bar starts empty each time the screen is shown.
class LoadingImageChange : public engine::Behaviour {
 public:
  engine::Handle<engine::Slider> fillImage;

  void OnEnable() override;
};

}  // namespace game
