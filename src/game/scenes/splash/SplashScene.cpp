/*
 * Builds the splash screen: a camera, a canvas with the drawn elements, and a director object that
 * animates them. The elements do not move by themselves; SplashLook on the director changes them
 * through the handles set at the end. Its clock is an animator with a single state as long as
 * SplashScreen's SceneTime. That animator starts disabled and is handed to SplashScreen.
 */
#include "game/scenes/splash/SplashScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/UiSprites.h"
#include "game/menu/SplashScreen.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/splash/SplashLook.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;
using namespace ui;

constexpr Vec4 kNight{0.06f, 0.09f, 0.20f, 1};

std::shared_ptr<const engine::AnimatorController> SplashController(float seconds) {
  engine::AnimatorControllerSettings s{.name = "splash"};
  s.states = {{.name = "splash", .length = seconds}};
  return engine::AnimatorController::Create(std::move(s));
}

/// Two rails with sleepers across the screen, `y` units above the centre.
void Rails(engine::Scene& scene, engine::RectTransform& screen, float y) {
  // A width of 0 goes with the anchors set to 0 and 1 below, which stretch the bed to its parent's
  // width; the rails do the same inside the bed.
  engine::RectTransform& bed = UiNode(scene, "rails", screen.transform(), {0.5f, 0.5f}, {0, y}, {0, 60});
  bed.anchorMin.x = 0;
  bed.anchorMax.x = 1;
  // Sleepers 14 wide every 46 units leave gaps of 32. The last one is at 8 + 46 * 39 = 1802; the
  // number is fixed, not taken from the canvas width.
  for (int i = 0; i < 40; ++i) {
    engine::RectTransform& sleeper = UiNode(scene, "sleeper", bed.transform(), {0, 0.5f},
                                            {8 + 46.0f * static_cast<float>(i), 0}, {14, 56});
    Picture(sleeper, Palette::kSleeper).raycastTarget = false;
  }
  for (float rail : {-14.0f, 14.0f}) {
    engine::RectTransform& line = UiNode(scene, "rail", bed.transform(), {0.5f, 0.5f}, {0, rail}, {0, 6});
    line.anchorMin.x = 0;
    line.anchorMax.x = 1;
    Picture(line, Palette::kRail).raycastTarget = false;
  }
}

/// A side view of a carriage: red body, cream band, windows, a blue cab stripe at its nose.
engine::RectTransform& Train(engine::Scene& scene, engine::RectTransform& screen, float y) {
  engine::RectTransform& train = UiNode(scene, "train", screen.transform(), {0.5f, 0.5f}, {0, y}, {380, 96});
  Picture(train, Palette::kTrainRed).raycastTarget = false;
  engine::RectTransform& band = UiNode(scene, "band", train.transform(), {0.5f, 0.5f}, {0, -18}, {380, 16});
  Picture(band, Palette::kTrainCream).raycastTarget = false;
  // The last window starts at 24 + 60 * 4 = 264 and ends at 304, short of the cab, which takes the
  // last 26 of the 380 units.
  for (int i = 0; i < 5; ++i) {
    engine::RectTransform& window = UiNode(scene, "window", train.transform(), {0, 0.5f},
                                           {24 + 60.0f * static_cast<float>(i), 18}, {40, 30});
    Picture(window, Palette::kWindow).raycastTarget = false;
  }
  engine::RectTransform& cab = UiNode(scene, "cab", train.transform(), {1, 0.5f}, {0, 0}, {26, 96});
  Picture(cab, Palette::kTrainBlue).raycastTarget = false;
  // These are wheel centres, so half of the 32 width comes off for the left edge: 56 gives 40.
  // They mirror about the middle, as 56 + 324 and 128 + 252 both make 380.
  for (float wheel : {56.0f, 128.0f, 252.0f, 324.0f}) {
    engine::RectTransform& w = UiNode(scene, "wheel", train.transform(), {0, 0}, {wheel - 16, -20}, {32, 32});
    Picture(w, Palette::kBlack, UiSprites::Disc()).raycastTarget = false;
  }
  return train;
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
  const engine::Scene::BuildScope scope(scene);
  engine::GameObject& view = scene.CreateObject("Main Camera");
  view.tag = "MainCamera";
  engine::Camera& camera = view.AddComponent<engine::Camera>();
  camera.clear = engine::Camera::Clear::Color;
  camera.backgroundColor = kNight;

  engine::Canvas& canvas = PortraitCanvas(scene);
  engine::RectTransform& screen = Panel(scene, "splash", canvas.transform(), kNight);
  Rails(scene, screen, -70);
  // The body, 96 high around -8, ends at -56 and the wheels reach 20 lower, to -76, between the
  // rails at -56 and -84.
  engine::RectTransform& train = Train(scene, screen, -8);

  engine::RectTransform& title =
      UiNode(scene, "title", screen.transform(), {0.5f, 0.5f}, {0, 170}, {540, 120});
  engine::Text& name = Label(scene, title, "SWITCHYARD", 64, TextAnchor::MiddleCenter);
  // SplashLook rewrites only the alpha, so the gold set here stays.
  name.color = skin::kGoldText;
  engine::Text& tagline = Caption(scene, "tagline", screen, "Run the rails", 32, {0.5f, 0.5f}, {0, 90},
                                  {500, 44}, TextAnchor::MiddleCenter, skin::kDimText);

  engine::RectTransform& track = UiNode(scene, "loading", screen.transform(), {0.5f, 0}, {0, 130}, {360, 14});
  Picture(track, {0.03f, 0.04f, 0.10f, 1}).raycastTarget = false;
  engine::RectTransform& fill = UiNode(scene, "Fill", track.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(fill);
  Picture(fill, Palette::kGold).raycastTarget = false;
  engine::Slider& bar = track.gameObject().AddComponent<engine::Slider>();
  bar.interactable = false;
  bar.fillRect = fill;
  bar.SetValueWithoutNotify(0);

  engine::GameObject& director = scene.CreateObject("SplashScreen");
  SplashScreen& splash = director.AddComponent<SplashScreen>();
  engine::Animator& animation = director.AddComponent<engine::Animator>();
  // The state length is read from the component just added, so the animation and SplashScreen
  // share one duration.
  animation.SetController(SplashController(splash.SceneTime));
  // While this is off SplashLook uses progress 0: title and tagline transparent, train at
  // trainFrom, bar at 0.
  animation.SetEnabled(false);
  splash.Splash = animation;
  SplashLook& look = director.AddComponent<SplashLook>();
  look.animator = animation;
  look.title = title;
  look.titleText = name;
  look.tagline = tagline;
  look.train = train;
  look.bar = bar;
}

}  // namespace game
