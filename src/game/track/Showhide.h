#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace game {

/// Enabled while its object's renderer can be seen by the main camera (writing "lock here" each
/// time it comes into view), disabled while it cannot. Seen means what the renderer would draw: the
/// renderer is live, its bounds meet the camera's view volume and lie within the camera's cull
/// distance for the object's layer.
///
/// The watch runs every frame as a routine of the main camera, not of this object: a disabled
/// component whose object is hidden and shown again gets no callback, yet must notice that it is
/// in view again.
class Showhide : public engine::Behaviour {
 public:
  void OnEnable() override;

  /// Whether the object's renderer is in the main camera's view now.
  bool SeenByMainCamera() const;

 private:
  static engine::Routine Watch(engine::Handle<Showhide> watched);
  /// Applies a change of visibility.
  void Look();

  engine::RoutineRef watch_;
  bool seen_ = false;
};

}  // namespace game
