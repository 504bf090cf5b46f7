// The first launch's intro: its own camera glides over the yard in three shots, each with a line,
// and ends on the characters; a tap (or Return, Space or back) skips it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/IntroSequence.h"
#include "game/scenes/mainmenu/MenuBuilders.h"

namespace game::mainmenu {

using engine::TextAnchor;
using engine::Vec3;
using namespace ui;

namespace {

// Builds one shot's line, hidden. All the lines share the same place on the screen, so no more
// than one should be active at a time.
engine::GameObject& Line(engine::Scene& scene, engine::RectTransform& screen, const char* name,
                         const char* text) {
  engine::RectTransform& pill = UiNode(scene, name, screen.transform(), {0.5f, 1}, {0, -150}, {500, 84});
  // The pill lies over the skip area and must let taps through to it.
  Picture(pill, skin::kPill, UiSprites::Pill()).raycastTarget = false;
  Label(scene, pill, text, 34, TextAnchor::MiddleCenter);
  pill.gameObject().SetActive(false);
  return pill.gameObject();
}

}  // namespace

// Builds camera, canvas and sequence under one root and returns that root inactive. The caller
// starts the intro by activating it, and deactivating it takes camera and canvas away together.
engine::GameObject& BuildIntro(engine::Scene& scene) {
  engine::GameObject& intro = scene.CreateObject("TimeLine");
  engine::GameObject& view = scene.CreateObject("IntroCamera", &intro.transform());
  engine::Camera& camera = view.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.maxHorizontalFieldOfView = 70;
  camera.farClipPlane = 160;

  engine::GameObject& top = scene.CreateObject("IntroCanvas", &intro.transform());
  engine::Canvas& canvas = top.AddComponent<engine::Canvas>();
  // The portrait size that the positions and sizes below are written for.
  canvas.referenceResolution = {540, 960};
  canvas.matchWidthOrHeight = 1;
  // Lifts the intro over canvases with a lower sorting order, which also puts its skip area in
  // front of theirs.
  canvas.sortingOrder = 10;
  engine::RectTransform& screen = Panel(scene, "skip", top.transform());
  // Invisible, yet it takes the taps.
  Picture(screen, {0, 0, 0, 0});
  // One button covers the whole screen and also answers to the three keys, so every way of
  // skipping ends in the same call.
  engine::Button& skip = screen.gameObject().AddComponent<engine::Button>();
  skip.keys = {engine::Key::Return, engine::Key::Space, engine::Key::Escape};
  Caption(scene, "hint", screen, "Tap to skip", 22, {0.5f, 0}, {0, 40}, {300, 32}, TextAnchor::MiddleCenter,
          skin::kText);

  IntroSequence& sequence = intro.AddComponent<IntroSequence>();
  // The sequence is given the camera's transform, as moving the view needs nothing from the Camera
  // component itself.
  sequence.camera = &view.transform();
  // The list is the running order, and each shot carries the object of its own line. Braced values
  // are evaluated from left to right, so the lines are created in that order too.
  sequence.shots = {
      {{6, 9, 60}, {3, 6, 36}, {0, 0, 20}, 2.5f, &Line(scene, screen, "line1", "A railway yard at dawn")},
      {{-5, 2.5f, 28},
       {-2, 2.2f, 14},
       {0, 1, 5},
       2.5f,
       &Line(scene, screen, "line2", "Trains on every track")},
      {{0, 3.2f, -8},
       {0, 1.6f, -3},
       {0, 0.5f, 5},
       2.5f,
       &Line(scene, screen, "line3", "Run. Dodge. Collect!")},
  };
  // Bound here because the sequence has to exist first.
  OnClick(skip, sequence, &IntroSequence::Skip);
  // Comes last, once the shots and the skip button are in place, so that activating the root finds
  // everything set.
  intro.SetActive(false);
  return intro;
}

}  // namespace game::mainmenu
