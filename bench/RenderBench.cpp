// Windowed frames at 540x960 (BENCH_W / BENCH_H change it): the showcase, and the play scene "mainlv"
// in full play. Run under Xvfb for the X11 figure (xvfb-run -a -s "-screen 0 1080x1920x24"
// build/bench/render_bench); without a display it uses SDL's offscreen driver. Both render with Mesa's
// software rasteriser (llvmpipe). Not part of the CTest run.
//
// The play cases start a run with Return through the input queue, wait until it is up to pace and
// draw five seconds of it: the recycled track with its groups, coins, pickups and trains coming at
// the runner. The bench keeps the runner out of harm's way (its colliders off, held at its running
// height), so that a hit does not end the run; it collects nothing either. BENCH_SHOTS=DIR writes
// one PNG per play case before its timed frames.
#include <benchmark/benchmark.h>
#include "engine/render/Gl.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/mainlv/MainlvScene.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
/// Frames drawn in each play case: five seconds of the run.
constexpr int kPlayFrames = 300;

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double ThreadSeconds() {
  return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}
/// Processor time of every thread of the process, the rasteriser's included: the frame's work,
/// less sensitive to a busy machine than its wall time.
double ProcessSeconds() {
  return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// --- Window and runtime ---------------------------------------------------------------------------

engine::Window* TheWindow() {
  static const std::unique_ptr<engine::Window> window = [] {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings w;
    w.vsync = false;
    w.resizable = false;
    w.offscreenAllowed = true;
    if (const char* s = std::getenv("BENCH_W")) {
      w.width = atoi(s);
      w.height = atoi(std::getenv("BENCH_H"));
    }
    return engine::Window::Open(w);
  }();
  return window.get();
}

enum class Case { Showcase, Play };

/// Holds a playing runner at its running height with its colliders off: nothing can hit it.
void KeepOutOfHarm() {
  game::Playermuving* runner = game::Playermuving::player.get();
  if (!runner || !game::Playermuving::isplay) return;
  for (engine::Collider* collider : runner->gameObject().GetComponentsInChildren<engine::Collider>())
    collider->SetEnabled(false);
  runner->rb->SetUseGravity(false);
  engine::Vec3 p = runner->transform().position();
  if (p.y != game::yard::kRunnerStartY) {
    p.y = game::yard::kRunnerStartY;
    runner->transform().SetPosition(p);
    engine::Vec3 v = runner->rb->velocity();
    v.y = 0;
    runner->rb->SetVelocity(v);
  }
}

/// The scene of one case in the window; only one runtime lives at a time, so a new case ends the last.
struct Session {
  Case kind;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::WindowLoop> loop;

  /// The runtime's frame.
  void Step() {
    if (kind == Case::Play) KeepOutOfHarm();
    runtime->RunFrame(kFrame);
  }
  /// A whole frame, drawn and finished.
  void Frame() {
    Step();
    loop->Render();
    TheWindow()->Swap();
    glFinish();
  }
};

std::unique_ptr<Session>& Current() {
  static std::unique_ptr<Session> session;
  return session;
}

void Press(engine::Key key) {
  engine::Input::Queue({engine::InputEvent::KeyDown, {}, key});
}
void Release(engine::Key key) {
  engine::Input::Queue({engine::InputEvent::KeyUp, {}, key});
}

/// The session for `kind`, made fresh for every play case (so each plays from the start of a run).
Session* Enter(Case kind) {
  engine::Window* window = TheWindow();
  if (!window) return nullptr;
  std::unique_ptr<Session>& session = Current();
  if (session && session->kind == kind && kind == Case::Showcase) return session.get();
  session.reset();
  engine::StaticState::ResetAll();
  engine::RuntimeSettings settings;
  settings.buildList = game::BuildList();
  settings.dataPath = std::filesystem::temp_directory_path() / "switchyard-render-bench";
  std::filesystem::remove_all(settings.dataPath);
  settings.screenWidth = window->pixelWidth();
  settings.screenHeight = window->pixelHeight();
  auto s = std::make_unique<Session>();
  s->kind = kind;
  s->runtime = std::make_unique<engine::Runtime>(std::move(settings));
  // A player who has seen the first run: no tutorial.
  s->runtime->store().SetInt(game::storedkey::hd, 1);
  s->runtime->LoadFirstScene(
      s->runtime->sceneManager().IndexOf(kind == Case::Showcase ? "showcase" : game::kMainlvSceneName));
  s->loop = std::make_unique<engine::WindowLoop>(*s->runtime, *window);
  session = std::move(s);
  if (kind == Case::Play) {
    // Past the start build (six seconds); then start the run as a player does and go through the
    // opening until the ramp has brought the pace up (at most ten seconds).
    for (int i = 0; i < 360; ++i)
      session->Step();
    Press(engine::Key::Return);
    session->Step();
    Release(engine::Key::Return);
    for (int i = 0; i < 600 && game::Playermuving::speedmuving <= 15; ++i)
      session->Step();
  }
  for (int i = 0; i < 60; ++i)
    session->Frame();  // lists grow, GPU copies are made
  return session.get();
}

void SetShadows(bool on) {
  engine::QualitySettings::shadows = on ? engine::ShadowQuality::All : engine::ShadowQuality::Disable;
}

void ReportDrawing(benchmark::State& state, const Session& s) {
  const engine::Renderer::Stats& stats = s.loop->renderer().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["objects"] = stats.objects;
  state.counters["tris"] = stats.triangles;
  state.counters["shadowTris"] = stats.shadowTriangles;
}

void WriteShot(const std::string& name, bool shadows, Session& s) {
  const char* folder = std::getenv("BENCH_SHOTS");
  if (!folder) return;
  s.Step();
  s.loop->Render();
  engine::Window& w = *TheWindow();
  const std::string file = name + (shadows ? "-shadows" : "-noshadows") + ".png";
  engine::PngFile::Write(std::filesystem::path(folder) / file, w.pixelWidth(), w.pixelHeight(),
                         w.ReadPixels());
  w.Swap();
}

// Our side of a frame: the runtime's frame and issuing the draw calls (with the driver's own work on
// this thread: vertex shading and binning); the rasterisation, which llvmpipe does on its worker
// threads after the swap, is left out (manual time).
void FrameCpu(benchmark::State& state, Case kind) {
  Session* s = Enter(kind);
  if (!s) return state.SkipWithError("no window");
  SetShadows(state.range(0) != 0);
  for (int i = 0; i < 30; ++i)
    s->Frame();
  const std::uint64_t allocsBefore = bench::AllocationCount();
  double runtimeSeconds = 0;
  double threadSeconds = 0;
  for (auto _ : state) {
    const double threadStart = ThreadSeconds();
    const auto start = Clock::now();
    s->Step();
    const auto ran = Clock::now();
    s->loop->Render();
    const auto issued = Clock::now();
    threadSeconds += ThreadSeconds() - threadStart;
    state.SetIterationTime(std::chrono::duration<double>(issued - start).count());
    runtimeSeconds += std::chrono::duration<double>(ran - start).count();
    TheWindow()->Swap();
    glFinish();  // the next frame must not start by waiting for this one's rasterisation
  }
  // The game's frame alone (logic, physics, animators, UI input); the rest is issuing the drawing.
  state.counters["runtime_ms"] = benchmark::Counter(runtimeSeconds * 1e3, benchmark::Counter::kAvgIterations);
  // This thread's processor time over the same span: the wall time less the waits (for the
  // rasteriser's threads, or for a core on a busy machine); llvmpipe's vertex work is in it.
  state.counters["thread_cpu_ms"] =
      benchmark::Counter(threadSeconds * 1e3, benchmark::Counter::kAvgIterations);
  ReportDrawing(state, *s);
  state.counters["textUploads"] = s->loop->renderer().ui().stats().textUploads;
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
}

// Whole frames, waiting for the rasteriser to finish each one: frames per second, and the median and
// worst frame.
void FrameFull(benchmark::State& state, Case kind) {
  Session* s = Enter(kind);
  if (!s) return state.SkipWithError("no window");
  SetShadows(state.range(0) != 0);
  for (int i = 0; i < 10; ++i)
    s->Frame();
  if (kind == Case::Play) WriteShot("play", state.range(0) != 0, *s);
  std::vector<double> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  int playing = 0;
  const double cpuStart = ProcessSeconds();
  for (auto _ : state) {
    const auto start = Clock::now();
    s->Frame();
    frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    playing += game::Playermuving::isplay ? 1 : 0;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpu_ms"] =
      benchmark::Counter((ProcessSeconds() - cpuStart) * 1e3, benchmark::Counter::kAvgIterations);
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["worst_ms"] = frames.back() * 1e3;
  }
  if (kind == Case::Play) {
    // Share of the frames in which the run was being played.
    state.counters["playing"] = static_cast<double>(playing) / static_cast<double>(state.iterations());
    if (const game::Playermuving* runner = game::Playermuving::player.get())
      state.counters["runnerZ"] = runner->transform().position().z;
  }
  ReportDrawing(state, *s);
}

void BM_ShowcaseFrameCpu(benchmark::State& state) {
  FrameCpu(state, Case::Showcase);
}
BENCHMARK(BM_ShowcaseFrameCpu)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrameFull(benchmark::State& state) {
  FrameFull(state, Case::Showcase);
}
BENCHMARK(BM_ShowcaseFrameFull)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The play scene in a run.
void BM_PlayFrameFull(benchmark::State& state) {
  FrameFull(state, Case::Play);
}
BENCHMARK(BM_PlayFrameFull)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Iterations(kPlayFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PlayFrameCpu(benchmark::State& state) {
  FrameCpu(state, Case::Play);
}
BENCHMARK(BM_PlayFrameCpu)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Iterations(kPlayFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Our own main: the last case's scene must go while the runtime's statics it leans on still exist,
// which is not so for a static destroyed at exit.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Current().reset();
  benchmark::Shutdown();
  return 0;
}
