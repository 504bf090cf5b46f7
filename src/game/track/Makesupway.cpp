/*
 * Keeps the track going ahead of the runner and fills it with obstacle groups. Start launches a
 * timed build of the first stretch; after that FixedUpdate watches the runner's z and starts
 * randumallmap at each threshold, which moves one old block or list to the front and asks
 * randumtheemty for a group. Groups are reused: they are shown and shifted along z, then hidden
 * and shifted again by the two reset routines. The routines share location, checkshowx and the
 * flags call, callback, alowback and Dontrandum, so the order of their steps matters.
 */
#include "game/track/Makesupway.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Makesupway>, Makesupway::makemap);
SWITCHYARD_STATIC(bool, Makesupway::isnewgame, false);
// The runner's z at which the next block is due; Start sets it back to 100 for each new scene
// object.
SWITCHYARD_STATIC(float, Makesupway::checkshowx, 100);
// Factor on the shift in Randummap; at 1 the shift is the full measured distance.
SWITCHYARD_STATIC(float, Makesupway::backtobehigh, 1);

namespace {

using engine::GameObject;
using engine::Vec3;

void MoveZ(GameObject& object, float dz) {
  Vec3 p = object.transform().position();
  p.z += dz;
  object.transform().SetPosition(p);
}

// The handle must not be empty; callers test it first.
float ZOf(const engine::Handle<GameObject>& object) {
  return object->transform().position().z;
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

engine::Transform* Makesupway::Runner() {
  Playermuving* runner = Playermuving::player.get();
  return runner ? &runner->transform() : nullptr;
}

void Makesupway::Start() {
  // The build reads isnewgame only after several seconds of waits, so the value set further down
  // is already in force.
  StartRoutine(CheckshowGameOject());
  makemap = this;
  valueofmap = 0;
  checkshowx = 100;
  AlowlcreatecoinforFly = true;
  if (!engine::SettingsStore::Current().HasKey(storedkey::hd)) isnewgame = true;
  if (isnewgame) SetShown(MapHowToPlay, true);
}

void Makesupway::FixedUpdate() {
  const engine::Transform* runner = Runner();
  if (!runner) return;
  checkshow = runner->position().z;
  if (checkshow >= checkshowx) {
    // Raised before the routine starts, so a group laid by it is placed from the new threshold.
    // One block is started per fixed step, even if the runner has jumped several lengths.
    checkshowx += yard::kBlockLength;
    StartRoutine(randumallmap());
  }
}

// --- Start build ---------------------------------------------------------------------------------

engine::Routine Makesupway::CheckshowGameOject() {
  // Steps 0 and 1 place the single blocks Map1 and Map2; steps 2 to 4 each fill one list with two
  // copies of the third template.
  for (int step = 0; step < 5; ++step) {
    bettwen = step == 0 ? makesupwaymap1 : step == 1 ? makesupwaymap2 : makesupwaymap3;
    const int count = step < 2 ? 10 : 2;
    const float stride = step < 2 ? 8.0f : yard::kPieceLength;
    ObjectList* pieces[] = {nullptr, nullptr, &map2, &map21, &map22};
    for (int j = 1; j <= count; ++j) {
      co_await engine::WaitForSeconds(0.01f);
      if (!makesupway) continue;
      if (step < 2) {
        const engine::Handle<GameObject>& block = step == 0 ? Map1 : Map2;
        // A z below 0 marks a block not yet placed; once it stands at 0 or beyond, the remaining
        // passes leave it there.
        if (block && ZOf(block) < 0) {
          block->SetActive(true);
          block->transform().SetPosition({0, 0, location.z});
        }
      } else if (bettwen) {
        pieces[step]->emplace_back(&CopyAt(bettwen, location));
      }
      location.x = location.y = 0;
      // Counted from the step's base, not added up: with addlocation 0, step 0 ends at 8 × 10 = 80
      // and step 1 at 160.
      location.z = addlocation + stride * static_cast<float>(j);
    }
    if (step == 0) {
      StartRoutine(emtylayout(4, location.z - 1000));
      co_await engine::WaitForSeconds(0.5f);
    }
    addlocation = location.z;
  }

  co_await engine::WaitForSeconds(3);
  // Hides all registered groups, so that only those drawn below are visible at the start.
  Enable();
  for (int draw = 0; draw < 2; ++draw) {
    // Drawn even when a new game lays nothing in the first round; the draw is still remembered and
    // cannot come up in the second.
    const int r = DrawGroup(12);
    if (!isnewgame) {
      const int number = GroupOfDraw(r);
      RandumMapInThestartGame(mapemty[static_cast<std::size_t>(number - 1)], number);
      distinctplayer += 80;
    } else if (draw == 1) {
      // A new game gets one group, 65 units further on, where other games get two groups with
      // offsets 80 apart.
      distinctplayer += 65;
      const int number = GroupOfDraw(r);
      RandumMapInThestartGame(mapemty[static_cast<std::size_t>(number - 1)], number);
      distinctplayer += 80;
    }
  }
}

void Makesupway::RandumMapInThestartGame(ObjectList& map, int value) {
  for (std::size_t i = 0; i < map.size(); ++i) {
    GameObject* object = map[i].get();
    if (!object) continue;
    object->SetActive(true);
    if (i == 0) {
      // The first object sets one shift for the whole group, which keeps its inner spacing. With
      // the object at z -1000, this one at 0 and both on the same axis, an offset of 80 gives 1080
      // and the object lands at 80. If the first entry is empty, the previous shift is used and no
      // coins are laid.
      distinct = glm::distance(object->transform().position(), transform().position()) + distinctplayer;
    }
    MoveZ(*object, distinct);
    if (i == 0) StartRoutine(Createcoinformap(value, object->transform().position().z));
  }
}

// Despite its name, this switches every registered group object off.
void Makesupway::Enable() {
  for (const auto& object : allemty)
    SetShown(object, false);
}

void Makesupway::Addallitem(const ObjectList& map) {
  // Enable and PushGroupsBack work through this list; an object entered twice would be shifted
  // twice in a reset.
  allemty.insert(allemty.end(), map.begin(), map.end());
}

// --- Block cycle and group placement -------------------------------------------------------------

void Makesupway::PlaceBlock(GameObject* block, bool always) {
  // Without `always`, a block moves only once it lies more than one block length behind the
  // runner. A block that stays put leaves location.z alone, so no gap opens in the track.
  if (block && (always || block->transform().position().z < checkshow - yard::kBlockLength)) {
    block->SetActive(true);
    block->transform().SetPosition({0, 0, location.z});
    location.z += yard::kBlockLength;
  }
}

engine::Routine Makesupway::PlaceList(ObjectList* list) {
  // The first piece decides for the whole list; if it is gone or still too near, nothing moves.
  if (list->empty() || !list->front() || ZOf(list->front()) >= checkshow - yard::kBlockLength) co_return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (GameObject* piece = (*list)[i].get()) {
      piece->SetActive(true);
      piece->transform().SetPosition({0, 0, location.z});
    }
    co_await engine::WaitForSeconds(0.01f);
    // Advances for an empty entry too, so a lost piece leaves its gap and the others keep their
    // places.
    location.z += yard::kPieceLength;
  }
}

engine::Routine Makesupway::randumallmap() {
  switch (valueofmap) {
    case 0:
      PlaceBlock(Map1.get(), true);
      break;
    case 1:
      PlaceBlock(Map2.get(), true);
      break;
    case 2:
      // Waits for the whole list, so the cycle moves on and a group is requested only after
      // location.z has its final value.
      co_await StartRoutine(PlaceList(&map2));
      break;
    case 3:
      co_await StartRoutine(PlaceList(&map21));
      break;
    case 4:
      co_await StartRoutine(PlaceList(&map22));
      break;
    case 5:
      PlaceBlock(Map6hamcho.get(), false);
      break;
    case 6:
      PlaceBlock(Map5.get(), false);
      break;
    default:
      PlaceBlock(Map4.get(), false);
      break;
  }
  // Runs through 0 to 7 and back to 0, and moves on even when the block of this turn was not
  // placed.
  valueofmap = (valueofmap + 1) % 8;
  randumtheemty();
}

int Makesupway::GroupOfDraw(int r) {
  // Draws 0 to 3 name groups 4, 2, 3 and 1; from 4 on, draw r names group r + 1.
  static constexpr int kFirst[] = {4, 2, 3, 1};
  return r < 4 ? kFirst[r] : r + 1;
}

int Makesupway::DrawGroup(int highest) {
  int r = engine::Random::Range(0, highest);
  // Bars the same draw twice in a row; the range must hold at least two values or this loop would
  // not end.
  while (r == lasrandum)
    r = engine::Random::Range(0, highest);
  lasrandum = r;
  return r;
}

void Makesupway::randumtheemty() {
  if (Map4) {
    const float map4 = ZOf(Map4);
    // No group is laid while the runner is near Map4: with it at z 500, strictly between 380 and
    // 510.
    if (map4 - 120 < checkshow && checkshow < map4 + 10) {
      engine::Log::Write("");
      return;
    }
  }
  const engine::Transform* runner = Runner();
  // During a long flight, groups wait until the runner is within 120 units of the flight's last
  // coin.
  if (Manageritem::baylongcoin && coinend && runner && ZOf(coinend) - 120 > runner->position().z) return;
  if (Dontrandum) return;
  if (!call) return;
  // Cleared only after the other checks have passed, so a refused request does not use up the half
  // second in which further ones are ignored.
  call = false;
  StartRoutine(whatcallbackmap());
  // Group numbers start at 1 and the list at 0: draw 3 gives group 1, stored at index 0.
  const int number = GroupOfDraw(DrawGroup(14));
  StartRoutine(Randummap(&mapemty[static_cast<std::size_t>(number - 1)], number));
}

engine::Routine Makesupway::whatcallbackmap() {
  co_await engine::WaitForSeconds(0.5f);
  call = true;
}

engine::Routine Makesupway::Randummap(ObjectList* list, int mapformake) {
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Handles one entry per frame, which spreads the cost of showing a large group.
    co_await engine::NextFrame();
    GameObject* object = (*list)[i].get();
    if (!object) continue;
    object->SetActive(true);
    if (i == 0) {
      const Vec3 placement{0, 0, checkshowx + 16};
      // Measured once, before the first object moves, and then used for all. With checkshowx 180
      // the placement is z 196; a first object at z -1000 on the same axis is 1196 away and lands
      // at 196.
      DistanceTranslate = glm::distance(object->transform().position(), placement);
    }
    MoveZ(*object, DistanceTranslate * backtobehigh);
    // A long flight gets no ground coins with its groups.
    if (i == 0 && !Manageritem::baylongcoin) {
      StartRoutine(Createcoinformap(mapformake, object->transform().position().z));
    }
  }
}

// --- Resets --------------------------------------------------------------------------------------

void Makesupway::PushGroupsBack() {
  for (const auto& object : allemty) {
    // Hidden objects are shifted as well, so each group keeps its inner spacing for its next use.
    if (object) MoveZ(*object, muving);
  }
}

void Makesupway::MoveRunnerPastMap4(float offset) {
  engine::Transform* runner = Runner();
  if (!runner || !Map4) return;
  const float map4 = ZOf(Map4);
  const Vec3 p = runner->position();
  // Acts only when the runner is less than 90 past Map4. With Map4 at 500 and offset 85, a runner
  // at 520 goes to 585, in the middle lane and at the same height.
  if (map4 < p.z && p.z < map4 + 90) runner->SetPosition({0, p.y, map4 + offset});
}

engine::Routine Makesupway::MuvingbackAllemtyWendie() {
  if (!callback) co_return;
  // While this is false, power-ups with Intheitem remove themselves and doors do not open; the
  // wait below lets a frame pass in that state.
  Playermuving::isplay = false;
  co_await engine::NextFrame();
  PushGroupsBack();
  Enable();
  // Started before the new coins are requested, because it first takes the old ones out of the
  // shared lists.
  StartRoutine(Delaydestroi());
  randumtheemty();
  StartRoutine(delaycallback());
  SetShown(MapHowToPlay, false);
  if (const engine::Transform* runner = Runner()) StartRoutine(CreateCoinWenDie(runner->position().z + 16));
  if (Playermuving* runner = Playermuving::player.get()) runner->StartRoutine(runner->backtotruposison());
  MoveRunnerPastMap4(85);
}

engine::Routine Makesupway::delaycallback() {
  co_await engine::WaitForSeconds(0.5f);
  callback = true;
}

engine::Routine Makesupway::MuvingbackAllemtyWenhaveitemVan(bool checkvan) {
  if (!alowback) co_return;
  // Blocks a second reset until delay sets it again, about 0.42 s later: waits of 0.02, 0.2 and
  // 0.2 s.
  alowback = false;
  // With `checkvan` set, play goes on through the reset, so power-ups stay.
  if (!checkvan) Playermuving::isplay = false;
  Playermuving::backnowmuvingship = true;
  co_await engine::WaitForSeconds(0.02f);
  Playermuving::backnowmuvingship = false;
  PushGroupsBack();
  co_await engine::WaitForSeconds(0.2f);
  Enable();
  StartRoutine(Delaydestroi());
  randumtheemty();
  Playermuving::isplay = true;
  SetShown(MapHowToPlay, false);
  if (const engine::Transform* runner = Runner()) StartRoutine(CreateCoinWenDie(runner->position().z + 16));
  StartRoutine(delay());
  if (Playermuving* runner = Playermuving::player.get()) runner->StartRoutine(runner->backtotruposison());
  MoveRunnerPastMap4(90);
}

engine::Routine Makesupway::delay() {
  co_await engine::WaitForSeconds(0.2f);
  alowback = true;
  Playermuving::isplay = true;
}

engine::Routine Makesupway::Delaydestroi() {
  for (const auto& object : hidecoin)
    SetShown(object, false);
  // Only what was laid before the reset goes: the fresh coins the same reset lays in the next frame
  // must stay.
  ObjectList coins;
  ObjectList items;
  // Swapping empties the shared lists at once; coins added during the wait go into the fresh lists
  // and escape the loops below.
  coins.swap(ManagerAllcoin);
  items.swap(ManagerAllitem);
  co_await engine::NextFrame();
  for (const auto& object : coins)
    engine::Destroy(object.get());
  for (const auto& object : items)
    engine::Destroy(object.get());
  // The reset's own request was turned away while this flag was set, so it is cleared and the
  // request made again.
  if (Dontrandum) {
    Dontrandum = false;
    randumtheemty();
  }
}

}  // namespace game
