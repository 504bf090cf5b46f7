#pragma once
#include <cstdint>

namespace engine {

/// SDL's subsystems as the window and the sound device use them: counted, and SDL as a whole shut
/// down (its D-Bus connection, hints, event queue) when the last one ends.
bool StartSdl(std::uint32_t subsystem);
void StopSdl(std::uint32_t subsystem);

}  // namespace engine
