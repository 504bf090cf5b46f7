/*
 * Calls the page's Module.persistFiles if the page defines it; without Emscripten, Request does
 * nothing.
 */
#include "engine/store/StorageSync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

void StorageSync::Request() {
#if defined(__EMSCRIPTEN__)
  EM_ASM({
    if (Module.persistFiles) Module.persistFiles();
  });
#endif
}

}  // namespace engine
