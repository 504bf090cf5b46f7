// Coins and power-ups on the track: the row and drop primitives, the coin layout of every obstacle
// group, the coins of the no-obstacle block and of a reset, and the two jetpacks' sky trails.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {

using engine::Vec3;
using Shape = Makesupway::stylecreatecoin;
using RowStart = Makesupway::stylecreatecoinposisition;
using Drop = Makesupway::createitemposition;

/// One action of a coin layout step: a row of `count` coins, or (count 0) a power-up drop.
struct Action {
  // Doubles as the tag: Createcoinformap lays a row when it is above 0 and otherwise rolls a
  // power-up, so a row must ask for at least one coin.
  int count;
  Shape shape;
  RowStart start;
  Drop drop;
  // Distance along z from the base position that Createcoinformap receives; it may be negative, as
  // in layout 1, whose first row starts 6 units before the group.
  float dz;
};
// The drop field is only a filler here, because a positive count keeps it from being read.
constexpr Action Row(int count, Shape shape, RowStart start, float dz) {
  return {count, shape, start, Drop::lef, dz};
}
// Count 0 is what marks the action as a drop; shape and row start are fillers that go unread.
constexpr Action DropAt(Drop at, float dz) {
  return {0, Shape::line, RowStart::left, at, dz};
}
/// A step: what is laid at once before the layout's wait.
using Step = std::vector<Action>;

constexpr Shape kLine = Shape::line;
constexpr Shape kArc = Shape::up;
constexpr Shape kToLeft = Shape::backtolef;
constexpr Shape kToRight = Shape::backtoright;
constexpr RowStart kL = RowStart::left;
constexpr RowStart kM = RowStart::bettwen;
constexpr RowStart kR = RowStart::right;
constexpr RowStart kMHigh = RowStart::betwenup;

/// The coin layouts, numbered like the groups they go with; z is relative to the group's first object.
const std::vector<Step>& CoinLayout(int map) {
  static const std::vector<Step> kNone;
  // Static, because callers get a reference and Createcoinformap keeps iterating over it across
  // its waits. An empty step, like the third of layout 8, lays nothing but still costs one wait.
  static const std::vector<Step> kLayouts[17] = {
      /* 1 */ {{Row(3, kLine, kM, -6)},
               {Row(3, kToRight, kM, 0)},
               {Row(5, kLine, kR, 6)},
               {Row(3, kToLeft, kR, 16)},
               {Row(8, kArc, kL, 35)},
               {Row(8, kArc, kR, 45)}},
      /* 2 */
      {{Row(5, kLine, kM, 0)},
       {Row(5, kLine, kL, 31)},
       {Row(3, kToLeft, kM, 25)},
       {Row(8, kArc, kM, 10)},
       {Row(8, kLine, kR, 0)},
       {DropAt(Drop::righ, 0)}},
      /* 3 */ {{Row(8, kLine, kL, 25)}, {Row(15, kLine, kR, 0)}, {Row(8, kLine, kR, 50)}},
      /* 4 */
      {{Row(8, kArc, kM, 19)},
       {Row(6, kLine, kM, 6)},
       {Row(6, kLine, kM, 46)},
       {Row(8, kArc, kR, 19)},
       {Row(8, kArc, kL, 19)},
       {DropAt(Drop::betten, 26)}},
      /* 5 */
      {{Row(4, kLine, kM, 15)},
       {Row(4, kLine, kL, 15)},
       {Row(10, kLine, kR, 3)},
       {Row(8, kArc, kR, 25)},
       {DropAt(Drop::betten, 18), Row(8, kLine, kL, 40)}},
      /* 6 */
      {{Row(8, kLine, kM, 10)},
       {Row(8, kArc, kR, 10)},
       {Row(8, kArc, kL, 10)},
       {Row(8, kLine, kM, 40)},
       {Row(8, kArc, kR, 44)},
       {Row(8, kArc, kL, 44)},
       {DropAt(Drop::bettenup, 50)}},
      /* 7 */
      {{Row(5, kLine, kM, 20)},
       {Row(10, kLine, kR, 35)},
       {Row(12, kLine, kL, 35)},
       {DropAt(Drop::betten, 26)}},
      /* 8 */
      {{Row(3, kLine, kL, 20)},
       {Row(3, kLine, kR, 20)},
       {},
       {Row(8, kArc, kM, 25)},
       {DropAt(Drop::betten, 26)}},
      /* 9 */
      {{Row(3, kLine, kL, 20)},
       {Row(3, kLine, kR, 20)},
       {Row(3, kLine, kM, 6)},
       {Row(8, kArc, kM, 25)},
       {DropAt(Drop::betten, 26)}},
      /* 10 */
      {{Row(3, kLine, kM, 20)},
       {Row(3, kToRight, kL, 6)},
       {DropAt(Drop::betten, 26)},
       {Row(8, kLine, kL, 30)},
       {Row(8, kLine, kR, 30)}},
      /* 11 */ {{Row(4, kLine, kM, 10)}, {Row(8, kArc, kM, 18)}, {Row(8, kLine, kL, 50)}},
      /* 12 */ {{Row(3, kLine, kL, 11)}, {Row(8, kLine, kM, 40)}, {Row(8, kArc, kM, 24)}},
      /* 13 */
      {{Row(4, kLine, kMHigh, 30)},
       {Row(3, kToLeft, kM, 6)},
       {DropAt(Drop::bettenup, 40)},
       {Row(8, kArc, kM, -6)}},
      /* 14 */
      {{Row(4, kLine, kR, 34)},
       {Row(3, kToLeft, kR, 42)},
       {Row(4, kLine, kL, 34)},
       {Row(8, kLine, kM, 48)},
       {Row(3, kToRight, kL, 42)},
       {Row(3, kLine, kR, 4)},
       {Row(3, kLine, kL, 4)},
       {Row(3, kLine, kR, 4)}},
      /* 15 */
      {{Row(3, kLine, kM, -4)},
       {Row(3, kToLeft, kM, 1)},
       {Row(3, kLine, kL, 8)},
       {Row(3, kToRight, kL, 12)},
       {Row(3, kLine, kM, 18)},
       {Row(3, kToRight, kM, 22)},
       {Row(6, kLine, kR, 28)},
       {Row(3, kToLeft, kR, 38)},
       {Row(3, kLine, kM, 44), DropAt(Drop::lef, 50)}},
      /* 16 */ {{Row(10, kLine, kL, 0)}, {Row(4, kLine, kM, 1)}},
      /* 17 */
      {{Row(8, kLine, kM, 1)}, {Row(8, kArc, kM, 18)}, {Row(8, kLine, kR, 10)}, {Row(8, kLine, kL, 10)}},
  };
  // An unknown number gives an empty layout, so the caller's loop ends at once without laying
  // anything.
  if (map < 1 || map > 17) return kNone;
  return kLayouts[map - 1];
}

/// (x, y) of a row start; foritemfle keeps the last row's.
void PlaceRowStart(Vec3& at, RowStart start) {
  static constexpr float kX[] = {yard::kLeftLane, yard::kMiddleLane, yard::kRightLane};
  const int s = static_cast<int>(start);
  // foritemfle (6) leaves here with x and y untouched, so the row carries on from wherever the
  // previous row's stepping left them.
  if (s < 0 || s > 5) return;
  // The starts come in two runs of three with the same lane order, so the remainder picks the lane
  // and the run picks the height: rightup is 5, 5 % 3 = 2 is the right lane, and 5 >= 3 gives y
  // 3.6.
  at.x = kX[s % 3];
  at.y = s < 3 ? 0.5f : 3.6f;
}

/// (x, y) of a drop; values past the table keep the last drop's.
void PlaceDrop(Vec3& at, Drop drop) {
  struct Place {
    float x;
    float y;  // NAN: kept
  };
  static constexpr float kKept = NAN;
  static constexpr Place kPlaces[] = {{-2.5f, 0.7f}, {2.5f, 0.7f},  {0, 0.7f},      {-2.5f, 4.0f},
                                      {2.5f, 4.0f},  {0, 4.0f},     {-2.5f, kKept}, {2.5f, kKept},
                                      {0, kKept},    {-2.5f, 4.0f}, {2.5f, 4.0f},   {0, 4.0f}};
  const int d = static_cast<int>(drop);
  if (d < 0 || d >= static_cast<int>(std::size(kPlaces))) return;
  at.x = kPlaces[d].x;
  // NAN never compares equal to anything, itself included, so the kept height has to be recognised
  // with isnan. A jumpleft drop after a lefup drop therefore stays at y 4.0.
  if (!std::isnan(kPlaces[d].y)) at.y = kPlaces[d].y;
}

/// Appends without growing the list for coins long gone: collected and cleared coins leave dead
/// handles behind, which a long run without a reset would otherwise pile up.
void Remember(Makesupway::ObjectList& list, engine::GameObject& object) {
  // Sweeping only when the list is full keeps most appends cheap. With 64 slots of which 40 are
  // dead, 24 entries remain and the append reuses the storage; if every handle is still alive, the
  // list grows as usual. The sweep shifts indices, so positions in such a list must not be
  // remembered.
  if (list.size() == list.capacity()) std::erase_if(list, [](const auto& handle) { return !handle; });
  list.emplace_back(&object);
}

int StoredJetpackLevel() {
  // Without a manager the trail gets the length of level 0.
  return managerdata::manager ? managerdata::manager->GetDataItemFly() : 0;
}

}  // namespace

engine::GameObject& Makesupway::CopyAt(const engine::Prefab& prefab, Vec3 position) {
  return engine::Instantiate(prefab, position, transform().rotation());
}

engine::GameObject* Makesupway::Coin(Vec3 position, ObjectList& into) {
  // Without a coin template nothing is laid and the list stays unchanged; callers that count on
  // one entry per coin must handle the null.
  if (!makeitemcoin) return nullptr;
  engine::GameObject& copy = CopyAt(makeitemcoin, position);
  Remember(into, copy);
  return &copy;
}

void Makesupway::PowerUp(const engine::Prefab& prefab, Vec3 position) {
  if (prefab) CopyAt(prefab, position);
}

engine::Routine Makesupway::Createitem(int value, float tranformz, stylecreatecoin style,
                                       stylecreatecoinposisition styleposison) {
  // The wait comes before the shared tranformcoin is written. From here to the end the row runs
  // without another wait, so rows started in the same step cannot mix their positions. A wait
  // inside the loops below would break that.
  co_await engine::NextFrame();
  tranformcoin.z = tranformz;
  PlaceRowStart(tranformcoin, styleposison);
  switch (style) {
    case Shape::line:
      for (int i = 0; i < value; ++i) {
        Coin(tranformcoin, ManagerAllcoin);
        tranformcoin.z += 2;
      }
      break;
    case Shape::backtolef:
    case Shape::backtoright: {
      // Three coins cover two sideways steps, 2.5 units in all: starting at x 0, a row to the left
      // stands at 0, -1.25 and -2.5.
      const float sideways = style == Shape::backtolef ? -1.25f : 1.25f;
      // The requested count is ignored for diagonals.
      for (int i = 0; i < 3; ++i) {
        Coin(tranformcoin, ManagerAllcoin);
        tranformcoin.z += 2;
        tranformcoin.x += sideways;
      }
      break;
    }
    case Shape::up: {
      // For 8 coins top is 5: coins 1 to 4 climb and coins 5 to 8 descend. From y 0.5 they stand
      // at 0.5, 1.5, 2.5, 3.5, 3.5, 2.5, 1.5 and 0.5, with 7 * 1.6 = 11.2 units of z between the
      // first and the last.
      const int top = (value + 2) / 2;  // ceil((value + 1) / 2)
      for (int k = 1; k <= value; ++k) {
        if (k < top) {
          Coin(tranformcoin, ManagerAllcoin);
          tranformcoin.z += 1.6f;
          tranformcoin.y += 1.0f;
        } else {
          // Lowering before placing, the reverse of the climb, undoes the step taken after the
          // last rising coin, so the two top coins share one height.
          tranformcoin.y -= 1.0f;
          Coin(tranformcoin, ManagerAllcoin);
          tranformcoin.z += 1.6f;
        }
      }
      break;
    }
  }
}

// Position and copy are settled before the only wait, so drops started together do not disturb
// each other through the shared tranformitem.
engine::Routine Makesupway::createallitem(float transformz, createitemposition stylecreate) {
  tranformitem.z = transformz;
  PlaceDrop(tranformitem, stylecreate);
  const engine::Prefab* kinds[] = {&makeitemx2coin,  &makeitemnhay, &makeitemhutcoin, &makeitembay,
                                   &makeitembaylong, &makeitemkey,  &makeitembox,     &makeitemvan};
  // Sixteen outcomes for eight kinds: 0 to 7 pick a template and 8 to 15 leave the drop empty. A
  // kind whose template is not set also lays nothing. Adding a kind to the list raises the chance
  // of a drop unless this range grows with it.
  const int r = engine::Random::Range(0, 15);
  if (r < static_cast<int>(std::size(kinds)) && *kinds[r]) {
    Remember(ManagerAllitem, CopyAt(*kinds[r], tranformitem));
  }
  // A function body needs at least one co_await or co_return to be a coroutine, and this is the
  // only one here.
  co_await engine::NextFrame();
}

engine::Routine Makesupway::Createcoinformap(int map, float tranormzz) {
  for (const Step& step : CoinLayout(map)) {
    for (const Action& action : step) {
      if (action.count > 0) {
        // Rows and drops are started, not awaited, so the actions of one step run side by side and
        // the layout's pace comes from the wait below alone. With the default 0.2 s, the six steps
        // of layout 1 take about 1.2 s.
        StartRoutine(Createitem(action.count, tranormzz + action.dz, action.shape, action.start));
      } else {
        StartRoutine(createallitem(tranormzz + action.dz, action.drop));
      }
    }
    co_await engine::WaitForSeconds(timedelay);
  }
}

engine::Routine Makesupway::CreaTeCoinInmap5() {
  // A call that arrives while the gate is shut is dropped, not queued.
  if (!ismakecoin) co_return;
  ismakecoin = false;
  // Read once, so all three rows stay aligned even if the block is moved during the waits. Without
  // the block the rows are measured from z 0.
  const float base = Map4 ? Map4->transform().position().z : 0;
  const float starts[] = {30, 48, 60};
  for (int i = 0; i < 3; ++i) {
    // Three coins 2 units apart from each start: 30 to 34, 48 to 52 and 60 to 64 units into the
    // block.
    StartRoutine(Createitem(3, base + starts[i], Shape::line, RowStart::bettwen));
    if (i < 2) co_await engine::WaitForSeconds(timedelay);
  }
  co_await engine::WaitForSeconds(10);
  ismakecoin = true;
}

engine::Routine Makesupway::CreateCoinWenDie(float ztranform) {
  struct Lay {
    int count;
    Shape shape;
    RowStart start;
  };
  static const std::vector<Lay> kRows[] = {
      {{5, kLine, kR}, {5, kLine, kM}, {5, kLine, kL}},
      {{5, kLine, kR}, {5, kLine, kL}},
      {{5, kLine, kM}, {5, kLine, kL}},
      {{5, kLine, kM}, {5, kLine, kR}},
      {{8, kArc, kM}, {8, kLine, kR}},
      {{8, kArc, kM}, {8, kArc, kL}, {8, kArc, kR}},
  };
  // The bounds are the first and last index of the six alternatives above; both change with the
  // table.
  const std::vector<Lay>& rows = kRows[engine::Random::Range(0, 5)];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // No wait before the first row, so coins appear as soon as possible after the reset.
    if (i > 0) co_await engine::WaitForSeconds(timedelay);
    StartRoutine(Createitem(rows[i].count, ztranform, rows[i].shape, rows[i].start));
  }
}

// Drops one power-up in each sky lane at the spot where the trail's stepping left that lane, so it
// belongs after the last coin. Index r picks one of four rows and must be 0 to 3, as nothing
// checks it here.
void Makesupway::SkyPowerUps(int r, bool longTrail) {
  // Middle, left and right sky lane.
  const engine::Prefab* kShort[4][3] = {{&makeitemhutcoin, &makeitembaylong, &makeitemx2coin},
                                        {&makeitembaylong, &makeitemx2coin, &makeitemvan},
                                        {&makeitemx2coin, &makeitemvan, &makeitembox},
                                        {&makeitemvan, &makeitembox, &makeitemkey}};
  // These tables hold addresses of this object's own templates, so they are built on every call;
  // static ones would keep pointing at the first generator's members.
  const engine::Prefab* kLong[4][3] = {{&makeitemhutcoin, &makeitemx2coin, &makeitemx2coin},
                                       {&makeitembox, &makeitemx2coin, &makeitemvan},
                                       {&makeitemx2coin, &makeitemvan, &makeitembox},
                                       {&makeitemvan, &makeitembox, &makeitemkey}};
  const auto& row = longTrail ? kLong[r] : kShort[r];
  PowerUp(*row[0], tranformiteflybt);
  PowerUp(*row[1], tranformiteflyl);
  PowerUp(*row[2], tranformiteflyr);
}

engine::Routine Makesupway::creacoinforitemfly(float tranformzst) {
  constexpr float kSky = 14.5f;
  tranformiteflybt = {yard::kMiddleLane, kSky, tranformzst};
  tranformiteflyl = {yard::kLeftLane, kSky, tranformzst};
  tranformiteflyr = {yard::kRightLane, kSky, tranformzst};
  ObjectList trail;
  // 19 coin rows of 3 lanes. The twentieth pass lays power-ups instead, 38 units after the start,
  // where the next coin row would have been.
  trail.reserve(57);
  co_await engine::WaitForSeconds(0.005f);
  for (int pass = 0; pass < 20; ++pass) {
    if (pass < 19) {
      for (Vec3* lane : {&tranformiteflybt, &tranformiteflyl, &tranformiteflyr}) {
        Coin(*lane, trail);
        lane->z += 2;
      }
    } else {
      SkyPowerUps(engine::Random::Range(0, 3), false);
    }
    co_await engine::WaitForSeconds(0.005f);
  }
  // The last row ends the flight; the middle coin's tall volume reaches down to the track, so that
  // the runner passes through it at whatever height it flies.
  const std::size_t last = trail.size() >= 3 ? trail.size() - 3 : 0;
  // Each pass adds middle, left, right, so of 57 entries the last three are 54 (middle), 55 and
  // 56. Without a coin template the trail is empty and this loop, like the volume below, is
  // skipped.
  for (std::size_t i = last; i < trail.size(); ++i) {
    // A coin may have been destroyed during the waits, so each handle is tested before use.
    if (trail[i]) trail[i]->name = "coinend";
  }
  if (last < trail.size() && trail[last]) {
    auto& volume = trail[last]->AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    // In the coin's local space the box spans y -256.5 to 16.5 (-120 plus or minus 136.5) and z
    // 0.467 to 4.467, so it begins just past the coin.
    volume.SetCenter({-0.177f, -120, 2.467f});
    volume.SetSize({18, 273, 4});
  }
  // The trail stays in its own list until now because Remember may sweep out dead handles, which
  // would shift the index of the last row.
  for (const auto& coin : trail) {
    if (coin) Remember(ManagerAllcoin, *coin);
  }
}

engine::Routine Makesupway::createcoinforitemflylong(float tranformzst) {
  if (!AlowlcreatecoinforFly) co_return;
  // The three lane positions are members and are advanced across waits, so a second long trail
  // running at the same time would push this one's coins forward.
  AlowlcreatecoinforFly = false;
  constexpr float kSky = 14.5f;
  // A negative stored level would ask for fewer than no coins: it lays the level-0 trail instead.
  const int count = 45 * std::max(0, StoredJetpackLevel()) + 150;
  tranformiteflybt = {yard::kMiddleLane, kSky, tranformzst};
  tranformiteflyl = {yard::kLeftLane, kSky, tranformzst};
  tranformiteflyr = {yard::kRightLane, kSky, tranformzst};
  Vec3* lanes[] = {&tranformiteflyl, &tranformiteflybt, &tranformiteflyr};
  // Index into lanes, where 0 is left, 1 middle and 2 right. The same index is used on
  // yard::kLanes below, so both must keep one order.
  int current = 1;
  ObjectList trail;
  // One coin per step: level 2 gives 45 * 2 + 150 = 240 coins over 480 units.
  trail.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const bool switching = i > 0 && i % 10 == 0;
    const int from = current;
    // The draw may return the current lane; the stretch then simply runs on and nothing is bent.
    if (switching) current = engine::Random::Range(0, 2);
    engine::GameObject* placed = Coin(*lanes[current], trail);
    if (!placed) trail.emplace_back(nullptr);  // keeps indices in step with i
    if (switching && from != current) {
      // Bend the end of the previous stretch towards the new lane.
      const float fromX = yard::kLanes[from];
      const float toX = yard::kLanes[current];
      const auto setX = [&trail](int index, float x) {
        if (index < 0) return;
        if (engine::GameObject* coin = trail[static_cast<std::size_t>(index)].get()) {
          Vec3 p = coin->transform().position();
          p.x = x;
          coin->transform().SetPosition(p);
        }
      };
      if (std::abs(toX - fromX) < 3) {
        // Neighbouring lanes are 2.5 apart, so one coin halfway is enough: going from the middle
        // lane to the right, the previous coin moves to x 1.25.
        setX(i - 1, (fromX + toX) / 2);
      } else {
        const float step = (toX - fromX) / 4;  // ±1.25: three coins across the middle lane
        // From left to right the step is 1.25, so the coins before the switch move to 1.25, 0 and
        // -1.25, counted backwards from the newest. Collected coins are skipped by setX.
        setX(i - 1, toX - step);
        setX(i - 2, toX - 2 * step);
        setX(i - 3, toX - 3 * step);
      }
    }
    // Every lane advances although only one received a coin, so a switch leaves no gap or overlap
    // in z and the closing power-ups stand side by side.
    for (Vec3* lane : lanes)
      lane->z += 2;
    if (i + 1 == count) SkyPowerUps(engine::Random::Range(0, 3), true);
    co_await engine::WaitForSeconds(0.01f);
  }
  // Null when the last coin was never made or is already gone; the end volume is then left out.
  engine::GameObject* last = trail.empty() ? nullptr : trail.back().get();
  if (last) {
    last->name = "coinendtem2";
    auto& volume = last->AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetCenter({-0.389f, -100, 9.8f});
    volume.SetSize({20, 307, 20.1f});
    if (auto* sphere = last->GetComponent<engine::SphereCollider>()) sphere->SetCenter({0, 0, 4.4f});
  }
  // Assigned even when null, so that the handle does not keep naming the end of an earlier trail.
  coinend = last;
  for (const auto& coin : trail) {
    if (coin) Remember(ManagerAllcoin, *coin);
  }
  AlowlcreatecoinforFly = true;
}

}  // namespace game
