#pragma once
#include <string>

namespace engine {

/// The body an animator drives. The rigs are procedural, so the name is all a rig needs to tell one
/// character's body from another; shared as std::shared_ptr<const Avatar>.
struct Avatar {
  std::string name{};
};

}  // namespace engine
