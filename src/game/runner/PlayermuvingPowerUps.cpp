// What the power-ups do to the runner: the models it shows, its shape, the hoverboard's crash and the
// two jetpack flights.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/Soundmanager.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Playermuving::GetGiay() {
  StartRoutine(EffectWenHavaeItem());
  PlaySound(&Soundmanager::Getitemplay);
  GiveShape(kLowShape);
  SetAnimationFlag("rungiay", true);
  Show(giayleft, true);
  Show(giayrigh, true);
}

void Playermuving::GetIkmagnet() {
  StartRoutine(EffectWenHavaeItem());
  PlaySound(&Soundmanager::Getitemplay);
  for (const auto& model : {magnet, magnet1, magnet2})
    Show(model, true);
}

engine::Routine Playermuving::EffectWenHavaeItem() {
  Show(itemeffct, true);
  co_await engine::WaitForSeconds(0.6f);
  Show(itemeffct, false);
}

void Playermuving::stopanimationitem(std::string nameitemanimation, std::string nameitem) {
  SetAnimationFlag(nameitemanimation.c_str(), false);
  if (nameitem == "van") {
    if (playermodol) {
      playermodol->transform().SetEulerAngles(gocquay);
      playermodol->transform().Translate({0, -0.8f, 0}, engine::Space::World);
    }
    Manageritem::van = false;
    SetAnimationFlag("van", false);
    SetVan(false);
  } else if (nameitem == "giay") {
    Manageritem::giay = false;
    SetAnimationFlag("rungiay", false);
    Show(giayleft, false);
    Show(downvan, false);
    Show(giayrigh, false);
  } else if (nameitem == "x2coin") {
    Manageritem::x2coin = false;
  } else if (nameitem == "hutcoin") {
    for (const auto& model : {magnet, magnet1, magnet2})
      Show(model, false);
    Manageritem::hutcoin = false;
  }
}

engine::Routine Playermuving::checkhaveitemvan() {
  if (!Manageritem::van || !alowcallvan) co_return;
  PlaySound(&Soundmanager::PlayAgain);
  alowcallvan = false;
  isplay = false;
  transform().Translate({0, 0, -1}, engine::Space::World);
  if (Makesupway* track = Makesupway::makemap.get()) {
    track->StartRoutine(track->MuvingbackAllemtyWenhaveitemVan(true));
  }
  engine::Vec3 p = transform().position();
  p.y = 3.5f;
  transform().SetPosition(p);
  gettranformofplayerforitemvantomuving = p.z;
  co_await engine::WaitForSeconds(0.01f);

  if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = 2;
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
  if (rb) rb->SetUseGravity(true);
  co_await engine::WaitForSeconds(0.3f);

  touchtheship = false;
  Manageritem::van = false;
  SetAnimationFlag("van", false);
  if (playermodol) playermodol->transform().SetEulerAngles(gocquay);
  SetVan(false);
  co_await engine::WaitForSeconds(0.5f);
  alowcallvan = true;
}

engine::Routine Playermuving::delaydestroiitem() {
  co_return;
}

engine::Routine Playermuving::delaydestroiitemlong() {
  Manageritem::baylongcoin = true;
  speedmuving = 30;
  co_return;
}

engine::Routine Playermuving::exitdelaydestroiitem() {
  delayleftright = true;
  // Until the camera follower lands the falling runner, the flight ends here.
  Manageritem::baycoin = false;
  co_await engine::WaitForSeconds(1);
  allowcall = true;
}

engine::Routine Playermuving::exitdelaydestroiitemlong() {
  delayleftright = true;
  Manageritem::baylongcoin = false;
  speedmuving = 15;
  allowcall = true;
  co_await engine::WaitForSeconds(2);
}

void Playermuving::ExitAllItem() {
  for (const auto& model : {magnet, magnet1, magnet2, baycaodai, baycao, giayleft, giayrigh})
    Show(model, false);
  SetVan(false);
}

void Playermuving::MonsterEndFunction() {}

void Playermuving::EndMonsterLevel() {}

}  // namespace game
