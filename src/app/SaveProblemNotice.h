#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace app {

/// Tells the player when progress cannot be saved, and why: one line on stderr each time saving
/// stops (and one when it works again), and a banner across the top of the screen while it lasts.
/// Lives on an object of its own that survives scene loads; the game never sees it.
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
  std::string problem_;
};

}  // namespace app
