// Windowed frames of the showcase scene at 540x960 (BENCH_W / BENCH_H change it). Run under Xvfb for
// the X11 figure (xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/render_bench); without a display
// it uses SDL's offscreen driver. Both render with Mesa's software rasteriser (llvmpipe). Not part of
// the CTest run.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "AllocationCounter.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/BuildList.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Showcase {
  Showcase() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::StaticState::ResetAll();
    engine::WindowSettings w;
    w.vsync = false;
    w.resizable = false;
    w.offscreenAllowed = true;
    if (const char* s = std::getenv("BENCH_W")) {
      w.width = atoi(s);
      w.height = atoi(std::getenv("BENCH_H"));
    }
    window = engine::Window::Open(w);
    if (!window) return;
    engine::RuntimeSettings settings;
    settings.buildList = game::BuildList();
    settings.dataPath = std::filesystem::temp_directory_path() / "switchyard-render-bench";
    runtime = std::make_unique<engine::Runtime>(std::move(settings));
    runtime->LoadFirstScene(runtime->sceneManager().IndexOf("showcase"));
    loop = std::make_unique<engine::WindowLoop>(*runtime, *window);
  }
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::WindowLoop> loop;
};

Showcase& Shared() {
  static Showcase showcase;
  return showcase;
}

void SetShadows(bool on) {
  engine::QualitySettings::shadows = on ? engine::ShadowQuality::All : engine::ShadowQuality::Disable;
}

// Our side of a frame: the runtime's frame and issuing the draw calls (with the driver's own work on
// this thread: vertex shading and binning); the rasterisation, which llvmpipe does on its worker
// threads after the swap, is left out (manual time).
void BM_ShowcaseFrameCpu(benchmark::State& state) {
  Showcase& s = Shared();
  if (!s.loop) return state.SkipWithError("no window");
  SetShadows(state.range(0) != 0);
  for (int i = 0; i < 30; ++i) {
    s.runtime->RunFrame(1.0 / 60);
    s.loop->Render();
    s.window->Swap();
  }
  const std::uint64_t allocsBefore = bench::AllocationCount();
  double runtimeSeconds = 0;
  double threadSeconds = 0;
  for (auto _ : state) {
    const double threadStart = ThreadSeconds();
    const auto start = Clock::now();
    s.runtime->RunFrame(1.0 / 60);
    const auto ran = Clock::now();
    s.loop->Render();
    const auto issued = Clock::now();
    threadSeconds += ThreadSeconds() - threadStart;
    state.SetIterationTime(std::chrono::duration<double>(issued - start).count());
    runtimeSeconds += std::chrono::duration<double>(ran - start).count();
    s.window->Swap();
    glFinish();  // the next frame must not start by waiting for this one's rasterisation
  }
  // The game's frame alone (logic, physics, animators, UI input); the rest is issuing the drawing.
  state.counters["runtime_ms"] = benchmark::Counter(runtimeSeconds * 1e3, benchmark::Counter::kAvgIterations);
  // This thread's processor time over the same span: the wall time less the waits (for the
  // rasteriser's threads, or for a core on a busy machine); llvmpipe's vertex work is in it.
  state.counters["thread_cpu_ms"] =
      benchmark::Counter(threadSeconds * 1e3, benchmark::Counter::kAvgIterations);
  const engine::Renderer::Stats& stats = s.loop->renderer().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["tris"] = stats.triangles;
  state.counters["shadowTris"] = stats.shadowTriangles;
  state.counters["textUploads"] = s.loop->renderer().ui().stats().textUploads;
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowcaseFrameCpu)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Whole frames, waiting for the rasteriser to finish each one: frames per second at 540x960.
void BM_ShowcaseFrameFull(benchmark::State& state) {
  Showcase& s = Shared();
  if (!s.loop) return state.SkipWithError("no window");
  SetShadows(state.range(0) != 0);
  for (auto _ : state) {
    s.runtime->RunFrame(1.0 / 60);
    s.loop->Render();
    s.window->Swap();
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShowcaseFrameFull)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
