/*
 * Logs first, then flushes stderr explicitly before abort(); the precision in the format bounds a
 * message without a terminator.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Fail(std::string_view message) {
  Log::Write(std::string("Fatal: ").append(message));
  std::fprintf(stderr, "Fatal: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
