#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The track generator: keeps an endless yard in front of the runner with a fixed pool of track blocks
/// and obstacle groups, moved, shown and hidden, never re-created during a run. Every 80 units it moves
/// the next block of an 8-block cycle to the front and places a randomly drawn obstacle group ahead of
/// the runner with the coin layout of the same number. It also lays the coins and power-ups (which are
/// the only things created and destroyed during a run) and the sky coin trails of the jetpacks.
///
/// Positions are world positions; the runner runs towards +z.
class Makesupway : public engine::Behaviour {
 public:
  using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

  /// The single generator; set before its first frame.
  static engine::Handle<Makesupway> makemap;
  /// This run is the first (tutorial) run: the stored "hd" key was absent when the scene started.
  static bool isnewgame;
  /// z of the next trigger line of the block cycle.
  static float checkshowx;
  /// Factor on a placed group's forward move.
  static float backtobehigh;

  /// Lane of an obstacle request.
  enum class stylecreate { left = 0, betten = 1, righ = 2 };
  /// Shape of a coin row.
  enum class stylecreatecoin { line = 0, backtolef = 1, backtoright = 2, up = 3 };
  /// Start of a coin row: lanes at y 0.5, lanes at y 3.6, or where the last row left off (foritemfle).
  enum class stylecreatecoinposisition {
    left = 0,
    bettwen = 1,
    right = 2,
    leftup = 3,
    betwenup = 4,
    rightup = 5,
    foritemfle = 6
  };
  /// Where a power-up is dropped; the "jump" positions keep the last drop's height.
  enum class createitemposition {
    lef = 0,
    righ = 1,
    betten = 2,
    lefup = 3,
    righup = 4,
    bettenup = 5,
    jumpleft = 6,
    jupmrifht = 7,
    jumpbetten = 8,
    jumpupleft = 9,
    jumpupright = 10,
    jumpupbetten = 11
  };

  // Track blocks, each 80 units long with its pivot at its start. The cycle lays Map1, Map2, the three
  // two-piece lists, Map6hamcho, Map5 and Map4 (the block without obstacle groups).
  engine::Handle<engine::GameObject> Map1, Map2, Map4, Map5, Map6hamcho;
  /// Filled by the start build, each with two 40-unit copies of makesupwaymap3.
  ObjectList map2, map21, map22;
  /// The tutorial scenery: shown in a tutorial run, hidden at every reset.
  engine::Handle<engine::GameObject> MapHowToPlay;
  /// The start build creates pieces only while this object exists.
  engine::Handle<engine::GameObject> makesupway;
  engine::Prefab makesupwaymap1, makesupwaymap2, makesupwaymap3;
  /// The template of the current start-build step.
  engine::Prefab bettwen;
  /// Its z is the front of the track, where the next block goes.
  engine::Vec3 location{0.0f};
  /// z at the beginning of the current start-build step.
  float addlocation = 0;
  /// Which block of the cycle (0 to 7) comes next.
  int valueofmap = 0;
  /// The runner's z as read in the last physics step.
  float checkshow = 0;

  /// The obstacle groups "mapemty1" to "mapemty20": mapemty[N - 1] is group N. Groups 1 to 13 can be
  /// drawn at the start, 1 to 15 during the run.
  std::array<ObjectList, 20> mapemty;
  /// The objects of groups 1 to 16, hidden and pushed back together at the resets.
  ObjectList allemty;
  /// The index last drawn for a group; the next draw never repeats it.
  int lasrandum = 0;
  /// Placement gate: closed by a placement, re-opened 0.5 s later.
  bool call = true;
  /// Defers placements until the next clean-up.
  bool Dontrandum = false;
  /// Distances used to put the two start groups.
  float distinct = 0;
  float distinctplayer = 30;
  /// Forward distance of the group being placed.
  float DistanceTranslate = 0;
  /// z offset applied to every group object when the track is reset.
  float muving = -300;
  /// Re-entry guard of the hoverboard and continue reset.
  bool alowback = true;
  /// Gate of the give-up reset.
  bool callback = true;

  // Obstacle catalogue.
  /// The current obstacle position. Rows set its z; the catalogue sets x and y per kind and keeps
  /// them from one request to the next (a moving train takes its height from the request before it).
  engine::Vec3 locationemty{0.0f};
  /// Wait between two rows of a group layout, in seconds (0: one frame).
  float delayy = 0;
  /// Small barriers by stored level; big barriers drawn at random.
  std::vector<engine::Prefab> makeembars_smore, makeembars_big;
  engine::Prefab makeembars_biger, makeemtyshipdiemuving, makeembridgeleft, makeembridgerigh;

  // Coins and power-ups.
  engine::Prefab makeitemcoin, makeitemhutcoin, makeitembay, makeitembaylong, makeitemnhay, makeitemx2coin,
      makeitemvan, makeitembox, makeitemkey;
  /// Position of the next coin of a row, and of the next power-up drop.
  engine::Vec3 tranformcoin{0.0f};
  engine::Vec3 tranformitem{0.0f};
  /// The three sky lanes of a jetpack trail.
  engine::Vec3 tranformiteflybt{0.0f}, tranformiteflyl{0.0f}, tranformiteflyr{0.0f};
  /// Wait between two steps of a coin layout, in seconds.
  float timedelay = 0.2f;
  /// Every coin and every dropped power-up laid out, for the resets to destroy.
  ObjectList ManagerAllcoin, ManagerAllitem;
  /// Objects hidden at a reset (nothing fills it but the scene).
  ObjectList hidecoin;
  /// The last coin of the current long-jetpack trail.
  engine::Handle<engine::GameObject> coinend;
  /// A long-jetpack trail may start; cleared while one is being laid.
  bool AlowlcreatecoinforFly = true;
  /// The no-obstacle block's coin stretch may start; cleared for 10 s after it starts.
  bool ismakecoin = true;

  void Start() override;
  /// The block cycle's trigger check.
  void FixedUpdate() override;

  /// Places the next obstacle group ahead of the runner, unless a gate refuses.
  void randumtheemty();
  /// Moves one group to the placement point, one object per frame, and starts its coin layout.
  engine::Routine Randummap(ObjectList* list, int mapformake);
  /// Moves group `map` to its start position at once and starts coin layout `value`.
  void RandumMapInThestartGame(ObjectList& map, int value);
  /// Hides every object of every group.
  void Enable();
  /// Registers the objects of `map` for hiding and resets.
  void Addallitem(const ObjectList& map);
  /// Reset after the player gives up.
  engine::Routine MuvingbackAllemtyWendie();
  /// Reset after a hoverboard absorbed a crash (`checkvan` true) or a continue after a death (false).
  engine::Routine MuvingbackAllemtyWenhaveitemVan(bool checkvan);
  /// Clears the coins and power-ups laid out.
  engine::Routine Delaydestroi();
  /// Called when a flight ends; does nothing.
  void Backshipitem() {}

  /// Creates at most one obstacle: `name` picks the kind, `style` the lane, `namemap` the group list
  /// ("mapemty1" to "mapemty20"; an object for another name belongs to no group).
  void createemty(std::string_view name, stylecreate style, std::string_view namemap);
  /// Group layout `layout` (1 to 15, or 17) with its rows at `tranformz` + 8, + 16, ... + 72; when it
  /// ends it starts the next layout of the chain.
  engine::Routine emtylayout(int layout, float tranformz);

  /// One coin row of `value` coins (diagonals always 3) from `tranformz`.
  engine::Routine Createitem(int value, float tranformz, stylecreatecoin style,
                             stylecreatecoinposisition styleposison);
  /// Maybe one power-up: half of all drops are empty.
  engine::Routine createallitem(float transformz, createitemposition stylecreate);
  /// Coin layout `map` (1 to 17) of the group whose first object stands at `tranormzz`.
  engine::Routine Createcoinformap(int map, float tranormzz);
  /// The no-obstacle block's coin stretch.
  engine::Routine CreaTeCoinInmap5();
  /// Coins just ahead of the runner after a reset.
  engine::Routine CreateCoinWenDie(float ztranform);
  /// The short jetpack's sky trail from `tranformzst`.
  engine::Routine creacoinforitemfly(float tranformzst);
  /// The long jetpack's sky trail from `tranformzst`, longer with the stored upgrade level.
  engine::Routine createcoinforitemflylong(float tranformzst);

 private:
  engine::Routine CheckshowGameOject();
  engine::Routine randumallmap();
  engine::Routine whatcallbackmap();
  engine::Routine delaycallback();
  engine::Routine delay();
  /// A block placed by the cycle when it lies more than 80 units behind the runner (always for the
  /// first two blocks); a list block piece by piece.
  void PlaceBlock(engine::GameObject* block, bool always);
  engine::Routine PlaceList(ObjectList* list);
  /// The group list "mapemtyN" names, or null.
  ObjectList* GroupNamed(std::string_view namemap);
  /// Group and coin layout numbers of draw `r` (0 to 14).
  static int GroupOfDraw(int r);
  int DrawGroup(int highest);
  void PushGroupsBack();
  void MoveRunnerPastMap4(float offset);
  engine::GameObject& CopyAt(const engine::Prefab& prefab, engine::Vec3 position);
  engine::GameObject* Coin(engine::Vec3 position, ObjectList& into);
  void PowerUp(const engine::Prefab& prefab, engine::Vec3 position);
  void SkyPowerUps(int r, bool longTrail);
  /// The runner, or null when there is none.
  static engine::Transform* Runner();
};

}  // namespace game
