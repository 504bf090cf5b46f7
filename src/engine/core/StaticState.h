#pragma once
#include <functional>
#include <tuple>

namespace engine {

/// Program-start values of static fields. The game's statics keep their values across scene loads
/// on purpose; a test (or a second game in one process) restores them all with ResetAll().
///
/// Define a static field with SWITCHYARD_STATIC, which also registers its restoration, so that no
/// field can be defined and forgotten:
///
///   SWITCHYARD_STATIC(float, Playermuving::speedmuving, 15);
///   SWITCHYARD_STATIC(engine::Handle<Playermuving>, Playermuving::player);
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

#define SWITCHYARD_STATIC_JOIN2(a, b) a##b
#define SWITCHYARD_STATIC_JOIN(a, b) SWITCHYARD_STATIC_JOIN2(a, b)

/// Defines the static field `Field` of type `Type` with the initial value given after it (none: value
/// initialised) and registers that value as its program-start value. Use at namespace scope in a
/// source file, once per field.
#define SWITCHYARD_STATIC(Type, Field, ...)                                          \
  Type Field{__VA_ARGS__};                                                           \
  [[maybe_unused]] static const int SWITCHYARD_STATIC_JOIN(kStaticKept_, __LINE__) = \
      ::engine::StaticState::Keep(Field)
