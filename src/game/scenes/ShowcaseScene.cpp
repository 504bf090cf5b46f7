/*
 * Builds a fixed display scene with the yard, obstacles, coins, power-ups, characters and a small
 * run display. Nothing here runs per frame: the builders place objects and hand the moving parts
 * to a ShowcaseDirector through its handles. The characters come before the director, which needs
 * the runner's animator, and the display comes last, because it fills the director's remaining
 * handles and its button calls back into the director. The runner's board and jetpack are built
 * hidden, and the director shows them when a motion needs them.
 */
#include "game/scenes/ShowcaseScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/RigAnimation.h"
#include "game/content/RunnerAnimator.h"
#include "game/content/Spinner.h"
#include "game/content/UiSprites.h"
#include "game/scenes/ShowcaseDirector.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/YardScenery.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {
using ui::Fill;
using ui::Label;
using ui::Picture;
using ui::UiNode;
using yard::kLanes;
using yard::Place;

void BuildYard(engine::Scene& scene) {
  // One stretch of 80 starting at z -10, so the ground begins behind the camera at z -6.5 and
  // reaches z 70, past the bridge at 46.
  yard::BuildStretch(scene, -10);
}

// The positions are matched to the coins: the train stands under the roof row, and the small
// barrier at z 19 comes just before the jump arc, whose first coin is at 21.6. Move them together.
void BuildObstacles(engine::Scene& scene) {
  Place(scene, "makeemtyshipdiemuving", Props::Train(), ContentMaterials::Plain(), {kLanes[0], 0, 34});
  Place(scene, "makeembars_smore", Props::SmallBarrier(), ContentMaterials::Plain(), {kLanes[1], 0, 19});
  Place(scene, "makeembars_big", Props::BigBarrier(), ContentMaterials::Plain(), {kLanes[2], 0, 16});
  Place(scene, "makeembars_biger", Props::HighBarrier(), ContentMaterials::Plain(), {kLanes[2], 0, 30});
  Place(scene, "makeembridge", Props::Bridge(), ContentMaterials::Plain(), {0, 0, 46});
}

void Coin(engine::Scene& scene, Vec3 at) {
  GameObject& coin = Place(scene, "coin", Props::Coin(), ContentMaterials::Coin(), at);
  coin.tag = "coin";
  coin.AddComponent<Spinner>();
}

// The left row lies at z 14, 16, 18 and 20, and the roof row runs from z 28 to 38 in the same
// lane.
void BuildCoins(engine::Scene& scene) {
  // A row in the left lane up to the train, and a jump arc in the middle lane just past the small
  // barrier (not over it, so that nothing hides the barrier).
  for (int i = 0; i < 4; ++i)
    Coin(scene, {kLanes[0], 0.9f, 14 + 2.0f * static_cast<float>(i)});
  const int arc = 8;
  float y = 0.9f;
  for (int k = 1; k <= arc; ++k) {
    // The arc climbs after placing a coin and falls before placing one, so the top height is used
    // twice. With 8 coins half is 5, and the heights are 0.9, 1.9, 2.9, 3.9, 3.9, 2.9, 1.9, 0.9.
    const int half = (arc + 2) / 2;
    if (k >= half) y -= 1.0f;
    Coin(scene, {kLanes[1], y, 20 + 1.6f * static_cast<float>(k)});
    if (k < half) y += 1.0f;
  }
  // A row on the train's roof.
  for (int i = 0; i < 5; ++i)
    Coin(scene, {kLanes[0], 3.9f, 28 + 2.5f * static_cast<float>(i)});
}

// Places the item and, under it, a coloured disc as a separate object. The disc is not a child of
// the item, so it doesn't roll with it.
void PowerUp(engine::Scene& scene, const char* name, const char* tag, engine::MeshRef mesh,
             engine::Vec4 color, Vec3 at) {
  GameObject& item = Place(scene, name, std::move(mesh), ContentMaterials::Glowing(), at);
  item.tag = tag;
  item.AddComponent<Spinner>().degreesPerSecond = Vec3(0, 0, 50);  // rolls in place, always facing the runner
  MeshBuilder halo;
  halo.Disc(0.65f, 16, engine::Vec4(1));
  // The disc takes the item's x and z but a fixed height, so a higher item such as the long
  // jetpack doesn't lift it.
  Place(scene, "halo", halo.Build(), ContentMaterials::Halo(color), {at.x, 0.42f, at.z});
}

void BuildPowerUps(engine::Scene& scene) {
  // Two rows of four across the track, close to the camera so each reads on a phone.
  PowerUp(scene, "makeitemhutcoin", "namcham", Props::Magnet(), Palette::kMagnetRed, {-3.3f, 1.1f, 5});
  PowerUp(scene, "makeitemnhay", "iteamgiay", Props::Sneakers(), Palette::kSneakerGreen, {-1.1f, 1.1f, 5});
  PowerUp(scene, "makeitemx2coin", "x2coin", Props::DoubleCoins(), Palette::kDoublePurple, {1.1f, 1.1f, 5});
  PowerUp(scene, "makeitembay", "bay", Props::Jetpack(), Palette::kJetOrange, {3.3f, 1.1f, 5});
  PowerUp(scene, "makeitembaylong", "baycao", Props::LongJetpack(), Palette::kRocketRed, {-3.3f, 1.2f, 9});
  PowerUp(scene, "makeitemvan", "van", Props::Hoverboard(), Palette::kBoardCyan, {-1.1f, 1.1f, 9});
  PowerUp(scene, "makeitemkey", "key", Props::Key(), Palette::kKeyBlue, {1.1f, 1.1f, 9});
  PowerUp(scene, "makeitembox", "hopqua", Props::MysteryBox(), Palette::kBoxViolet, {3.3f, 1.1f, 9});
}

/// Gives a rig the runner's animator; it stands idle until "play" is set.
engine::Animator& Animate(CharacterRig& rig) {
  engine::Animator& animator = rig.gameObject().AddComponent<engine::Animator>();
  animator.SetController(RunnerAnimatorController());
  rig.gameObject().AddComponent<RigAnimation>();
  return animator;
}

// Builds the four figures and returns the runner's animator, the only one the director drives. The
// girl and the bear keep standing idle beside the track, and the guard runs from the start.
engine::Animator& BuildCharacters(engine::Scene& scene) {
  CharacterRig& runner = CharacterRig::Build(scene, nullptr, CharacterLook::Boy());
  // The director takes this 0.4 as the runner's ground height and adds the flight lift to it, so
  // the runner peaks at 1.8.
  runner.transform().SetLocalPosition({kLanes[1], 0.4f, 0});
  runner.gameObject().tag = "Player";
  CharacterRig& girl = CharacterRig::Build(scene, nullptr, CharacterLook::Girl());
  girl.transform().SetLocalPosition({-4.3f, 0, 13});
  girl.transform().SetLocalEulerAngles({0, 200, 0});
  CharacterRig& bear = CharacterRig::Build(scene, nullptr, CharacterLook::Bear());
  bear.transform().SetLocalPosition({4.3f, 0, 13});
  bear.transform().SetLocalEulerAngles({0, 160, 0});
  CharacterRig& guard = CharacterRig::Build(scene, nullptr, CharacterLook::Guard());
  guard.transform().SetLocalPosition({-1.7f, 0.4f, -0.6f});
  guard.transform().SetLocalEulerAngles({0, 20, 0});
  Animate(girl);
  Animate(bear);
  // Set once here, since nothing later changes the guard's flags.
  Animate(guard).SetBool("play", true);
  return Animate(runner);
}

void BuildViewAndLight(engine::Scene& scene) {
  yard::BuildDaylight(scene);

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  // The same offset, look-at point and field of view as the play scene's follow camera, which
  // starts from the runner at x 0 and z 0; change both to keep the framing alike.
  cam.transform().SetLocalPosition({0, 5.0f, -6.5f});
  // Must follow the position, because the direction is worked out from where the camera stands.
  cam.transform().LookAt({0, 1.0f, 10});
  engine::Camera& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 62;
  camera.maxHorizontalFieldOfView = 72;
  camera.farClipPlane = 200;
  // Layer 10 gets a much shorter drawing distance than the far plane's 200.
  camera.layerCullDistances[10] = 15;
}

/// A run display over the view, laid out for a 540x960 portrait screen and scaled by the screen's
/// height: coins and score at the top corners, a jetpack timer (bar and dial) and the motion on show
/// below the coins, and a button that moves on to the next motion.
void BuildRunDisplay(engine::Scene& scene, ShowcaseDirector& director) {
  using engine::TextAnchor;
  using engine::Vec2;
  using engine::Vec4;
  const Vec4 panel{0.05f, 0.07f, 0.12f, 0.72f};
  engine::Transform& top = ui::PortraitCanvas(scene).transform();

  // The panels hang from the top corners with offsets pointing inwards. Those on the left are
  // stacked by hand: 14 + 58 high + 12 gap puts the timer at -84, and 84 + 44 + 8 puts the
  // motion's name at -136. A change of one height means moving those below it.
  engine::RectTransform& coins = UiNode(scene, "panelcoin", top, {0, 1}, {14, -14}, {196, 58});
  Picture(coins, panel, UiSprites::Pill());
  Picture(UiNode(scene, "imgcoin", coins.transform(), {0, 0.5f}, {12, 0}, {38, 38}), Palette::kGold,
          UiSprites::Disc());
  engine::Text& coinText = Label(scene, coins, "00000", 34, TextAnchor::MiddleCenter, {24, 0});
  // Shifts the digits to the right, away from the coin picture at the left end of the panel.
  coinText.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {24, 0};
  director.coins = coinText;

  engine::RectTransform& score = UiNode(scene, "distanceText", top, {1, 1}, {-14, -14}, {210, 58});
  Picture(score, panel, UiSprites::Pill());
  director.score = Label(scene, score, "000000", 34, TextAnchor::MiddleCenter);

  // The jetpack's timer: a bar that empties, and a dial beside it that sweeps round.
  engine::RectTransform& timer = UiNode(scene, "panelsliderbay", top, {0, 1}, {14, -84}, {250, 44});
  Picture(timer, panel, UiSprites::Pill());
  engine::RectTransform& dialBack = UiNode(scene, "dial", timer.transform(), {0, 0.5f}, {6, 0}, {34, 34});
  Picture(dialBack, {0.15f, 0.15f, 0.2f, 1}, UiSprites::Disc());
  // At 30 inside a back of 34, the dial leaves a dark rim 2 wide all round.
  engine::Image& dial = Picture(UiNode(scene, "fill", dialBack.transform(), {0.5f, 0.5f}, {0, 0}, {30, 30}),
                                Palette::kJetOrange, UiSprites::Disc());
  // The director only sets a fill amount; the radial method is what turns that into a sweep.
  dial.fillMethod = engine::Image::FillMethod::Radial360;
  director.timerDial = dial;
  engine::RectTransform& bar =
      UiNode(scene, "timeriteambay", timer.transform(), {0, 0.5f}, {50, 0}, {186, 16});
  Picture(bar, {0.15f, 0.15f, 0.2f, 1});
  engine::RectTransform& fill = UiNode(scene, "Fill", bar.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(fill);
  Picture(fill, Palette::kJetOrange);
  engine::Slider& slider = bar.gameObject().AddComponent<engine::Slider>();
  // The bar is for display only, so taps and drags must not change the value that the director
  // writes each frame.
  slider.interactable = false;
  // The slider shows its value by resizing this rectangle, so the bar empties as the value falls.
  slider.fillRect = fill;
  // Starts full, without calling change listeners.
  slider.SetValueWithoutNotify(1);
  director.timer = slider;

  engine::RectTransform& motion = UiNode(scene, "motion", top, {0, 1}, {14, -136}, {250, 36});
  Picture(motion, panel, UiSprites::Pill());
  director.motion = Label(scene, motion, "run", 22, TextAnchor::MiddleCenter);

  engine::RectTransform& next = UiNode(scene, "btnnext", top, {1, 1}, {-14, -84}, {150, 52});
  Picture(next, {0.18f, 0.62f, 0.28f, 1}, UiSprites::Pill());
  Label(scene, next, "NEXT", 28, TextAnchor::MiddleCenter);
  engine::Button& button = next.gameObject().AddComponent<engine::Button>();
  // The listener keeps a handle and not a reference, so a click after the director is gone finds
  // null and does nothing.
  const engine::Handle<ShowcaseDirector> target(director);
  button.onClick.AddListener([target] {
    // From the last motion this passes an index one past the end, which Show() wraps to the first.
    if (ShowcaseDirector* d = target.get()) d->Show(d->step() + 1);
  });
}
}  // namespace

void BuildShowcaseScene(engine::Scene& scene) {
  // Stays in force until the function returns, so it covers the building of the whole scene.
  const engine::Scene::BuildScope scope(scene);
  BuildViewAndLight(scene);
  BuildYard(scene);
  BuildObstacles(scene);
  BuildCoins(scene);
  BuildPowerUps(scene);
  engine::Animator& runner = BuildCharacters(scene);
  ShowcaseDirector& director = scene.CreateObject("showcase").AddComponent<ShowcaseDirector>();
  director.runner = runner;
  // The runner's kit: the board under its feet, the jetpack on its back (it leans with the spine).
  engine::Transform& body = runner.transform();
  GameObject& board = scene.CreateObject("van", &body);
  board.transform().SetLocalPosition({0, 0.12f, 0});
  board.AddComponent<engine::MeshRenderer>(Props::Board(), ContentMaterials::Plain());
  // Hidden until a step with the "van" flag; the first step, "run", has none.
  board.SetActive(false);
  director.board = board;
  // On the spine the pack follows the body's lean. If the rig has no such bone it hangs from the
  // model itself, which keeps it in the scene but without the lean.
  engine::Transform* spine = body.Find("hips/spine");
  GameObject& pack = scene.CreateObject("baycao", spine ? spine : &body);
  pack.transform().SetLocalPosition({0, 0.3f, -0.22f});
  pack.transform().SetLocalScale(engine::Vec3(0.7f));
  pack.AddComponent<engine::MeshRenderer>(Props::Jetpack(), ContentMaterials::Plain());
  pack.SetActive(false);
  director.jetpack = pack;
  BuildRunDisplay(scene, director);
}

}  // namespace game
