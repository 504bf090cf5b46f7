// The physics of a running game: one capsule runner standing on a long ground box, 599 static
// obstacles in the lanes beside it, and 400 coin triggers scrolling through its lane at 10 m/s, each
// moved through its transform every step (they wrap around after 400 m).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

constexpr int kBoxes = 600;  // the ground among them
constexpr int kCoins = 400;
constexpr float kCoinSpacing = 1.0f;
constexpr float kScrollPerStep = 10.0f * engine::Time::kFixedDeltaTime;

// Moves every coin one step towards the runner, wrapping the ones behind it to the far end.
void ScrollCoins(const std::vector<Transform*>& coins) {
  for (Transform* coin : coins) {
    Vec3 p = coin->localPosition();
    p.z -= kScrollPerStep;
    if (p.z < -10.0f) p.z += kCoins * kCoinSpacing;
    coin->SetLocalPosition(p);
  }
}

class CoinScroller : public engine::Behaviour {
 public:
  std::vector<Transform*> coins;  // children of this object, which outlives none of them
  void FixedUpdate() override { ScrollCoins(coins); }
};

class CoinCounter : public engine::Behaviour {
 public:
  int collected = 0;
  void OnTriggerEnter(const engine::Collision& other) override { collected += other.tag == "Coin" ? 1 : 0; }
};

void BuildRun(engine::Scene& scene) {
  GameObject& ground = scene.CreateObject("GroundBlockWithALongName");
  ground.transform().SetPosition({0, -0.5f, 250});
  ground.AddComponent<engine::BoxCollider>().SetSize({8, 1, 620});
  for (int i = 1; i < kBoxes; ++i) {
    GameObject& box = scene.CreateObject("Obstacle");
    box.tag = "Obstacle";
    box.transform().SetPosition({i % 2 ? -2.5f : 2.5f, 0.75f, -40.0f + static_cast<float>(i)});
    box.AddComponent<engine::BoxCollider>().SetSize({1.5f, 1.5f, 0.8f});
  }
  GameObject& runner = scene.CreateObject("Runner");
  runner.tag = "Player";
  runner.transform().SetPosition({0, 0.9f, 0});
  auto& capsule = runner.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(0.4f);
  capsule.SetHeight(1.8f);
  runner.AddComponent<engine::Rigidbody>().SetFreezeRotation(true);
  runner.AddComponent<CoinCounter>();

  GameObject& track = scene.CreateObject("Coins");
  auto& scroller = track.AddComponent<CoinScroller>();
  for (int i = 0; i < kCoins; ++i) {
    GameObject& coin = scene.CreateObject("Coin", &track.transform());
    coin.tag = "Coin";
    coin.transform().SetLocalPosition({0, 1.0f, 5.0f + kCoinSpacing * static_cast<float>(i)});
    auto& box = coin.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({0.6f, 0.6f, 0.3f});
    scroller.coins.push_back(&coin.transform());
  }
}

engine::RuntimeSettings Settings() {
  engine::RuntimeSettings settings;
  settings.buildList = {{"run", BuildRun}};
  settings.dataPath = bench::DataFolder();
  return settings;
}

// Physics::Step plus its contact delivery, timed alone; the coins are moved outside the timed part.
// Reports the median and the 99th percentile of single steps.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Runtime runtime(Settings());
  runtime.LoadFirstScene();
  for (int i = 0; i < 120; ++i)
    runtime.RunFrame(engine::Time::kFixedDeltaTime);  // the runner settles
  const std::vector<Transform*>& coins =
      engine::GameObject::Find("Coins")->GetComponent<CoinScroller>()->coins;
  engine::PhysicsWorld& physics = runtime.physics();
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    ScrollCoins(coins);
    const auto start = std::chrono::steady_clock::now();
    physics.Step(engine::Time::kFixedDeltaTime);
    physics.DispatchContacts();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    if (samples.size() < samples.capacity()) samples.push_back(took.count());
  }
  std::sort(samples.begin(), samples.end());
  if (samples.empty()) return;
  state.counters["median_us"] = samples[samples.size() / 2] * 1e6;
  state.counters["p99_us"] = samples[samples.size() * 99 / 100] * 1e6;
  state.counters["coins"] = engine::GameObject::Find("Runner")->GetComponent<CoinCounter>()->collected;
}
BENCHMARK(BM_PhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whole 60 Hz frames of the same scene, coins moved in FixedUpdate. Fails when a frame allocates
// once the run is under way (one full wrap of the coins has passed).
void BM_PhysicsFrame(benchmark::State& state) {
  engine::Runtime runtime(Settings());
  runtime.LoadFirstScene();
  for (int i = 0; i < 3000; ++i)
    runtime.RunFrame(1.0 / 60.0);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state)
    runtime.RunFrame(1.0 / 60.0);
  if (bench::ReportAllocationsPerFrame(state, before) > 0)
    state.SkipWithError("frames with physics allocated in steady state");
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
