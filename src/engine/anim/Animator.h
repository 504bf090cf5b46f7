#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// The limbs an inverse-kinematics pass can pull towards a goal.
enum class AvatarIKGoal : std::uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };

/// Which clock drives an animator: scaled time (frozen at time scale 0) or real time (for menus and
/// countdowns that run while the game is paused).
enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

/// Runs a shared AnimatorController for its object: parameter values, the current state and its
/// normalized time, transitions, and inverse-kinematics goals. The animator system advances every
/// active and enabled animator once per frame after Update, then calls OnAnimatorIK(0) on the
/// behaviours of its object that override it. What a state looks like is up to the rigs, which read
/// the animator. A name that matches no parameter or state is ignored, with one log line per name.
class Animator final : public Behaviour {
 public:
  /// Whether the rig's root motion moves the object; rigs read it.
  bool applyRootMotion = false;
  /// Factor on the animator's clock; below 0 counts as 0.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  std::shared_ptr<const Avatar> avatar;

  /// Starts the controller afresh: parameters at their defaults, in its default state. Null leaves
  /// the animator idle.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  /// Bools and triggers.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// Jumps to a state at a normalized time (0 is its start), ending any transition.
  void Play(std::string_view state, float normalizedTime = 0);

  /// Name of the current state; empty without a controller. During a transition this is the state
  /// being left.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  /// Time in the current state over its length: 1.5 is halfway through the second pass. A state
  /// that does not loop holds its last pose past 1.
  float normalizedTime() const;
  bool isInTransition() const { return next_ >= 0; }
  /// The state a transition leads to; empty when none runs.
  const std::string& nextStateName() const;
  /// 0 to 1 through the running transition's duration; 0 when none runs.
  float transitionProgress() const;

  /// Goals in world space; weights 0 to 1 (clamped) say how far the limb follows.
  void SetIKPosition(AvatarIKGoal goal, Vec3 position);
  void SetIKRotation(AvatarIKGoal goal, Quat rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vec3 GetIKPosition(AvatarIKGoal goal) const;
  Quat GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  struct Value {
    float number = 0;
    int integer = 0;
    bool flag = false;
  };
  struct IKGoal {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  using Type = AnimatorParameterType;

  /// One frame of `seconds` on the animator's clock: states, events, then at most one transition.
  void Advance(float seconds);
  void Enter(int state);
  void Begin(const AnimatorController::Transition& transition);
  bool Ready(const AnimatorController::Transition& transition, double before, double after) const;
  bool Holds(const AnimatorController::Condition& condition) const;
  /// Calls the state's events passed between two normalized times; false when one changed the state.
  bool FireEvents(const AnimatorController::State& state, double before, double after);
  /// Index of a parameter of one of the two types, or -1 (logged once per name).
  int Find(std::string_view name, Type type, Type alsoAccepted) const;
  IKGoal* Goal(AvatarIKGoal goal);
  const IKGoal* Goal(AvatarIKGoal goal) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  int current_ = -1;
  double time_ = 0;            // seconds in the current state, counted at its speed
  double lastNormalized_ = 0;  // where the last frame ended (just below 0 on entry)
  int next_ = -1;              // destination of the running transition
  double nextTime_ = 0;
  double nextLastNormalized_ = 0;
  double transitionElapsed_ = 0;
  double transitionDuration_ = 0;
  std::uint32_t jumps_ = 0;  // counts state changes, so an event callback's change is noticed
  std::array<IKGoal, 4> ik_{};
};

}  // namespace engine
