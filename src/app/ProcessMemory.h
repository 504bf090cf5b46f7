#pragma once

namespace app {

/// This process's memory, in kilobytes: resident now and at its peak (0 where the system does not
/// say, as outside Linux).
long ResidentKilobytes();
long PeakResidentKilobytes();

}  // namespace app
