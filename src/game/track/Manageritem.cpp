/*
 * Keeps the power-up flags as statics, so that other code can use them without an instance. Awake
 * clears them through DeleteAllItemWendie, and Start then publishes this object in mngitem.
 */
#include "game/track/Manageritem.h"

#include "engine/core/StaticState.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Manageritem>, Manageritem::mngitem);
SWITCHYARD_STATIC(bool, Manageritem::giay, false);
SWITCHYARD_STATIC(bool, Manageritem::x2coin, false);
SWITCHYARD_STATIC(bool, Manageritem::hutcoin, false);
SWITCHYARD_STATIC(bool, Manageritem::baycoin, false);
SWITCHYARD_STATIC(bool, Manageritem::van, false);
SWITCHYARD_STATIC(bool, Manageritem::baylongcoin, false);
SWITCHYARD_STATIC(bool, Manageritem::box, false);
SWITCHYARD_STATIC(bool, Manageritem::usingbayitembuy, false);

void Manageritem::Awake() {
  DeleteAllItemWendie();
}

void Manageritem::Start() {
  // Set after Awake has already cleared the flags, so code that finds this object through mngitem
  // sees no power-up left over.
  mngitem = this;
}

void Manageritem::DeleteAllItemWendie() {
  van = false;
  giay = false;
  x2coin = false;
  hutcoin = false;
  baycoin = false;
  baylongcoin = false;
  usingbayitembuy = false;
}

}  // namespace game
