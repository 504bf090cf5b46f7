/*
 * Reads this process's memory use from Linux's /proc, giving 0 when a file cannot be opened or
 * parsed.
 */
#include "app/ProcessMemory.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace app {

long ResidentKilobytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  long size = 0;
  long resident = 0;
  const int read = std::fscanf(file, "%ld %ld", &size, &resident);
  std::fclose(file);
  if (read != 2) return 0;
  // The file counts pages: with pages of 4096 bytes, 500 resident pages make 500 * 4 = 2000 KB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKilobytes() {
  std::FILE* file = std::fopen("/proc/self/status", "r");
  if (!file) return 0;
  char line[256];
  long peak = 0;
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      // The kernel already gives this figure in kilobytes.
      std::sscanf(line + 6, "%ld", &peak);
      break;
    }
  }
  std::fclose(file);
  return peak;
}

}  // namespace app
