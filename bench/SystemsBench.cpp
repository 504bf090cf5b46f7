/*
 * Times whole engine frames, and counts heap allocations per frame, for three loads: animators
 * with IK hands, a UI hierarchy under a held finger, and audio sources. Each benchmark hands
 * RunFrames one callback that fills a scene and one that acts before every frame. RunFrames owns
 * the runtime and runs warm-up frames first, so that scene building and start-up stay out of the
 * figures. Callbacks that share handles do so through captured locals, which must outlive the
 * RunFrames call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

/// Runs `state`'s iterations as frames of a runtime built by `build`, after a warm-up, and reports
/// heap allocations per frame.
template <class Build, class EachFrame>
void RunFrames(benchmark::State& state, Build build, EachFrame eachFrame) {
  RuntimeSettings settings;
  settings.buildList = {{"bench", build}};
  settings.dataPath = bench::DataFolder();
  Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  int frame = 0;
  // Warm-up of 120 frames, two simulated seconds. `frame` runs on into the timed loop, whose first
  // callback gets 120, so periodic actions keep their rhythm.
  for (; frame < 120; ++frame) {
    eachFrame(frame);
    runtime.RunFrame(1.0 / 60.0);
  }
  // Read after the warm-up, so that the runtime's construction and first allocations are not
  // counted.
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // The callback goes first so that what it queues or triggers is there for this frame; its own
    // cost is part of the measurement.
    eachFrame(frame++);
    runtime.RunFrame(1.0 / 60.0);
  }
  bench::ReportAllocationsPerFrame(state, before);
}

std::shared_ptr<const AnimatorController> Runner() {
  using M = AnimatorConditionMode;
  // The `run` bool switches between idle and run: IfNot takes the figure back to idle when it is
  // false. Jump and roll have no condition on the way back to run, only an exit time.
  return AnimatorController::Create(
      {.name = "runner",
       .parameters =
           {{"run"}, {"jump", AnimatorParameterType::Trigger}, {"die"}, {"roll"}, {"van"}, {"cash"}},
       .states =
           {{.name = "idle", .loop = true, .transitions = {{.destination = "run", .conditions = {{"run"}}}}},
            {.name = "run",
             .length = 0.5f,
             .loop = true,
             .transitions = {{.destination = "idle", .conditions = {{"run", M::IfNot}}},
                             {.destination = "jump", .conditions = {{"jump"}}, .duration = 0.1f},
                             {.destination = "roll", .conditions = {{"roll"}}}}},
            {.name = "jump", .length = 0.6f, .transitions = {{.destination = "run", .hasExitTime = true}}},
            {.name = "roll", .length = 0.5f, .transitions = {{.destination = "run", .hasExitTime = true}}},
            {.name = "dead"}},
       .anyStateTransitions = {{.destination = "dead", .conditions = {{"die"}}}}});
}

// Needs an Animator on the same object, since the pointer from GetComponent is used directly. Sets
// the IK goal again on every call, at the object's own position with weight 1.
class Hands : public Behaviour {
 public:
  void OnAnimatorIK(int) override {
    Animator* a = GetComponent<Animator>();
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    a->SetIKPosition(AvatarIKGoal::RightHand, transform().position());
  }
};

// Twenty animated figures (the runner, the chaser, doors and hazards in view), each with an IK hand,
// jumping now and then.
void BM_AnimatorsFrame(benchmark::State& state) {
  std::vector<Handle<Animator>> animators;
  const auto controller = Runner();
  RunFrames(
      state,
      [&](Scene& s) {
        for (int i = 0; i < 20; ++i) {
          GameObject& go = s.CreateObject("figure" + std::to_string(i));
          Animator& a = go.AddComponent<Animator>();
          a.SetController(controller);
          a.SetBool("run", true);
          go.AddComponent<Hands>();
          animators.emplace_back(a);
        }
      },
      [&](int frame) {
        // Every 20 frames, a third of a simulated second, all twenty figures get the trigger
        // together.
        if (frame % 20 == 0) {
          for (const Handle<Animator>& a : animators)
            a->SetTrigger("jump");
        }
      });
}
BENCHMARK(BM_AnimatorsFrame);

// The run display: a canvas of 120 graphics in panels three deep, with a finger held on it and moving
// every frame (hit-testing each frame).
void BM_UiPointerHeldFrame(benchmark::State& state) {
  RunFrames(
      state,
      [](Scene& s) {
        Canvas& canvas = s.CreateObject("canvas").AddComponent<Canvas>();
        canvas.referenceResolution = {540, 960};
        // 6 panels of 4 rows of 5 items make the 120 graphics: items 0, 2 and 4 of a row are image
        // buttons (72 in all), items 1 and 3 are texts (48).
        for (int p = 0; p < 6; ++p) {
          GameObject& panel = s.CreateObject("panel" + std::to_string(p), &canvas.transform());
          RectTransform& pr = panel.AddComponent<RectTransform>();
          pr.anchorMin = {0, 0};
          pr.anchorMax = {1, 1};
          pr.sizeDelta = {0, 0};
          for (int row = 0; row < 4; ++row) {
            GameObject& group = s.CreateObject("row", &panel.transform());
            RectTransform& gr = group.AddComponent<RectTransform>();
            gr.anchoredPosition = {0, 100.0f * row - 200};
            gr.sizeDelta = {540, 80};
            for (int i = 0; i < 5; ++i) {
              GameObject& item = s.CreateObject("item", &group.transform());
              RectTransform& ir = item.AddComponent<RectTransform>();
              ir.anchoredPosition = {100.0f * i - 200, 0};
              ir.sizeDelta = {80, 60};
              if (i % 2 == 0) {
                item.AddComponent<Image>();
                item.AddComponent<Button>();
              } else {
                item.AddComponent<Text>().text = "000123";
              }
            }
          }
        }
      },
      [](int frame) {
        // Pressed once, in the first warm-up frame, and never released, so the finger is down
        // throughout the timed frames. The move sweeps x from 270 to 319 and jumps back every 50
        // frames.
        if (frame == 0) Input::Queue({InputEvent::PointerDown, {270, 480}});
        Input::Queue({InputEvent::PointerMove, {270.0f + static_cast<float>(frame % 50), 480}});
      });
}
BENCHMARK(BM_UiPointerHeldFrame);

// Music, a siren and a stream of coin sounds as one-shots.
void BM_AudioFrame(benchmark::State& state) {
  auto clip = std::make_shared<const AudioClip>(AudioClip{"coin", 22050, std::vector<float>(4410, 0.0f)});
  Handle<AudioSource> coins;
  RunFrames(
      state,
      [&](Scene& s) {
        for (int i = 0; i < 8; ++i) {
          AudioSource& source = s.CreateObject("loop").AddComponent<AudioSource>();
          source.clip = clip;
          source.loop = true;
          source.Play();
        }
        // Set while the scene is built; frame 0 already plays through it, so the scene must be
        // built before the first per-frame callback.
        coins = &s.CreateObject("coins").AddComponent<AudioSource>();
      },
      [&](int frame) {
        if (frame % 4 == 0) coins->PlayOneShot(clip);
      });
}
BENCHMARK(BM_AudioFrame);

}  // namespace
