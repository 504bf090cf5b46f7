#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game::autopilot {

namespace {

/// The swipe controls take swipes only past this z and above this speed.
constexpr float kSwipesFromZ = 1;
constexpr float kSwipesAboveSpeed = 10;
/// A press this soon after the last one, while a board is stored, would be a double tap (0.2 s), with
/// a frame to spare.
constexpr double kDoubleTapSeconds = 0.2;
/// With no way through left within this many frames, a stored board is mounted.
constexpr int kBoardWithinFrames = 40;
/// The yard behind the runner that still matters (its capsule and a train's tail).
constexpr float kBehind = 3;
/// Scaled seconds a plan is followed before it is made again.
constexpr double kReplanSeconds = 0.066;

int FramesIn(double seconds, double frameSeconds) {
  return static_cast<int>(std::ceil(seconds / std::max(frameSeconds, 1e-4)));
}

}  // namespace

Autopilot::Autopilot(AutopilotSettings settings) : settings_(std::move(settings)) {}

void Autopilot::BeforeFrame(double frameSeconds) {
  frame_ = engine::Time::frameCount();
  if (finger_.busy()) {
    finger_.BeforeFrame();
    return;
  }
  if (RunLog::deaths().size() > deathsSeen_) {
    deathsSeen_ = RunLog::deaths().size();
    const RunLog::Death& death = RunLog::deaths().back();
    engine::Log::Write("autopilot: died at z " + std::to_string(death.z) + " (" +
                       (death.cause.empty() ? std::string("no cause") : death.cause) + ")");
  }
  Playermuving* runner = Playermuving::player.get();
  if (runner != runner_.get()) {
    // A scene (re)load: a new runner, or none on the way in.
    runner_ = runner;
    lastMove_ = Move::None;
    rollEnds_ = -1;
    plannedAt_ = -1;
  }
  if (runner && Playermuving::isplay) {
    shown_ = nullptr;
    Play(*runner, frameSeconds);
    return;
  }
  PressScreenButton(frameSeconds);
}

void Autopilot::Play(Playermuving& runner, double frameSeconds) {
  const engine::Vec3 at = runner.transform().position();
  if (at.z <= kSwipesFromZ || Playermuving::speedmuving <= kSwipesAboveSpeed) return;
  // A plan holds for a few frames; it is made again before its swipe is pressed, and every frame
  // while no way through is known.
  const double frameScaled = frameSeconds * std::max(engine::Time::timeScale(), 0.0f);
  const bool due = plannedAt_ < 0 || !plan_.safe ||
                   static_cast<double>(frame_ - plannedAt_) * frameScaled >= kReplanSeconds - 1e-9 ||
                   (plan_.move != Move::None && plannedAt_ + plan_.frame - frame_ <= 2);
  if (!due) return;

  const double now = engine::Time::preciseTime();
  const double accumulator =
      now - static_cast<double>(engine::Time::fixedStepCount()) * engine::Time::kFixedDeltaTime;
  timeline_.Build(accumulator, frameSeconds, engine::Time::timeScale(), settings_.lookAhead);
  const float speed = Playermuving::speedmuving;
  const float lookAheadZ = at.z + speed * static_cast<float>(settings_.lookAhead) + 2;
  view_.Observe(engine::Scene::Current(), &runner.gameObject(), at.z - kBehind, lookAheadZ, now);

  PlanRequest request;
  request.body = BodyOf(runner, timeline_);
  request.body.speed = speed;
  request.body.flying = Manageritem::baycoin || Manageritem::baylongcoin;
  request.pace.sneakers = Manageritem::giay;
  request.z = at.z;
  request.timeline = &timeline_;
  request.deadlyCosts = Manageritem::van;
  // While a board is stored, two presses within 0.2 s would mount it: swipes keep further apart.
  const bool boardStored = CanMountBoard(runner);
  if (boardStored) {
    request.gapFrames = std::max(2, FramesIn(kDoubleTapSeconds, frameScaled) + 1);
    while (lastPress_ >= 0 && request.firstFrame < timeline_.frames() &&
           now + timeline_.at(request.firstFrame - 1) - lastPress_ <= kDoubleTapSeconds + frameScaled)
      ++request.firstFrame;
  }
  // A flight may end at any moment (its timer as well as its trail ends it), and then a jump or a
  // roll must already be under way: in a flight the way is planned as if it had ended, and the
  // flight's safety is counted on only where no such way is left. A jump or roll that the flight
  // refuses does no harm.
  if (request.body.flying) {
    PlanRequest landed = request;
    landed.body.flying = false;
    plan_ = planner_.Search(landed, view_.solids(), view_.pickups());
    if (!plan_.safe) plan_ = planner_.Search(request, view_.solids(), view_.pickups());
  } else {
    plan_ = planner_.Search(request, view_.solids(), view_.pickups());
  }
  plannedAt_ = frame_;
  ++decisions_;

  if (!plan_.safe && plan_.reach < kBoardWithinFrames && boardStored) {
    engine::Log::Write("autopilot: no way through; mounting a hoverboard");
    finger_.DoubleTap();
    ++swipes_;
    lastPress_ = now + timeline_.at(2);
    return;
  }
  if (plan_.move == Move::None || plan_.frame != 2) return;
  finger_.Swipe(plan_.move);
  ++swipes_;
  lastMove_ = plan_.move;
  lastMoveFrame_ = frame_ + 2;
  lastPress_ = now + timeline_.at(1);
  if (plan_.move == Move::Roll) rollEnds_ = now + timeline_.at(2) + 0.5;
}

RunnerBody Autopilot::BodyOf(const Playermuving& runner, const Timeline& timeline) const {
  RunnerBody body;
  const engine::Vec3 at = runner.transform().position();
  const engine::Vec3 v = runner.rb ? runner.rb->velocity() : engine::Vec3(0.0f);
  const float h = at.y - yard::kRunnerStartY;
  // The body's gravity can be off (a flight's end that did not switch it back on): then it floats.
  body.gravity = runner.rb && !runner.rb->useGravity() ? 0.0f : std::abs(engine::Physics::gravity().y);
  if (runner.alowjupm && v.y <= 1 && h < 0.3f) {
    body.grounded = true;
  } else if (h <= 0.02f && v.y <= 0) {
    // Down on the ground, the landing not counted yet.
    body.grounded = false;
    body.landing = true;
    body.impact = -v.y;
  } else {
    body.grounded = false;
    body.h = std::max(h, 0.001f);
    body.vy = v.y;
  }
  body.sneakerRise = Manageritem::giay && !body.grounded && v.y > 0 && body.gravity > 12 && body.gravity < 20;

  if (std::abs(v.x) > 1) {
    // A lane change under way, from the lane it started at.
    body.lane = static_cast<std::int8_t>(yard::NearestLaneIndex(runner.poinstart));
    body.target = static_cast<std::int8_t>(std::clamp(body.lane + (v.x > 0 ? 1 : -1), 0, 2));
    body.x = at.x;
    body.from = runner.poinstart;
    body.vx = std::abs(v.x);
    body.lateral = body.lane == body.target ? RunnerBody::kSettled : RunnerBody::kMoving;
    body.checkAt = 1;
  } else {
    body.lane = body.target = static_cast<std::int8_t>(yard::NearestLaneIndex(at.x));
    body.x = at.x;
    // Recognised in the frame that has just run: the sideways speed comes in the coming frame.
    const bool starting =
        (lastMove_ == Move::Left || lastMove_ == Move::Right) && lastMoveFrame_ == engine::Time::frameCount();
    if (starting) {
      const int target = body.lane + (lastMove_ == Move::Right ? 1 : -1);
      if (target >= 0 && target <= 2) {
        body.target = static_cast<std::int8_t>(target);
        body.lateral = RunnerBody::kStarting;
        body.checkAt = 1;
      }
    }
  }

  // The last roll's routine, while it runs, ends the low shape (unless the sneakers keep it).
  const double rollLeft = rollEnds_ - engine::Time::preciseTime();
  if (rollLeft > 0) {
    int f = 1;
    while (f < timeline.frames() && timeline.at(f) + 1e-6 < rollLeft)
      ++f;
    body.rollEnds = static_cast<std::int16_t>(f);
  }
  const auto* capsule = runner.GetComponent<engine::CapsuleCollider>();
  const bool low = capsule && capsule->height() <
                                  (Playermuving::kLowShape.height + Playermuving::kStandingShape.height) / 2;
  if (low)
    body.lowUntil = body.rollEnds > 0 ? body.rollEnds : Manageritem::giay ? RunnerBody::kLowForGood : 1;
  return body;
}

bool Autopilot::CanMountBoard(const Playermuving& runner) const {
  const engine::Vec3 at = runner.transform().position();
  return managerdata::manager && managerdata::manager->getvan() > 0 && !Manageritem::van &&
         !Manageritem::baycoin && UImanager::getvan && at.y < 11 && at.z > -2;
}

void Autopilot::PressScreenButton(double frameSeconds) {
  const std::string* button = ButtonOnScreen();
  if (!engine::GameObject::Find(settings_.declineButton)) offerPresses_ = 0;
  if (button != shown_) {
    shown_ = button;
    shownSince_ = frame_;
  }
  // Nothing on screen to press (loading, the opening, a hoverboard's crash): wait.
  if (!button || frame_ - shownSince_ < FramesIn(settings_.readSeconds, frameSeconds)) return;
  Tap(*button);
  shownSince_ = frame_;
  if (*button == settings_.declineButton ||
      std::find(settings_.continueButtons.begin(), settings_.continueButtons.end(), *button) !=
          settings_.continueButtons.end())
    ++offerPresses_;
}

const std::string* Autopilot::ButtonOnScreen() const {
  // Find gives active objects only.
  const auto shown = [](const std::string& name) { return engine::GameObject::Find(name) != nullptr; };
  if (shown(settings_.keysLowButton)) return &settings_.keysLowButton;
  for (const std::string& name : settings_.box) {
    if (shown(name)) return &name;
  }
  if (shown(settings_.declineButton)) {
    // The save-me offer: each continue once in turn when continuing, then the decline.
    if (settings_.continues) {
      for (std::size_t i = offerPresses_; i < settings_.continueButtons.size(); ++i) {
        if (shown(settings_.continueButtons[i])) return &settings_.continueButtons[i];
      }
    }
    return &settings_.declineButton;
  }
  for (const std::string& name : settings_.afterRun) {
    if (shown(name)) return &name;
  }
  if (shown(settings_.startButton)) return &settings_.startButton;
  for (const std::string& name : settings_.wayIn) {
    if (shown(name)) return &name;
  }
  return nullptr;
}

void Autopilot::Tap(const std::string& name) {
  const engine::GameObject* button = engine::GameObject::Find(name);
  if (!button) return;
  finger_.Tap(engine::RectTransform::Place(*button).rect.center());
  engine::Log::Write("autopilot: pressed \"" + name + "\"");
}

}  // namespace game::autopilot
