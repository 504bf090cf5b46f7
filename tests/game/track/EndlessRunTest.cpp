// Half an hour of the endless run: the track recycles without end and nothing piles up. The runner
// is kept out of harm's way by the test (running above the yard, where hits do not count), so that
// the yard goes on coming at it.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/TrackFixture.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/Makesupway.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live heap bytes (g++ ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

using testing::TrackFixture;

/// Bytes the program holds on the heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

/// The track's own pool: blocks, pieces and group objects.
std::vector<engine::GameObject*> Pool(const Makesupway& track) {
  std::vector<engine::GameObject*> pool;
  for (const auto* block : {&track.Map1, &track.Map2, &track.Map4, &track.Map5, &track.Map6hamcho}) {
    pool.push_back(block->get());
  }
  for (const auto* list : {&track.map2, &track.map21, &track.map22}) {
    for (const auto& piece : *list)
      pool.push_back(piece.get());
  }
  for (const auto& group : track.mapemty) {
    for (const auto& object : group)
      pool.push_back(object.get());
  }
  return pool;
}

TEST(EndlessRun, HalfAnHourRecyclesTheTrackWithoutEndAndKeepsEverythingBounded) {
  TrackFixture game;
  game.FinishStartBuild();
  game.StartRun();
  Playermuving& runner = game.runner();
  const auto KeepAbove = [&runner] {
    engine::Vec3 p = runner.transform().position();
    p.y = 9;
    runner.transform().SetPosition(p);
    runner.rb->SetVelocity({0, 0, 0});
  };
  runner.rb->SetUseGravity(false);
  KeepAbove();
  const std::vector<engine::GameObject*> pool = Pool(game.track());

  std::vector<int> objects;
  std::vector<std::size_t> heap;
  for (int minute = 1; minute <= 30; ++minute) {
    for (int second = 0; second < 60; ++second) {
      game.Step(1.0);
      KeepAbove();
    }
    objects.push_back(game.scene().objectCount());
    heap.push_back(HeapInUse());
    ASSERT_TRUE(Playermuving::isplay) << "minute " << minute;
  }

  const float z = runner.transform().position().z;
  EXPECT_GT(z, 30 * 60 * 15) << "ran the whole half hour";
  EXPECT_TRUE(RunLog::deaths().empty());
  // The front of the track stays ahead of the runner: the ground never runs out.
  EXPECT_GT(game.track().location.z, z + 200);
  EXPECT_EQ(Pool(game.track()), pool) << "the same track objects all along, none created or destroyed";
  const auto [fewest, most] = std::minmax_element(objects.begin() + 4, objects.end());
  EXPECT_LT(*most - *fewest, 600) << "live objects bounded: " << *fewest << " to " << *most;
  // Heap in the last ten minutes against the ten before: flat, allowing for what one placement holds.
  const std::size_t before = *std::max_element(heap.begin() + 10, heap.begin() + 20);
  const std::size_t after = *std::max_element(heap.begin() + 20, heap.end());
  EXPECT_LT(after, before + before / 20) << "heap " << before << " then " << after;
}

}  // namespace
}  // namespace game
