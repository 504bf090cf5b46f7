#include "game/runner/Playermuving.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

SWITCHYARD_STATIC(float, Playermuving::speedmuving, 15);
SWITCHYARD_STATIC(bool, Playermuving::isplay, false);
SWITCHYARD_STATIC(engine::Handle<Playermuving>, Playermuving::player);
SWITCHYARD_STATIC(float, Playermuving::gettranformofplayerforitemvantomuving, 0);
SWITCHYARD_STATIC(bool, Playermuving::backnowmuvingship, false);

namespace {

using engine::Vec3;

using yard::kLaneWidth;

/// The ground contact leaves a body at rest a sideways speed and offset of the order of 1e-9 (float
/// rounding in the contact normal). Where the runner tests for no sideways speed or for standing
/// exactly on a lane, it means "not moving sideways" and "on the lane", so it allows that much.
constexpr float kContactNoise = 1e-4f;

bool NoSidewaysSpeed(float vx) {
  return std::abs(vx) <= kContactNoise;
}

bool At(float x, float lane) {
  return std::abs(x - lane) <= kContactNoise;
}

bool OnLaneCentre(float x) {
  return At(x, yard::kLeftLane) || At(x, yard::kMiddleLane) || At(x, yard::kRightLane);
}

bool Flying() {
  return Manageritem::baycoin || Manageritem::baylongcoin;
}

}  // namespace

void Playermuving::Start() {
  if (!(std::abs(mainvectory) > 0)) {
    engine::Log::Write("Playermuving: mainvectory must not be 0; using 15");
    mainvectory = 15;
  }
  setTranformitem();
  engine::Transform* headChild = transform().Find("head");
  head = headChild ? &headChild->gameObject() : nullptr;
  if (playermodol) {
    rotationanimation = playermodol->transform().eulerAngles();
    posisonanimation = playermodol->transform().position();
  }
  savethetranformcheckformuvingvoin = transform().position().z;
  rb = GetComponent<engine::Rigidbody>();
  if (baycao) baycao->SetActive(false);
  backnowmuvingship = false;
  SetVan(false);
  allowcall = true;
  touchtheship = false;
  alowjupm = true;
  isplay = false;
  player = this;
}

void Playermuving::FixedUpdate() {
  engine::Transform& self = transform();
  if (isplay) {
    const float speed = speedmuving;
    const float scale = engine::Time::timeScale();
    if (scale != 0) Getscore(scale);
    const float step = speed * engine::Time::fixedDeltaTime();
    if (checkdie) checkdie->transform().Translate({0, 0, step}, engine::Space::World);
    self.Translate({0, 0, step});

    Vec3 p = self.position();
    p.x = std::clamp(p.x, yard::kRunMinX, yard::kRunMaxX);
    p.y = std::clamp(p.y, yard::kRunMinY, yard::kRunMaxY);
    if (Manageritem::van && checkdie) checkdie->transform().SetPosition(p);
    // High up, and after a flight, the runner keeps within the outer lanes.
    if (p.y > 9) p.x = std::clamp(p.x, yard::kLeftLane, yard::kRightLane);
    if (Flying() || delayleftright) {
      p.x = std::clamp(p.x, yard::kLeftLane, yard::kRightLane);
      p.y = std::clamp(p.y, -2.5f, 15.0f);
    }
    if (p != self.position()) self.SetPosition(p);
    if (!Manageritem::van) {
      if (downvan) downvan->SetActive(false);
      if (playermodol) playermodol->transform().SetPosition({p.x, p.y - 1, p.z});
    }
    if (NoSidewaysSpeed(velocity().x) && !OnLaneCentre(p.x)) StartRoutine(backtotruposison());
  } else {
    Vec3 p = self.position();
    if (p.y < 0.78f) p.y = 0.8f;
    p.x = std::clamp(p.x, -3.0f, 5.0f);
    p.y = std::clamp(p.y, -2.0f, 4.0f);
    if (p != self.position()) self.SetPosition(p);
  }
  if (isMoveEnd && finalPosition) {
    self.SetPosition(engine::MoveTowards(self.position(), finalPosition->position(), 0.1f));
  }
}

void Playermuving::Getscore(float value) {
  const float v = value + 0.3f;
  const float distance = transform().position().z - savethetranformcheckformuvingvoin;
  UImanager::distanceValue = static_cast<int>(distance * 3 * v * v * v);
}

engine::Routine Playermuving::Muvingleft() {
  return LaneChange(+1);
}

engine::Routine Playermuving::Muvingright() {
  return LaneChange(-1);
}

engine::Routine Playermuving::LaneChange(int direction) {
  const float d = static_cast<float>(direction);
  const float x = transform().position().x;
  const float outer = kLaneWidth - kContactNoise;
  if (delayleftright && (direction > 0 ? x >= outer : x <= -outer)) {
    co_await engine::NextFrame();
    co_return;
  }
  if (speedmuving <= 10) co_return;

  PlaySound(&Soundmanager::PlaySwipe);
  int counter = 0;
  co_await engine::WaitForSeconds(0.001f);
  for (;;) {
    if (!rb) co_return;
    const Vec3 v = velocity();
    const float at = transform().position().x;
    const bool free =
        (v.x >= -1 && v.x <= 1) || ((Manageritem::baycoin || Manageritem::giay || Manageritem::baylongcoin) &&
                                    (At(at, yard::kLeftLane) || At(at, yard::kRightLane)));
    if (free) {
      SetVelocity({0, v.y, 0});
      break;
    }
    if (++counter >= 1000) break;
    co_await engine::WaitForSeconds(0.00001f);
  }

  poinstart = transform().position().x;
  if (!(Manageritem::baycoin && Manageritem::baylongcoin)) transform().Translate({0, 0, 0.2f});

  const Vec3 v = velocity();
  if (NoSidewaysSpeed(v.x)) {
    const float y = transform().position().y;
    const float sideways = d * mainvectory;
    if (y > 3.9f && y < 4.3f) {
      SetVelocity({sideways, 5, 0});
    } else if (y <= 3.9f) {
      SetVelocity({sideways, v.y, 0});
    } else {
      SetVelocity({sideways, Flying() ? 0.0f : -3.5f, 0});
    }
  }

  stylemuving = direction > 0 ? 1 : 0;
  if (Manageritem::van) {
    StartRoutine(jumptoleftorright(direction > 0 ? "amintorightvan" : "amintoleftvan"));
  } else {
    StartRoutine(jumptoleftorright(direction > 0 ? "amintoright" : "amintoleft"));
  }
  lastvectoryx = d * mainvectory;
  StartRoutine(CheckStop());
}

engine::Routine Playermuving::CheckStop() {
  distince = 0;
  int counter = 0;
  for (;;) {
    if (!rb) co_return;
    const float vx = velocity().x;
    if (vx > -1 && vx < 1) SetVelocity({stylemuving == 1 ? mainvectory : -mainvectory, 0, 0});
    co_await engine::WaitForSeconds(0.02f);

    Vec3 p = transform().position();
    const float x = std::clamp(p.x, poinstart - kLaneWidth, poinstart + kLaneWidth);
    if (x != p.x) {
      p.x = x;
      transform().SetPosition(p);
    }
    distince = std::abs(x - poinstart);
    if (distince >= kLaneWidth) {
      SetVelocity({0, 0, 0});
      StartRoutine(backtotruposison());
      co_return;
    }
    if (touchtheship) {
      touchtheship = false;
      co_return;
    }
    if (++counter >= 20) co_return;
  }
}

engine::Routine Playermuving::backtotruposison() {
  for (int i = 0; i < 300; ++i) {
    co_await engine::NextPhysicsStep();
    if (!rb) break;
    const float vx = velocity().x;
    if (vx >= -1 && vx <= 1) {
      Vec3 p = transform().position();
      p.x = yard::NearestLane(p.x);
      transform().SetPosition(p);
      break;
    }
  }
  if (transform().eulerAngles() != Vec3(0.0f)) transform().SetEulerAngles({0, 0, 0});
}

engine::Routine Playermuving::backlastpositionleft() {
  for (int i = 0; i < 1000; ++i) {
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, poinstart - kLaneWidth, poinstart);
    transform().SetPosition(p);
    if (p.x >= poinstart) break;
    co_await engine::NextFrame();
  }
  SetVelocity({0, 0, 0});
}

engine::Routine Playermuving::backlastpositionright() {
  for (int i = 0; i < 1000; ++i) {
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, poinstart, poinstart + kLaneWidth);
    transform().SetPosition(p);
    if (p.x <= poinstart) break;
    co_await engine::NextFrame();
  }
  SetVelocity({0, 0, 0});
}

engine::Routine Playermuving::jumptoleftorright(std::string style) {
  struct SidewaysFlag {
    const char* style;
    const char* flag;
    float seconds;
  };
  static constexpr SidewaysFlag kFlags[] = {
      {"amintoright", "muvinftoright", 0.3f},
      {"amintoleft", "muvingtolef", 0.25f},
      {"amintorightvan", "phaitruot", 0.4f},
      {"amintoleftvan", "traitruot", 0.4f},
  };
  const auto found = std::find_if(std::begin(kFlags), std::end(kFlags),
                                  [&style](const SidewaysFlag& f) { return style == f.style; });
  if (found == std::end(kFlags)) co_return;
  SetAnimationFlag(found->flag, true);
  co_await engine::WaitForSeconds(found->seconds);
  SetAnimationFlag(found->flag, false);
}

void Playermuving::Jump() {
  if (Flying() || !alowjupm) return;
  SetAnimationFlag("cash", false);
  SetAnimationFlag("die", false);
  alowjupm = false;
  transform().Translate({0, 0, 0.2f});
  PlaySound(&Soundmanager::PlaySwipe);
  jupamin();
  if (Manageritem::giay) {
    SetVelocity({0, 27, 0});
    engine::Physics::SetGravity({0, -15, 0});
    StartRoutine(delayforjumpdow());
  } else {
    SetVelocity({0, 15, 0});
    engine::Physics::SetGravity({0, -40, 0});
  }
  SetAnimationFlag("down", false);
  StartRoutine(FixJump());
}

engine::Routine Playermuving::FixJump() {
  for (int i = 0; i < 20; ++i) {
    co_await engine::WaitForSeconds(0.0001f);
    if (velocity().y > 1) {
      alowjupm = false;
      co_return;
    }
    SetVelocity({0, 15, 0});
  }
}

engine::Routine Playermuving::delayforjumpdow() {
  for (int i = 0; i < 200; ++i) {
    co_await engine::WaitForSeconds(0.001f);
    if (transform().position().y >= tranformlimzcheckjump + 7) {
      SetVelocity({0, 0, 0});
      engine::Physics::SetGravity({0, -9.8f, 0});
      co_return;
    }
  }
}

engine::Routine Playermuving::Muvingdow() {
  PlaySound(&Soundmanager::PlaySwipe);
  if (Flying()) co_return;
  SetAnimationFlag("die", false);
  GiveShape(kLowShape);
  const char* flag = "nam";
  if (Manageritem::van) {
    SetVan(false);
    if (downvan) downvan->SetActive(true);
    flag = "downhavevan";
  }
  SetAnimationFlag(flag, true);
  SetVelocity({0, Manageritem::giay ? -15.0f : -10.0f, 0});
  co_await engine::WaitForSeconds(0.5f);
  if (!Manageritem::giay) GiveShape(kStandingShape);
  if (Manageritem::van) {
    SetVan(true);
    if (downvan) downvan->SetActive(false);
  }
  SetAnimationFlag("nam", false);
  SetAnimationFlag("downhavevan", false);
}

void Playermuving::Roll() {
  SetAnimationFlag("roll", true);
  StartRoutine(RollMain());
}

engine::Routine Playermuving::RollMain() {
  co_await engine::WaitForSeconds(1);
  SetAnimationFlag("roll", false);
}

void Playermuving::runamin() {
  SetAnimationFlag("jump", false);
}

void Playermuving::jupamin() {
  SetAnimationFlag("jump", true);
}

engine::Routine Playermuving::delayfordestroiitemmain() {
  if (managerdata::manager && managerdata::manager->getvan() > 0) {
    setalowvan();
    if (UImanager* ui = UImanager::uimanager.get()) ui->StartRoutine(ui->delayslideritem(0, "van"));
  }
  co_await engine::NextFrame();
}

void Playermuving::setalowvan() {
  if (managerdata::manager) managerdata::manager->savevan(-1);
  SetVan(true);
  SetAnimationFlag("van", true);
  gocquay = transform().eulerAngles();
  if (playermodol) playermodol->transform().Translate({0, 0.3f, 0}, engine::Space::World);
}

void Playermuving::SetVan(bool value) {
  for (const auto& holder : {van, vangirl, vangau}) {
    if (holder) holder->SetActive(value);
  }
}

void Playermuving::setTranformitem() {
  const std::string current = managerdata::manager ? managerdata::manager->Getnowcharacter() : std::string();
  const auto named = [this](std::string_view name) -> engine::GameObject* {
    for (const auto& model : Allplayer) {
      if (model && model->name == name) return model.get();
    }
    return nullptr;
  };
  engine::GameObject* chosen = named(current);
  if (!chosen && !Allplayer.empty()) {
    // A stored name no model bears would leave the runner invisible and without an animator: show
    // the first-run character instead (the stored value is left as it is).
    chosen = named(storedkey::nvgirl);
    if (!chosen) chosen = Allplayer.front().get();
    if (chosen) {
      engine::Log::Write("Playermuving: no character model is named \"" + current + "\"; showing \"" +
                         chosen->name + "\"");
    }
  }
  for (const auto& model : Allplayer) {
    if (model) model->SetActive(model.get() == chosen);
  }
  if (chosen) {
    engine::Transform* child = transform().Find(chosen->name);
    playermodol = child ? &child->gameObject() : nullptr;
  }
  animationPlayer = playermodol ? playermodol->GetComponent<engine::Animator>() : nullptr;
}

void Playermuving::PlaySound(void (Soundmanager::*play)()) {
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) (sounds->*play)();
}

void Playermuving::SetAnimationFlag(const char* name, bool value) {
  if (animationPlayer) animationPlayer->SetBool(name, value);
}

void Playermuving::GiveShape(const CapsuleShape& shape) {
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  if (!capsule) return;
  capsule->SetCenter(shape.center);
  capsule->SetRadius(shape.radius);
  capsule->SetHeight(shape.height);
}

bool Playermuving::TakingOff() const {
  return velocity().y > 1;
}

Vec3 Playermuving::velocity() const {
  return rb ? rb->velocity() : Vec3(0.0f);
}

void Playermuving::SetVelocity(Vec3 velocity) {
  if (rb) rb->SetVelocity(velocity);
}

}  // namespace game
