#pragma once
#include <functional>
#include <tuple>

namespace engine {

/// Program-start values of static fields. The game's statics keep their values across scene loads
/// on purpose; a test (or a second game in one process) restores them all with ResetAll().
///
///   // Playermuving.cpp, next to the definitions:
///   const int kStaticsKept = engine::StaticState::Keep(Playermuving::speedmuving, Playermuving::isplay);
class StaticState {
 public:
  /// Remembers the current values of `fields` (at static initialisation: their initial values) and
  /// registers their restoration. Returns a dummy so that it can initialise a namespace constant.
  template <class... T>
  static int Keep(T&... fields) {
    Register([&fields..., initial = std::make_tuple(fields...)] { std::tie(fields...) = initial; });
    return 0;
  }
  static void Register(std::function<void()> restore);
  static void ResetAll();
};

}  // namespace engine
