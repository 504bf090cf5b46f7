#include "game/track/Manageritem.h"

#include "engine/core/StaticState.h"

namespace game {

engine::Handle<Manageritem> Manageritem::mngitem;
bool Manageritem::giay = false;
bool Manageritem::x2coin = false;
bool Manageritem::hutcoin = false;
bool Manageritem::baycoin = false;
bool Manageritem::van = false;
bool Manageritem::baylongcoin = false;
bool Manageritem::box = false;
bool Manageritem::usingbayitembuy = false;
const int kStaticsKept = engine::StaticState::Keep(
    Manageritem::mngitem, Manageritem::giay, Manageritem::x2coin, Manageritem::hutcoin, Manageritem::baycoin,
    Manageritem::van, Manageritem::baylongcoin, Manageritem::box, Manageritem::usingbayitembuy);

void Manageritem::Awake() {
  van = false;
  giay = false;
  x2coin = false;
  hutcoin = false;
  baycoin = false;
  baylongcoin = false;
  usingbayitembuy = false;
}

void Manageritem::Start() {
  mngitem = this;
}

}  // namespace game
