/*
 * Steps a camera through timed shots, then switches off its own object. Enabling the object
 * rewinds to the first shot. Update adds the frame time to the current shot, places the camera and
 * moves on when the shot is done.
 */
#include "game/scenes/mainmenu/IntroSequence.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void IntroSequence::OnEnable() {
  shot_ = 0;
  elapsed_ = 0;
  ShowCaption(0);
}

void IntroSequence::ShowCaption(int shot) {
  for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
    if (engine::GameObject* caption = shots[static_cast<std::size_t>(i)].caption.get())
      caption->SetActive(i == shot);
  }
}

void IntroSequence::Update() {
  if (shot_ >= static_cast<int>(shots.size())) {
    Skip();
    return;
  }
  const Shot& current = shots[static_cast<std::size_t>(shot_)];
  elapsed_ += engine::Time::deltaTime();
  const float t = current.seconds > 0 ? std::clamp(elapsed_ / current.seconds, 0.0f, 1.0f) : 1;
  if (engine::Transform* view = camera.get()) {
    view->SetPosition(current.from + (current.to - current.from) * t);
    view->LookAt(current.lookAt);
  }
  if (t < 1) return;
  shot_ += 1;
  elapsed_ = 0;
  // After the last shot the index equals the count, so this hides the captions and the next Update
  // calls Skip.
  ShowCaption(shot_);
}

void IntroSequence::Skip() {
  gameObject().SetActive(false);
}

}  // namespace game
