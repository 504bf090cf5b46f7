/*
 * Gathers frame costs over a simulated minute and writes them as one JSON line, with the state of
 * the scene and the run at that moment. AfterFrame does nothing until Open has succeeded. The
 * median, 99th percentile and worst cost start again after each line, while deaths and runs are
 * totals.
 */
#include "app/SoakSamples.h"

#include <algorithm>
#include <cmath>

#include "app/JsonText.h"
#include "app/ProcessStats.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"

namespace app {

namespace {
/// Frames of a minute at the fastest frame rate a headless run takes.
constexpr std::size_t kMostFramesPerMinute = 60 * 1000;
}  // namespace

SoakSamples::SoakSamples() : minute_(kMostFramesPerMinute) {}

SoakSamples::~SoakSamples() {
  if (file_) std::fclose(file_);
}

bool SoakSamples::Open(const std::filesystem::path& path, std::string& error) {
  // Empties a file that is already there.
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) error = "cannot write the samples file " + path.string();
  return file_ != nullptr;
}

void SoakSamples::AfterFrame(double simulatedSeconds, double micros, int runs) {
  if (!file_) return;
  // Added before the minute is tested, so the frame that ends a minute counts in that minute's
  // line.
  minute_.Add(micros);
  worst_ = std::max(worst_, micros);
  // Summed frame times can fall a hair short of a full minute: 59.99999999 s would floor to 0, but
  // with the slack it gives 1.
  const int minute = static_cast<int>(std::floor(simulatedSeconds / 60 + 1e-9));
  // A frame that jumps over several minutes writes one line, for the latest.
  if (minute <= written_) return;
  written_ = minute;
  const game::Playermuving* runner = game::Playermuving::player.get();
  // Reads 0 while there is no runner.
  const double z = runner ? runner->transform().position().z : 0.0;
  const int objects = engine::Scene::exists() ? engine::Scene::Current().objectCount() : 0;
  const std::string line = "{\"minute\":" + std::to_string(minute) +
                           ",\"liveObjects\":" + std::to_string(objects) +
                           ",\"residentKB\":" + std::to_string(ResidentKilobytes()) +
                           ",\"frameMicrosMedian\":" + JsonNumber(minute_.Quantile(0.5)) +
                           ",\"frameMicrosP99\":" + JsonNumber(minute_.Quantile(0.99)) +
                           ",\"frameMicrosWorst\":" + JsonNumber(worst_) + ",\"runnerZ\":" + JsonNumber(z) +
                           ",\"deaths\":" + std::to_string(game::RunLog::deaths().size()) +
                           ",\"runs\":" + std::to_string(runs) + "}\n";
  std::fputs(line.c_str(), file_);
  // Flushed each time, so finished minutes can be read during the run and outlast a crash.
  std::fflush(file_);
  minute_.Clear();
  worst_ = 0;
}

}  // namespace app
