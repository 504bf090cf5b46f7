#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// What the splash animation looks like: while its animator is off the screen is bare; once it plays,
/// the game's name swells in, a train runs along the rails under it and the bar below fills, all by
/// the animator's progress through its one state.
class SplashLook : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::RectTransform> title, train;
  engine::Handle<engine::Text> titleText, tagline;
  engine::Handle<engine::Slider> bar;
  /// Where the train starts and ends, in canvas units from the centre.
  float trainFrom = -520;
  float trainTo = 520;

  void LateUpdate() override;
};

}  // namespace game
