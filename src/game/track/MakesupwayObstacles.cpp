// The obstacle catalogue and the group layouts that build every obstacle group once, at scene start.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/track/Makesupway.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"

namespace game {

namespace {

/// One catalogue request of a layout row: the obstacle kind's name and its lane (a stylecreate).
struct Request {
  const char* name;
  // Kept as a plain int to keep the tables short; emtylayout casts it back to stylecreate.
  int style;
};

constexpr const char* kSmall = "makeembars_smore";
constexpr const char* kBig = "makeembars_big";
constexpr const char* kHigh = "makeembars_biger";
constexpr const char* kTrain = "makeemtyshipdiemuving";
constexpr const char* kBridgeLeft = "makeembridgeleft";
constexpr const char* kBridgeRight = "makeembridgerigh";
// No template belongs to this name: a request only moves the shared obstacle position, which later
// requests can inherit.
constexpr const char* kBridgeMark = "makeembridge";
constexpr const char* kPoles = "powerpoles";

/// Rows 1 to 9 of one group layout, 8 units apart; requests in a row run left to right.
using Layout = std::array<std::vector<Request>, 9>;

// Returns a reference to static data because emtylayout holds on to it across the waits between
// rows.
const Layout& LayoutOf(int layout) {
  static const Layout kEmpty{};
  static const Layout k1{
      {{}, {{kBig, 2}}, {}, {{kBig, 0}, {kSmall, 2}, {kBig, 1}}, {}, {{kBig, 0}}, {}, {}, {}}};
  static const Layout k2{
      {{}, {}, {{kBig, 1}}, {}, {{kBig, 1}}, {}, {{kTrain, 1}, {kTrain, 1}}, {}, {{kTrain, 1}, {kTrain, 1}}}};
  static const Layout k3{{{{kBig, 0}, {kBig, 2}}, {}, {{kHigh, 2}}, {}, {}, {}, {}, {}, {}}};
  static const Layout k5{{{{kBig, 0}},
                          {{kHigh, 2}},
                          {},
                          {{kBig, 0}, {kBig, 1}, {kBig, 2}},
                          {{kHigh, 0}, {kSmall, 2}},
                          {},
                          {},
                          {{kHigh, 0}, {kSmall, 2}},
                          {}}};
  static const Layout k7{{{{kSmall, 1}},
                          {{kBridgeMark, 1}},
                          {},
                          {{kPoles, 0}, {kPoles, 2}},
                          {},
                          {},
                          {},
                          {{kTrain, 0}},
                          {{kTrain, 1}}}};
  static const Layout k8{
      {{{kSmall, 1}}, {{kPoles, 0}, {kPoles, 2}}, {}, {}, {}, {}, {{kBridgeRight, 1}}, {}, {}}};
  static const Layout k9{
      {{{kSmall, 1}, {kPoles, 2}}, {}, {{kHigh, 1}}, {}, {}, {}, {{kBridgeLeft, 1}}, {}, {}}};
  static const Layout k10{{{{kSmall, 1}, {kSmall, 0}},
                           {},
                           {{kHigh, 1}},
                           {},
                           {{kPoles, 0}, {kPoles, 2}},
                           {},
                           {{kSmall, 1}},
                           {{kBridgeMark, 1}},
                           {}}};
  static const Layout k11{{{{kSmall, 1}, {kSmall, 2}, {kSmall, 0}},
                           {{kBig, 1}, {kBig, 0}},
                           {{kHigh, 2}, {kHigh, 0}},
                           {{kHigh, 2}, {kHigh, 0}},
                           {{kBig, 1}, {kHigh, 0}},
                           {},
                           {{kSmall, 2}},
                           {{kHigh, 1}},
                           {}}};
  static const Layout k12{{{{kSmall, 1}},
                           {},
                           {{kPoles, 0}},
                           {{kPoles, 2}},
                           {{kSmall, 1}, {kHigh, 0}},
                           {{kHigh, 0}},
                           {},
                           {{kPoles, 1}},
                           {}}};
  static const Layout k13{{{{kSmall, 1}, {kHigh, 2}}, {}, {}, {}, {}, {}, {}, {}, {}}};
  static const Layout k14{{{},
                           {},
                           {},
                           {},
                           {{kTrain, 1}},
                           {{kTrain, 1}, {kBig, 0}, {kHigh, 2}},
                           {{kPoles, 0}, {kHigh, 1}, {kPoles, 2}},
                           {},
                           {}}};
  static const Layout k15{{{}, {{kHigh, 0}}, {}, {}, {}, {}, {}, {}, {}}};
  static const Layout k17{{{}, {}, {}, {{kSmall, 1}}, {}, {}, {}, {}, {}}};
  switch (layout) {
    case 1:
      return k1;
    case 2:
      return k2;
    case 3:
      return k3;
    case 5:
      return k5;
    case 7:
      return k7;
    case 8:
      return k8;
    case 9:
      return k9;
    case 10:
      return k10;
    case 11:
      return k11;
    case 12:
      return k12;
    case 13:
      return k13;
    case 14:
      return k14;
    case 15:
      return k15;
    case 17:
      return k17;
    default:
      return kEmpty;  // 4 and 6 lay nothing
  }
}

/// The layout that follows `layout` in the chain that builds every group; 0 ends the chain.
int NextInChain(int layout) {
  // The chain must be entered at 4 to run through all sixteen layouts; entering later builds only
  // the remainder. A number that is not listed, such as 16, ends it like the last entry does. The
  // order also matters for heights, since a train takes over what the preceding request left.
  static constexpr int kChain[] = {4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
  const auto* at = std::find(std::begin(kChain), std::end(kChain), layout);
  if (at == std::end(kChain) || at + 1 == std::end(kChain)) return 0;
  return *(at + 1);
}

int StoredLevel() {
  return engine::SettingsStore::Current().GetInt(storedkey::Level, 0);
}

/// The template at `index` of `templates`, kept inside the array: a stored level beyond the small
/// barriers, or a negative one, must still place a barrier rather than read past the array.
const engine::Prefab* Clamped(const std::vector<engine::Prefab>& templates, int index, const char* what) {
  // With no templates there is nothing to clamp to; the null makes createemty place nothing.
  if (templates.empty()) return nullptr;
  const int last = static_cast<int>(templates.size()) - 1;
  if (index < 0 || index > last) {
    // With 4 templates and index 6, last is 3: the mismatch is logged and template 3 is used.
    engine::Log::Write(std::string("Makesupway: no ") + what + " template " + std::to_string(index) +
                       "; using " + std::to_string(std::clamp(index, 0, last)));
  }
  return &templates[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace

// Accepts exactly one spelling per group: "mapemty7" gives mapemty[6], while "mapemty07",
// "mapemty21" and "mapemty7x" give null.
Makesupway::ObjectList* Makesupway::GroupNamed(std::string_view namemap) {
  constexpr std::string_view kPrefix = "mapemty";
  if (!namemap.starts_with(kPrefix)) return nullptr;
  const std::string_view digits = namemap.substr(kPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops quietly at the first character that is not a digit, so the end pointer is
  // compared too. An empty number is reported through the error code, and a minus sign is caught
  // by the range check below.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0')) return nullptr;
  if (number < 1 || number > static_cast<int>(mapemty.size())) return nullptr;
  return &mapemty[static_cast<std::size_t>(number - 1)];
}

// Each branch first updates the shared position and then perhaps picks a template. The position
// survives even when nothing is created, so the order of requests affects the height of later
// trains.
void Makesupway::createemty(std::string_view name, stylecreate style, std::string_view namemap) {
  ObjectList* group = GroupNamed(namemap);
  const int lane = static_cast<int>(style);
  const bool inLane = lane >= 0 && lane <= 2;
  // A lane outside 0 to 2 keeps the x of the previous request.
  const float laneX = inLane ? yard::kLanes[lane] : locationemty.x;
  const engine::Prefab* chosen = nullptr;

  if (name == kSmall) {
    locationemty.x = laneX;
    locationemty.y = 0.5f;
    // The stored level serves directly as the index, so the order of the templates is the order of
    // levels.
    chosen = Clamped(makeembars_smore, StoredLevel(), "small barrier");
  } else if (name == kBig) {
    locationemty.x = laneX;
    locationemty.y = 1.4f;
    // Below level 3 the first big barrier is held back; with only one there is no other to take.
    const int count = static_cast<int>(makeembars_big.size());
    // With 4 templates, level 1 draws from 1 to 3 and level 3 from 0 to 3. A single template is
    // used at every level.
    const int lowest = StoredLevel() < 3 && count > 1 ? 1 : 0;
    if (count > 0) chosen = Clamped(makeembars_big, engine::Random::Range(lowest, count - 1), "big barrier");
  } else if (name == kHigh) {
    locationemty.x = laneX;
    locationemty.y = 2.0f;
    chosen = &makeembars_biger;
  } else if (name == kTrain) {
    // Keeps the height the previous request left.
    locationemty.x = laneX;
    // In layout 14 the first request is a train; in the chain it follows the high barrier that
    // ends layout 13's requests, so it stands at y 2.0.
    chosen = &makeemtyshipdiemuving;
  } else if (name == kBridgeLeft || name == kBridgeRight || name == kBridgeMark) {
    if (inLane) {
      // Bridges stand at x 0 whatever their lane; the lane only selects the height, 2.4 for the
      // middle and 6.0 for the sides.
      locationemty.x = 0;
      locationemty.y = lane == 1 ? 2.4f : 6.0f;
    }
    if (name == kBridgeLeft) chosen = &makeembridgeleft;
    if (name == kBridgeRight) chosen = &makeembridgerigh;
  } else if (name == kPoles) {
    // Only the position changes here, as no template is chosen. Lanes 1 and 2 both give x 1.25.
    if (inLane) locationemty.x = lane == 0 ? -1.25f : 1.25f;
    locationemty.y = 2.0f;
  }
  // Covers both a kind that picked no template and a picked template that is not set.
  if (!chosen || !*chosen) return;
  engine::GameObject& copy = CopyAt(*chosen, locationemty);
  // Without a matching group the object still exists, but no list here keeps a handle to it.
  if (group) group->emplace_back(&copy);
}

// Lays its rows one wait apart, then hands over to the next layout, so a chain entered at 4 needs
// at least 16 * 9 = 144 waits. Layouts run strictly one after another because they share
// locationemty; two at once would overwrite each other's z during the waits.
engine::Routine Makesupway::emtylayout(int layout, float tranformz) {
  const std::string namemap = "mapemty" + std::to_string(layout);
  const Layout& rows = LayoutOf(layout);
  for (int i = 1; i <= 9; ++i) {
    locationemty.z = tranformz + 8.0f * static_cast<float>(i);
    if (delayy > 0) {
      co_await engine::WaitForSeconds(delayy);
    } else {
      co_await engine::NextFrame();
    }
    // Requests are served in table order, which a train depends on for its height.
    for (const Request& request : rows[static_cast<std::size_t>(i - 1)]) {
      createemty(request.name, static_cast<stylecreate>(request.style), namemap);
    }
  }
  // 17 is the last link of the chain, so by now the other layouts have filled their groups and
  // each object is registered once.
  if (layout == 17) {
    for (int group = 1; group <= 16; ++group)
      Addallitem(mapemty[static_cast<std::size_t>(group - 1)]);
  }
  // The follower is placed from the track front as it stands at this moment, not from this
  // layout's own start. With location.z at 700 it gets 200, and its rows stand at 208 to 272.
  if (const int next = NextInChain(layout)) StartRoutine(emtylayout(next, location.z - 500));
}

}  // namespace game
