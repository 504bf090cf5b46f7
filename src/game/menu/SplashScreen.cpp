/*
 * One routine runs both waits in turn, so scene 1 loads after 0.5 + 3.5 = 4 s by default, even if
 * the Splash handle is empty.
 */
#include "game/menu/SplashScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

void SplashScreen::Start() {
  StartRoutine(Play());
}

engine::Routine SplashScreen::Play() {
  co_await engine::WaitForSeconds(kDelay);
  if (engine::Animator* animation = Splash.get()) animation->SetEnabled(true);
  engine::Log::Write("Splash: playing");
  co_await engine::WaitForSeconds(SceneTime);
  engine::SceneManager::LoadScene(1);
}

}  // namespace game
