#pragma once

#include <cstdio>
#include <string>

namespace app::testing {

/// What a shell command prints on standard output, read to its end.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
      output += buffer;
    pclose(pipe);
  }
  return output;
}

}  // namespace app::testing
