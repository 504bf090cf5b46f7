/*
 * Reads this process's memory use and age from Linux's /proc. Each call opens its file afresh and
 * keeps no state, so a failure shows only in the result: 0 for memory, -1 for age.
 */
#include "app/ProcessStats.h"

#include <time.h>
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
  // Pages to kilobytes; the second field is the resident count.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKilobytes() {
  std::FILE* file = std::fopen("/proc/self/status", "r");
  if (!file) return 0;
  char line[256];
  long peak = 0;
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      std::sscanf(line + 6, "%ld", &peak);
      break;
    }
  }
  std::fclose(file);
  return peak;
}

double SecondsSinceProcessStart() {
  std::FILE* file = std::fopen("/proc/self/stat", "r");
  if (!file) return -1;
  char text[1024];
  const std::size_t read = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  // fread adds no terminator; one byte was left free for it.
  text[read] = '\0';
  // The command name in parentheses may hold spaces: the fields are counted from its end. The
  // start time is field 22, the 20th after it.
  const char* at = std::strrchr(text, ')');
  if (!at) return -1;
  unsigned long long start = 0;
  // The closing parenthesis ends field 2, so the first space after it opens field 3.
  int field = 2;
  for (const char* p = at + 1; *p && field < 22; ++p) {
    if (*p == ' ') ++field;
    if (field == 22) {
      std::sscanf(p + 1, "%llu", &start);
      break;
    }
  }
  // The start time counts ticks since boot, suspended time included, so the clock must do the
  // same. At 100 ticks a second, a start of 12345 is 123.45 s; at 125 s the age is 1.55 s.
  timespec now{};
  if (field != 22 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
         static_cast<double>(start) / ticks;
}

}  // namespace app
