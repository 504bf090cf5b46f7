/*
 * Steps through a fixed table of motions and animates a small run display beside them. Show() is
 * the one place that changes the step: Start() calls it for the first motion, Update() when the
 * time is up, and the scene's NEXT button on a click. It sets the animator, the caption and the
 * carried props at once, while Update() eases the flight height and derives the counters and the
 * timer from the total time, which a change of step leaves alone.
 */
#include "game/scenes/ShowcaseDirector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// One row of the showcase. Unused flag slots are null and get skipped, so a motion can need at
// most two flags besides "play".
struct Step {
  const char* label;
  /// Flags set for the step (besides "play", set in every step but idle); the rest are cleared.
  std::array<const char*, 2> flags;
  /// Played directly instead (states no flag leads to).
  const char* state;
};

constexpr Step kSteps[] = {
    {"run", {}, nullptr},
    {"jump", {"jump"}, nullptr},
    {"roll", {"nam"}, nullptr},
    {"lean right", {"muvinftoright"}, nullptr},
    {"lean left", {"muvingtolef"}, nullptr},
    {"stumble", {"touchship"}, nullptr},
    {"sneaker run", {"rungiay"}, nullptr},
    {"hoverboard", {"van"}, nullptr},
    {"board lean right", {"van", "phaitruot"}, nullptr},
    {"board lean left", {"van", "traitruot"}, nullptr},
    {"board duck", {"van", "downhavevan"}, nullptr},
    {"short jetpack", {"bay"}, nullptr},
    {"long jetpack", {"flylong"}, nullptr},
    {"water slide", {"slider"}, nullptr},
    {"die", {"die"}, nullptr},
    {"caught", {"die", "cut"}, nullptr},
    {"celebrate", {}, "celebrate"},
    {"throw", {}, "throw"},
    {"idle", {}, "idle"},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));
// Metres the runner rises in flight, and how fast it gets there.
constexpr float kFlightHeight = 1.4f;
constexpr float kLiftSpeed = 3;

// Compares the text and not the pointers; the null test must come first, as a string view can't be
// compared with a null pointer.
bool Has(const Step& s, std::string_view flag) {
  for (const char* f : s.flags) {
    if (f && flag == f) return true;
  }
  return false;
}
bool Flies(const Step& s) {
  return Has(s, "bay") || Has(s, "flylong");
}
}  // namespace

int ShowcaseDirector::stepCount() {
  return kStepCount;
}

void ShowcaseDirector::Start() {
  // The height the scene gave the model is the base that the lift is added to, so it must be read
  // before Update() first writes it.
  if (engine::Animator* animator = runner.get()) groundHeight_ = animator->transform().localPosition().y;
  Show(0);
}

void ShowcaseDirector::Show(int index) {
  // Wraps both ways, since % keeps the sign in C++: with 19 steps, index 19 gives 0 and index -1
  // gives 18.
  step_ = ((index % kStepCount) + kStepCount) % kStepCount;
  stepSeconds_ = 0;
  const Step& s = kSteps[step_];
  if (engine::Animator* animator = runner.get()) {
    if (const auto& controller = animator->runtimeAnimatorController()) {
      // Clears the flags of the step before, which would otherwise mix with the new ones. Other
      // parameter types are left alone.
      for (const auto& p : controller->parameters()) {
        if (p.type == engine::AnimatorParameterType::Bool) animator->SetBool(p.name, false);
      }
    }
    // False only for the idle step; "celebrate" and "throw" also name a state but keep "play" set.
    animator->SetBool("play", !s.state || std::string_view(s.state) != "idle");
    for (const char* flag : s.flags) {
      if (flag) animator->SetBool(flag, true);
    }
    if (s.state) animator->Play(s.state);
  }
  if (engine::Text* text = motion.get()) text->text = s.label;
  if (engine::GameObject* go = board.get()) go->SetActive(Has(s, "van"));
  if (engine::GameObject* go = jetpack.get()) go->SetActive(Flies(s));
}

void ShowcaseDirector::Update() {
  seconds_ += engine::Time::deltaTime();
  stepSeconds_ += engine::Time::deltaTime();
  // Show() sets the step's time back to 0, so a click on NEXT also gives the new motion its full
  // time.
  if (stepSeconds_ >= kStepSeconds) Show(step_ + 1);
  if (engine::Animator* animator = runner.get()) {
    const float wanted = Flies(kSteps[step_]) ? kFlightHeight : 0.0f;
    const float move = kLiftSpeed * engine::Time::deltaTime();
    // Moves towards the wanted height at a steady rate and stops exactly on it: 1.4 up at 3 per
    // second takes about 0.47 s. A step change in mid-air simply turns the motion round from the
    // current lift.
    lift_ = wanted > lift_ ? std::min(wanted, lift_ + move) : std::max(wanted, lift_ - move);
    engine::Vec3 at = animator->transform().localPosition();
    at.y = groundHeight_ + lift_;
    animator->transform().SetLocalPosition(at);
  }

  // Counters padded with zeros as the run display shows them; rewritten only when they change.
  char digits[16];
  // Five coins a second. The shown value starts at -1, so the first frame writes "00000".
  const int collected = static_cast<int>(seconds_ * 5);
  if (engine::Text* text = coins.get(); text && collected != shownCoins_) {
    // The remainder keeps the text at five digits: 100000 shows as 00000.
    std::snprintf(digits, sizeof digits, "%05d", collected % 100000);
    text->text = digits;
    shownCoins_ = collected;
  }
  const int points = static_cast<int>(seconds_ * 120);
  if (engine::Text* text = score.get(); text && points != shownScore_) {
    std::snprintf(digits, sizeof digits, "%06d", points % 1000000);
    text->text = digits;
    shownScore_ = points;
  }
  // Falls from 1 towards 0 and jumps back: at 12.5 s the remainder is 2.5, so 0.75 is left.
  const float left = 1 - std::fmod(seconds_, kTimerSeconds) / kTimerSeconds;
  if (engine::Slider* bar = timer.get()) bar->SetNormalizedValue(left);
  if (engine::Image* dial = timerDial.get()) dial->SetFillAmount(left);
}

}  // namespace game
