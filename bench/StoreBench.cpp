#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

/// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchyard-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_.emplace(folder_ / "settings.db");
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  engine::SettingsStore& operator*() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::optional<engine::SettingsStore> store_;
};

// The game flushes after every economy write: 1,000 of them, each committed.
void BM_ThousandWritesEachSaved(benchmark::State& state) {
  BenchStore bench;
  engine::SettingsStore& store = *bench;
  int value = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      store.SetInt("coin", ++value);
      store.Save();
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandWritesEachSaved)->Unit(benchmark::kMillisecond);

// Components read settings (the sound switch) while playing.
void BM_ReadInt(benchmark::State& state) {
  BenchStore bench;
  engine::SettingsStore& store = *bench;
  store.SetInt("setting", 1);
  store.Save();
  for (auto _ : state)
    benchmark::DoNotOptimize(store.GetInt("setting"));
}
BENCHMARK(BM_ReadInt);

}  // namespace
