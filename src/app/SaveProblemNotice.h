#pragma once
#include <string>

#include "app/SaveProblemWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace app {

/// Tells the player in a window when progress cannot be saved, and why: a banner across the top of
/// the screen while it lasts, besides the SaveProblemWatch's lines on stderr. Lives on an object of
/// its own that survives scene loads; the game never sees it.
class SaveProblemNotice final : public engine::Behaviour {
 public:
  /// Adds the notice, its banner hidden, to the live objects.
  static SaveProblemNotice& Create(engine::Scene& scene);

  void Update() override { Check(); }

  /// The banner's line; empty while it is hidden.
  std::string shownText() const;

 private:
  void Check();

  engine::Handle<engine::GameObject> banner_;
  engine::Handle<engine::Text> text_;
  SaveProblemWatch watch_;
};

}  // namespace app
