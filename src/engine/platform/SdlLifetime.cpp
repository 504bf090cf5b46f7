#include "engine/platform/SdlLifetime.h"

#include <SDL.h>

namespace engine {

bool StartSdl(std::uint32_t subsystem) {
  return SDL_InitSubSystem(subsystem) == 0;
}

void StopSdl(std::uint32_t subsystem) {
  SDL_QuitSubSystem(subsystem);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// SDL opens D-Bus but leaves libdbus's global state to the application's own dbus_shutdown, which a
// game that never uses D-Bus does not call: the one allocation it keeps is not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif
