#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InlineVector.h"
#include "engine/routine/Routine.h"

namespace engine {

struct Collision;

/// A component with an enabled flag and the runtime's callbacks. The callbacks are public so that
/// the runtime can tell at AddComponent which ones a class overrides; it calls only those.
///
/// Order (see docs/runtime.md): Awake and OnEnable when the object is created active or first
/// activated; Start before the first FixedUpdate or Update; FixedUpdate per physics step; Update and
/// LateUpdate per frame; OnDisable when disabled or deactivated; OnDestroy when destroyed. Contact
/// and trigger callbacks arrive after the physics step, also on disabled behaviours.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  /// Disabling stops FixedUpdate, Update and LateUpdate, not the running routines.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerStay(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The inverse-kinematics pass of an animator on the same object.
  virtual void OnAnimatorIK(int /*layer*/) {}

  /// Starts a routine owned by this behaviour; its body runs now up to its first wait.
  RoutineRef StartRoutine(Routine routine);
  void StopRoutine(RoutineRef routine);
  void StopAllRoutines();
  int runningRoutineCount() const { return static_cast<int>(routines_.size()); }

  /// Bits of the callbacks a class overrides.
  enum Callback : std::uint32_t {
    kFixedUpdate = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kCollisionEnter = 1u << 3,
    kCollisionStay = 1u << 4,
    kCollisionExit = 1u << 5,
    kTriggerEnter = 1u << 6,
    kTriggerStay = 1u << 7,
    kTriggerExit = 1u << 8,
    kApplicationPause = 1u << 9,
    kAnimatorIK = 1u << 10,
  };
  std::uint32_t callbacks() const { return callbacks_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  /// Brings OnEnable/OnDisable in line with enabled and active state (after Awake).
  void Refresh();
  void Awaken();

  std::uint32_t callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable called and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  InlineVector<std::uint32_t, 4> routines_;  // scheduler slots of running routines

  int listIndex_[3] = {-1, -1, -1};  // places in the scene's FixedUpdate/Update/LateUpdate lists
};

/// The callbacks class T overrides (a declaration in T or any base between T and Behaviour counts).
template <class T>
constexpr std::uint32_t CallbacksOf() {
  std::uint32_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
    bits |= Behaviour::kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) bits |= Behaviour::kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
    bits |= Behaviour::kLateUpdate;
  using Contact = void (Behaviour::*)(const Collision&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), Contact>) bits |= Behaviour::kCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), Contact>) bits |= Behaviour::kCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), Contact>) bits |= Behaviour::kCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Contact>) bits |= Behaviour::kTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), Contact>) bits |= Behaviour::kTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), Contact>) bits |= Behaviour::kTriggerExit;

  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)>)
    bits |= Behaviour::kApplicationPause;
  if constexpr (!std::is_same_v<decltype(&T::OnAnimatorIK), void (Behaviour::*)(int)>)
    bits |= Behaviour::kAnimatorIK;
  return bits;
}

}  // namespace engine
