#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Slider;
}

namespace game {

/// Fills a loading bar from where it stands to full over `seconds` of scaled time, while shown.
class FillOverTime : public engine::Behaviour {
 public:
  engine::Handle<engine::Slider> bar;
  float seconds = 4;

  void Update() override;
};

}  // namespace game
