// Windowed frames at 540x960 (BENCH_W / BENCH_H change it): the showcase, and the play scene "mainlv"
// in full play. Run under Xvfb for the X11 figure (xvfb-run -a -s "-screen 0 1080x1920x24"
// build/bench/render_bench); without a display it uses SDL's offscreen driver. Both render with Mesa's
// software rasteriser (llvmpipe). Not part of the CTest run.
//
// The play cases start a run with Return through the input queue and draw some seconds of it. The
// "filled" ones add a stand-in for what the track blocks will carry (trains, barriers, bridges, rows
// of spinning coins, pickups with halos) to every block of the yard, drawn only (no colliders), so
// the yard's drawing cost can be measured ahead of the blocks themselves. BENCH_SHOTS=DIR writes one
// PNG per play case after its warm-up.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/Spinner.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainlv/MainlvScene.h"
#include "game/track/YardGeometry.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec3;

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

// --- The stand-in for the blocks' contents --------------------------------------------------------

void StandInCoin(engine::Scene& scene, Vec3 at) {
  engine::GameObject& coin =
      game::yard::Place(scene, "coin", game::Props::Coin(), game::ContentMaterials::Coin(), at);
  coin.tag = "coin";
  coin.layer = game::yard::kPickupLayer;
  coin.AddComponent<game::Spinner>();
}

void StandInPickup(engine::Scene& scene, engine::MeshRef mesh, engine::Vec4 color, Vec3 at) {
  engine::GameObject& item =
      game::yard::Place(scene, "pickup", std::move(mesh), game::ContentMaterials::Glowing(), at);
  item.layer = game::yard::kPickupLayer;
  item.AddComponent<game::Spinner>().degreesPerSecond = Vec3(0, 0, 50);
  static const engine::MeshRef halo = [] {
    game::MeshBuilder b;
    b.Disc(0.65f, 16, engine::Vec4(1));
    return b.Build();
  }();
  game::yard::Place(scene, "halo", halo, game::ContentMaterials::Halo(color), {at.x, 0.42f, at.z});
}

/// One block's worth, varied by `block`: a train in one lane, one of each barrier, a bridge on every
/// other block, a row of ten coins, an eight-coin jump arc, five coins on the train's roof and a pickup.
void StandInBlock(engine::Scene& scene, float z0, int block) {
  using game::yard::kLanes;
  using P = game::Palette;
  const auto lane = [&](int k) { return kLanes[(block + k) % 3]; };
  game::yard::Place(scene, "train", game::Props::Train(), game::ContentMaterials::Plain(),
                    {lane(0), 0, z0 + 50});
  game::yard::Place(scene, "barrier", game::Props::SmallBarrier(), game::ContentMaterials::Plain(),
                    {lane(1), 0, z0 + 20});
  game::yard::Place(scene, "barrier", game::Props::BigBarrier(), game::ContentMaterials::Plain(),
                    {lane(2), 0, z0 + 34});
  game::yard::Place(scene, "barrier", game::Props::HighBarrier(), game::ContentMaterials::Plain(),
                    {lane(1), 0, z0 + 66});
  if (block % 2 == 0)
    game::yard::Place(scene, "bridge", game::Props::Bridge(), game::ContentMaterials::Plain(),
                      {0, 0, z0 + 74});
  for (int i = 0; i < 10; ++i)
    StandInCoin(scene, {lane(2), 0.9f, z0 + 2 + 2.0f * static_cast<float>(i)});
  for (int k = 0; k < 8; ++k) {
    const float y = 0.9f + 2.6f * std::sin(3.14159f * static_cast<float>(k) / 7.0f);
    StandInCoin(scene, {lane(1), y, z0 + 14 + 1.6f * static_cast<float>(k)});
  }
  for (int i = 0; i < 5; ++i)
    StandInCoin(scene, {lane(0), 3.9f, z0 + 42 + 4.0f * static_cast<float>(i)});
  const engine::MeshRef pickups[] = {game::Props::Magnet(), game::Props::Jetpack(), game::Props::Sneakers(),
                                     game::Props::DoubleCoins()};
  const engine::Vec4 hues[] = {P::kMagnetRed, P::kJetOrange, P::kSneakerGreen, P::kDoublePurple};
  StandInPickup(scene, pickups[block % 4], hues[block % 4], {lane(2), 1.1f, z0 + 40});
}

/// The play scene with the stand-in over every block of its yard, drawn to the yard's view distances.
void BuildFilledMainlv(engine::Scene& scene) {
  game::BuildMainlv(scene);
  if (engine::Camera* camera = engine::Camera::main()) game::yard::SetViewDistances(*camera);
  constexpr int kBlocks = 48;
  for (int i = 0; i < kBlocks; ++i)
    StandInBlock(scene, 20 + static_cast<float>(i) * game::yard::kBlockLength, i);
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

enum class Case { Showcase, Play, FilledPlay };

/// The scene of one case in the window; only one runtime lives at a time, so a new case ends the last.
struct Session {
  Case kind;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::WindowLoop> loop;

  void Frame() {
    runtime->RunFrame(kFrame);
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
  if (kind == Case::FilledPlay) settings.buildList.push_back({"mainlv-filled", BuildFilledMainlv});
  settings.dataPath = std::filesystem::temp_directory_path() / "switchyard-render-bench";
  settings.screenWidth = window->pixelWidth();
  settings.screenHeight = window->pixelHeight();
  auto s = std::make_unique<Session>();
  s->kind = kind;
  s->runtime = std::make_unique<engine::Runtime>(std::move(settings));
  const char* scene = kind == Case::Showcase ? "showcase" : kind == Case::Play ? "mainlv" : "mainlv-filled";
  s->runtime->LoadFirstScene(s->runtime->sceneManager().IndexOf(scene));
  s->loop = std::make_unique<engine::WindowLoop>(*s->runtime, *window);
  session = std::move(s);
  if (kind != Case::Showcase) {
    // Start the run as a player does, then let it get going (and the GPU copies be made).
    session->Frame();
    Press(engine::Key::Return);
    session->Frame();
    Release(engine::Key::Return);
  }
  for (int i = 0; i < 60; ++i)
    session->Frame();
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
  s.runtime->RunFrame(kFrame);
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
    s->runtime->RunFrame(kFrame);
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
  if (kind != Case::Showcase) WriteShot(kind == Case::Play ? "play" : "filled-play", state.range(0) != 0, *s);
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
  if (kind != Case::Showcase) {
    // Share of the frames in which the run was being played (a hit ends it).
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

// The play scene as its builders make it, in a run.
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

// The play scene with the stand-in for the blocks' contents, in a run.
void BM_FilledPlayFrameFull(benchmark::State& state) {
  FrameFull(state, Case::FilledPlay);
}
BENCHMARK(BM_FilledPlayFrameFull)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Iterations(kPlayFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FilledPlayFrameCpu(benchmark::State& state) {
  FrameCpu(state, Case::FilledPlay);
}
BENCHMARK(BM_FilledPlayFrameCpu)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("shadows")
    ->Iterations(kPlayFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
