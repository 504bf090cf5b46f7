/*
 * Reloads the current scene when a newly logged death is followed by kWaitSeconds of simulated
 * time without play resuming.
 */
#include "app/LostRunReplay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"

namespace app {

void LostRunReplay::AfterFrame(double simulatedSeconds) {
  if (game::RunLog::deaths().size() > deathsSeen_) {
    deathsSeen_ = game::RunLog::deaths().size();
    lostAt_ = simulatedSeconds;
  }
  // Negative means no loss is pending.
  if (lostAt_ < 0) return;
  if (game::Playermuving::isplay) {
    lostAt_ = -1;  // continued
    return;
  }
  if (simulatedSeconds - lostAt_ < kWaitSeconds) return;
  // Cleared before the load, so one loss gives one replay.
  lostAt_ = -1;
  ++replays_;
  engine::Log::Write("replaying the play scene after a lost run");
  engine::SceneManager::LoadScene(engine::Scene::Current().name());
}

}  // namespace app
