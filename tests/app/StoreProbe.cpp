// Reads and writes the game's settings file from outside the game, for the shell tests:
//   store_probe FILE set KEY VALUE      (an int; saved at once)
//   store_probe FILE get KEY            (prints the int; 0 when absent)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/SettingsStore.h"

int main(int argc, char** argv) {
  const std::string verb = argc > 2 ? argv[2] : "";
  if (!((verb == "set" && argc == 5) || (verb == "get" && argc == 4))) {
    std::fprintf(stderr, "usage: store_probe FILE set KEY VALUE | store_probe FILE get KEY\n");
    return 2;
  }
  engine::SettingsStore store(argv[1]);
  if (verb == "get") {
    std::printf("%d\n", store.GetInt(argv[3]));
    return 0;
  }
  store.SetInt(argv[3], std::atoi(argv[4]));
  store.Save();
  return store.persistent() ? 0 : 1;
}
