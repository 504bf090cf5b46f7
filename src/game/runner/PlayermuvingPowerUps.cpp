// What the timed power-ups do to the runner: the models it shows and its shape, the hoverboard with
// its crash, and the character and board designs it wears.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/IKanimation.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Where each character wears the sneakers: the offset from the foot anchor of the left and the
/// right shoe, and the left shoe's extra turn about z.
struct SneakerFit {
  std::string_view character;
  engine::Vec3 left;
  engine::Vec3 right;
  float leftTurn;
};
constexpr SneakerFit kSneakerFits[] = {
    {storedkey::nvchinh, {0.2f, 0, 0}, {0.2f, 0, 0}, 0},
    {storedkey::nvgirl, {0.1f, 0, 0}, {0.1f, -0.03f, 0}, 0},
    {storedkey::nvgau, {0.1f, 0, 0}, {0.2f, 0, 0}, 30},
};

std::string StoredCharacter() {
  return managerdata::manager ? managerdata::manager->Getnowcharacter() : std::string();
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
  IKanimation::iklegth = 1;
  if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->SetIKnamCham();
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
    IKanimation::iklegth = 0;
    Manageritem::hutcoin = false;
  }
}

engine::Routine Playermuving::delayfordestroiitemmain() {
  if (managerdata::manager && managerdata::manager->getvan() > 0) {
    // During a ride the bar renews it and mounts the board again, spending the one just picked up;
    // mounting it here as well would spend a second.
    if (!Manageritem::van) setalowvan();
    if (UImanager* ui = UImanager::uimanager.get()) ui->StartRoutine(ui->delayslideritem(0, "van"));
  }
  co_await engine::NextFrame();
}

void Playermuving::setalowvan() {
  // Never below no boards: a ride renewed by the bar takes none.
  if (managerdata::manager && managerdata::manager->getvan() > 0) managerdata::manager->savevan(-1);
  SetVan(true);
  SetAnimationFlag("van", true);
  gocquay = transform().eulerAngles();
  if (playermodol) playermodol->transform().Translate({0, 0.3f, 0}, engine::Space::World);
}

void Playermuving::SetVan(bool value) {
  for (const auto& holder : {van, vangirl, vangau})
    Show(holder, value);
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
  if (Camerafolow* camera = Camerafolow::camfolowplayer.get()) camera->Intanceectff();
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

void Playermuving::ExitAllItem() {
  IkEmty::iklegth = 0;
  IkEmty::iklegth1 = 0;
  IKanimation::iklegth = 0;
  for (const auto& model : {magnet, magnet1, magnet2, baycaodai, baycao, giayleft, giayrigh})
    Show(model, false);
  SetVan(false);
}

void Playermuving::SetFLyLong(bool style) {
  for (const auto& pack : {baycaodai, baycaodai1, baycaodai2})
    Show(pack, style);
}

void Playermuving::setTranformitem() {
  const std::string current = StoredCharacter();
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
  if (playermodol) {
    const engine::Handle<engine::Transform> anchors[3][2] = {
        {tagettranformgiayleft, tagettranformgiayright},
        {tagettranformgiayleftgirl, tagettranformgiayrightgirl},
        {tagettranformgiayleftgau, tagettranformgiayrightgau}};
    for (int i = 0; i < 3; ++i) {
      if (kSneakerFits[i].character != playermodol->name) continue;
      const SneakerFit& fit = kSneakerFits[i];
      // Placed first, then hung on the anchor, so that they move with the foot.
      if (engine::Transform* foot = anchors[i][0].get(); foot && giayleft) {
        engine::Transform& shoe = giayleft->transform();
        shoe.SetPosition(foot->position() + fit.left);
        if (fit.leftTurn != 0) {
          const engine::Vec3 own = shoe.eulerAngles();
          shoe.SetEulerAngles({foot->eulerAngles().x, own.y, own.z + fit.leftTurn});
        }
        shoe.SetParent(foot);
      }
      if (engine::Transform* foot = anchors[i][1].get(); foot && giayrigh) {
        giayrigh->transform().SetPosition(foot->position() + fit.right);
        giayrigh->transform().SetParent(foot);
      }
    }
  }
  animationPlayer = playermodol ? playermodol->GetComponent<engine::Animator>() : nullptr;
}

void Playermuving::loaddatavan() {
  engine::Log::Write("loaddatavan call");
  std::string selected = managerdata::manager ? managerdata::manager->Getvanuser() : std::string();
  const std::pair<engine::Handle<engine::Transform>*, std::vector<engine::Handle<engine::GameObject>>*>
      holders[] = {{&vantranform, &vantranformlist},
                   {&vantranformgau, &vantranformlistgau},
                   {&vantranformgirl, &vantranformlistgirl},
                   {&vantranformdown, &vantranformdownlist}};
  // A stored design no board bears shows the first-run board, as an unknown character shows the
  // first-run character.
  bool known = false;
  for (const auto& [parent, list] : holders) {
    if (engine::Transform* p = parent->get()) known = known || p->Find(selected) != nullptr;
  }
  if (!known) selected = std::string(storedkey::vanchinh);
  for (const auto& [parent, list] : holders) {
    engine::Transform* p = parent->get();
    if (!p) continue;
    // Each design is listed once, however often the runner starts again (the buy menu's return).
    list->clear();
    for (engine::Transform* design : p->children()) {
      list->emplace_back(&design->gameObject());
      design->gameObject().SetActive(design->gameObject().name == selected);
    }
  }
}

}  // namespace game
