#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// A frame-rate readout: "N FPS", the average over each half second.
class FPSDisplay : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> guiText;
  /// Seconds between readings.
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

  void Start() override;
  void Update() override;
};

}  // namespace game
