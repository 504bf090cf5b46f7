#pragma once
#include <memory>
#include <string>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AnimatorController;

class CapsuleCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Soundmanager;

/// The runner: the component on the player's root object of the play scene. It owns the run state
/// every other subsystem reads (the statics below), moves forward every physics step, changes lane,
/// jumps and rolls. Lane changes are physical: a sideways velocity on the body, a watcher that stops
/// it after one lane width and a snap onto the nearest lane centre (x = -2.5, 0, +2.5).
class Playermuving : public engine::Behaviour {
 public:
  /// Run speed in forward units per second of scaled time.
  static float speedmuving;
  /// A run is being played; while false nothing of the run moves, scores or takes input.
  static bool isplay;
  /// The single runner; set when it starts.
  static engine::Handle<Playermuving> player;
  /// Runner z at its latest death or hoverboard crash.
  static float gettranformofplayerforitemvantomuving;
  /// Death marker; nothing tests it.
  static bool backnowmuvingship;

  /// One shape of the runner's capsule (along y; height is the total height).
  struct CapsuleShape {
    engine::Vec3 center;
    float radius;
    float height;
  };
  static constexpr CapsuleShape kStandingShape{{0, -0.08f, 0}, 0.46f, 1.77f};
  /// Used while rolling and while the super sneakers are active.
  static constexpr CapsuleShape kLowShape{{0, -0.45f, 0}, 0.46f, 1.0f};

  engine::Handle<engine::Rigidbody> rb;
  /// Companion object that travels forward with the runner every physics step.
  engine::Handle<engine::GameObject> checkdie;
  /// The runner's child "head", whose collider comes back on when a run continues.
  engine::Handle<engine::GameObject> head;
  /// The active character model (a child named after the character).
  engine::Handle<engine::GameObject> playermodol;
  /// The active model's animator; every animation flag of the runner goes here.
  engine::Handle<engine::Animator> animationPlayer;
  /// The character models; the one named like the stored current character is shown.
  std::vector<engine::Handle<engine::GameObject>> Allplayer;
  /// The model's rest position and rotation (Euler degrees), captured when the runner starts.
  engine::Vec3 posisonanimation{0.0f};
  engine::Vec3 rotationanimation{0.0f};
  /// Sideways speed of a lane change, units per second; never 0.
  float mainvectory = 15;
  /// x where the current lane change began.
  float poinstart = 0;
  /// Sideways velocity of the last lane change: +mainvectory or -mainvectory.
  float lastvectoryx = 0;
  /// Direction of the current lane change: 1 towards +x, 0 towards -x.
  int stylemuving = 0;
  /// Sideways distance covered in the current lane change.
  float distince = 0;
  /// A jump is allowed (the runner stands on something).
  bool alowjupm = false;
  /// Set when a flight ends: the outer lanes' edges hold until the runner next lands below y 5.
  bool delayleftright = false;
  /// The runner hit the side of a train or barrier during a lane change.
  bool touchtheship = false;
  /// A flight pickup may start a flight.
  bool allowcall = false;
  /// The hoverboard may absorb a crash.
  bool alowcallvan = true;
  /// The runner's rotation (Euler degrees) when a hoverboard was mounted.
  engine::Vec3 gocquay{0.0f};
  /// Score start: the z from which the score counts.
  float savethetranformcheckformuvingvoin = 0;
  /// Base height of the sneakers jump cap.
  float tranformlimzcheckjump = 0;
  /// Monster-level finale: glide to finalPosition.
  bool isMoveEnd = false;
  engine::Handle<engine::Transform> finalPosition;
  /// Monster-level finale: the thrown object in each character's hand, and its template.
  std::vector<engine::Handle<engine::GameObject>> throwObjectHand;
  engine::Prefab throwObject;
  /// The two sneaker models and each character's foot anchors for them.
  engine::Handle<engine::GameObject> giayleft, giayrigh;
  engine::Handle<engine::Transform> tagettranformgiayleft, tagettranformgiayright;
  engine::Handle<engine::Transform> tagettranformgiayleftgirl, tagettranformgiayrightgirl;
  engine::Handle<engine::Transform> tagettranformgiayleftgau, tagettranformgiayrightgau;
  /// Per-character hoverboard holders.
  engine::Handle<engine::GameObject> van, vangirl, vangau;
  /// Parents whose children are the hoverboard designs, and those children.
  engine::Handle<engine::Transform> vantranform, vantranformgau, vantranformgirl, vantranformdown;
  std::vector<engine::Handle<engine::GameObject>> vantranformlist, vantranformlistgau, vantranformlistgirl,
      vantranformdownlist;
  /// Board shown under the runner while it rolls on a hoverboard.
  engine::Handle<engine::GameObject> downvan;
  /// Short jetpack equipment; per-character long jetpack equipment.
  engine::Handle<engine::GameObject> baycao, baycaodai, baycaodai1, baycaodai2;
  /// Per-character coin-magnet models.
  engine::Handle<engine::GameObject> magnet, magnet1, magnet2;
  /// Per-character hand props hidden when a run starts.
  engine::Handle<engine::GameObject> biinhxit, biinhxit1, biinhxit2;
  /// Per-character water-slide effect.
  std::vector<engine::Handle<engine::GameObject>> Slider;
  /// Side-check objects, hidden during flights.
  engine::Handle<engine::GameObject> Rightcheck, LeftCheck;
  /// Pickup flash.
  engine::Handle<engine::GameObject> itemeffct;
  /// Coin-pickup effect created at each collected coin.
  engine::Prefab destroicoin;

  void Start() override;
  /// Forward motion, score and clamps.
  void FixedUpdate() override;
  /// Hits by tag: landings re-allow the jump; "die" and "newdie" kill; train, barrier and bridge sides
  /// ("ship", "shipnotdie", "thanhchan", "cau") make the runner stumble back to the lane it left.
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  /// Pickups and zones by tag: coins, power-ups, keys, boxes, water, falls and the camera's zones.
  void OnTriggerEnter(const engine::Collision& collision) override;
  void OnTriggerStay(const engine::Collision& collision) override;
  void OnTriggerExit(const engine::Collision& collision) override;

  /// Death: the run stops and the lost screen opens. A second call for the same death (two deadly
  /// contacts at once, or the chaser's catch with a hit) records and reports nothing more.
  void enterthedie();
  /// The lost screen confirms the death: the death pose without stopping the body again.
  void Enterdieinfart();
  /// Puts checkdie at the runner.
  void backtodie();
  /// "touchship" for 0.1 s after a side hit.
  engine::Routine delayanimationwentouchtheship();
  /// After a "fall" zone: shows the zone's first child 0.1 s later.
  engine::Routine waitforTrigger(engine::Handle<engine::GameObject> coll);
  /// The water-slide effect of the shown character, on and off.
  void SliderActive();
  void SliderDeActive();
  /// The caught pose: the model turns backwards into the chaser's grip.
  void Inthecatch();
  engine::Routine OntheCasth();
  void OurtCut();
  /// Holds the caught pose while the run stays stopped, up to 1 s.
  engine::Routine DelaytoFixAnimation();
  /// For the scene's animations and controls: the death pose and the run stopped; the hands let go
  /// and the run stopped; the "again" pose.
  void gamelost();
  void Chết_Rồi();
  void fixanimation();

  /// Recomputes the score from the runner's z and the time scale `value`:
  /// (z - score start) * 3 * (value + 0.3)^3, truncated.
  void Getscore(float value);

  /// Lane change towards +x (the player's right); refused at speeds of 10 or less.
  engine::Routine Muvingleft();
  /// Lane change towards -x (the player's left).
  engine::Routine Muvingright();
  /// Stops the lane change after one lane width and snaps onto the lane.
  engine::Routine CheckStop();
  /// Snaps the runner onto the nearest lane centre once its sideways speed is at most 1.
  engine::Routine backtotruposison();
  /// Bounce back towards +x (after a side hit during a change towards -x) to `poinstart`.
  engine::Routine backlastpositionleft();
  /// Bounce back towards -x to `poinstart`.
  engine::Routine backlastpositionright();
  /// Holds the sideways animation flag that `style` names ("amintoright", "amintoleft",
  /// "amintorightvan", "amintoleftvan"); other names do nothing.
  engine::Routine jumptoleftorright(std::string style);

  /// Jumps when standing and not flying; higher with super sneakers.
  void Jump();
  /// Re-applies the take-off until the body rises.
  engine::Routine FixJump();
  /// Caps the sneakers jump at tranformlimzcheckjump + 7.
  engine::Routine delayforjumpdow();
  /// Roll: the low capsule and a push down for 0.5 s.
  engine::Routine Muvingdow();
  /// Sets "roll" for 1 s.
  void Roll();
  engine::Routine RollMain();
  /// "jump" false.
  void runamin();
  /// "jump" true.
  void jupamin();

  /// Mounts a stored hoverboard, if one is owned.
  engine::Routine delayfordestroiitemmain();
  /// Takes one stored hoverboard and rides it.
  void setalowvan();
  /// Shows or hides the three hoverboard holders.
  void SetVan(bool value);
  /// Shows the model of the stored current character, hides the others and takes its animator.
  void setTranformitem();

  /// Power-ups switched on by their pickups; the timer bars of the run display end them.
  void GetGiay();
  void GetIkmagnet();
  /// The pickup flash for 0.6 s.
  engine::Routine EffectWenHavaeItem();
  /// Ends the timed power-up `nameitem` ("van", "giay", "x2coin", "hutcoin") and clears the animation
  /// flag `nameitemanimation`.
  void stopanimationitem(std::string nameitemanimation, std::string nameitem);
  /// A deadly or side hit on a hoverboard: the board is lost instead of the run.
  engine::Routine checkhaveitemvan();
  /// The short and the long jetpack flights.
  engine::Routine delaydestroiitem();
  engine::Routine delaydestroiitemlong();
  /// Takes every power-up model off the runner.
  void ExitAllItem();
  /// Shows or hides the long jetpack on every character.
  void SetFLyLong(bool style);
  /// Lists the hoverboard designs under each holder and shows the stored one.
  void loaddatavan();

  // The run's life cycle, step by step as the run display, the camera rig and the track drive it.
  /// The opening turn as the run begins: the model faces the camera's start point, then runs.
  void muvingtomodelonthestart();
  /// Start of play: the runner stands on the middle lane, the model faces the run.
  void intheplaysceenmain();
  /// Each step of the resume countdown: everything holds still.
  void PauseGame();
  /// The countdown's end: the run goes on at 15, or 28 in a long jetpack flight.
  void ExitPause();
  /// A continue after a death: the runner is revived where it died, 4 units up; the score goes on.
  void playnowthehere();
  /// The reset after giving up: the runner in place, the score counting from there 0.5 s later.
  engine::Routine playagain(int vlalue);
  /// The in-place restart's pose.
  void clicontheplayagainseleckey();
  /// The buy menu opens over the runner, which stops moving its limbs.
  void OpenMenu3D();
  /// Back from the buy menu: the runner starts again, taking a character or board bought there.
  void loadinganimation();
  /// The model faces the run again.
  void playagainanimation();
  /// The animator the runner's model plays in a monster level's finale.
  std::shared_ptr<const engine::AnimatorController> endAnimator;

  /// A monster level's end point was reached.
  void MonsterEndFunction();

  /// End of the short jetpack flight (its trail's last coin, "coinend", was reached).
  engine::Routine exitdelaydestroiitem();
  /// End of the long jetpack flight (its trail's last coin, "coinendtem2", was reached, or its bar ran out).
  engine::Routine exitdelaydestroiitemlong();
  /// The thrown object of a monster level hit the monster.
  void EndMonsterLevel();

 private:
  /// Weightless without gravity for a flight, or back to normal.
  void SetBodyFloating(bool floating);
  void SetCollidersEnabled(bool enabled);
  /// A flight ends a hoverboard ride.
  void EndRide();
  /// The runner on the middle lane at its start height, the model under it facing the run.
  void PutOnTheMiddleLane();
  /// Where the model in use stands in Allplayer, or -1.
  int CharacterIndex() const;

  engine::Routine delayFixposition();

  engine::Routine WaitForThrow();
  void ThrowObject();
  engine::Routine EndWait();
  engine::Routine LaneChange(int direction);

  /// What a hit of tag `tag` does (the landing flags are the caller's).
  void Hit(const std::string& tag);
  /// Tells the chaser of a stumble (or a hit that is to let it catch the runner).
  void CallChaser();
  void ShakeCamera();

  /// Takes a pickup once: false when it is gone already (two of the runner's colliders report the
  /// same pickup in one step).
  bool Collect(const engine::Collision& collision);
  void PickUp(const engine::Collision& collision);
  /// The model's animator flag.
  void SetAnimationTrigger(const char* name);
  /// One of the sound player's sounds, when there is a sound player.
  static void PlaySound(void (Soundmanager::*play)());
  void SetGravity(bool on);
  void SetAnimationFlag(const char* name, bool value);
  void GiveShape(const CapsuleShape& shape);
  /// Rising as fast as a take-off. The physics step reports the contacts its bodies had before they
  /// moved, so the step that lifts the runner off the ground still reports that ground: such a
  /// contact is no landing, and must neither allow a jump in the air nor end the jump animation.
  bool TakingOff() const;
  /// The tag of the hit being handled, recorded as the cause of a death it brings.
  std::string hitTag_;

  engine::Vec3 velocity() const;
  void SetVelocity(engine::Vec3 velocity);
};

}  // namespace game
