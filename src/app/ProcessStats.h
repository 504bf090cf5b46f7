#pragma once

namespace app {

/// This process's memory, in kilobytes: resident now and at its peak (0 where the system does not
/// say, as outside Linux).
long ResidentKilobytes();
long PeakResidentKilobytes();

/// Seconds since the system started this process (to a clock tick, a hundredth of a second here),
/// the dynamic linker and static initialisation included; -1 where the system does not say.
double SecondsSinceProcessStart();

}  // namespace app
