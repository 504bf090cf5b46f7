/*
 * Registers a link opener that copies each URL into a string first, because SDL needs a
 * terminating null that a string_view does not promise.
 */
#include "engine/platform/SystemBrowser.h"

#include <SDL.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

void UseSystemBrowser() {
  Application::SetUrlOpener([](std::string_view url) {
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) {
      Log::Write("Open URL: the system cannot open " + link + " (" + SDL_GetError() + ")");
    } else {
      Log::Write("Open URL: " + link);
    }
  });
}

}  // namespace engine
