#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The first launch's intro, on its own object: its camera glides along the yard through a few
/// shots, each with its caption, and at the end (or when skipped) the object hides itself, which
/// ends the intro.
class IntroSequence : public engine::Behaviour {
 public:
  struct Shot {
    engine::Vec3 from, to;
    engine::Vec3 lookAt;
    float seconds;
    /// Shown during the shot.
    engine::Handle<engine::GameObject> caption;
  };

  engine::Handle<engine::Transform> camera;
  std::vector<Shot> shots;

  void OnEnable() override;
  void Update() override;
  /// Ends the intro now.
  void Skip();

 private:
  void ShowCaption(int shot);
  int shot_ = 0;
  float elapsed_ = 0;
};

}  // namespace game
