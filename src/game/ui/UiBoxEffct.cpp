/*
 * One behaviour serves two roles, told apart by the object's name or tag: an emitter that clones a
 * prefab under itself on a timer, and a clone that draws its speed once in Start and drifts by it
 * until its timed removal.
 */
#include "game/ui/UiBoxEffct.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kSparkleLife = 1.5f;
}  // namespace

float UiBoxEffct::RandomSpeed() {
  const int speed = engine::Random::Range(-15, 14);
  return static_cast<float>(speed >= -1 && speed <= 1 ? 10 : speed);
}

void UiBoxEffct::Start() {
  if (!gameObject().CompareTag("bum")) return;
  speedx = RandomSpeed();
  speedy = RandomSpeed();
  engine::Destroy(gameObject(), kSparkleLife);
}

void UiBoxEffct::Update() {
  if (gameObject().name == "imgshow") {
    timer += engine::Time::deltaTime();
    if (timer >= delay && intance) {
      engine::Instantiate(intance, transform().position(), transform().rotation(), &transform());
      // Restarts from zero and drops the overshoot: with a delay of 0.1 and frames of 0.04 s, a
      // copy appears every 0.12 s.
      timer = 0;
    }
  }
  if (gameObject().CompareTag("bum")) {
    // On a canvas a widget moves by its rectangle, not by its transform.
    if (auto* rect = GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition += engine::Vec2(speedx, speedy);
    } else {
      transform().Translate({speedx, speedy, 0});
    }
  }
}

}  // namespace game
