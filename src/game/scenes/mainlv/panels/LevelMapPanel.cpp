// The campaign's level map: a button for each of the thirty levels (the completed ones ticked, the
// current one gold and beating), the share of the campaign done, Play, which closes the map onto
// the tap-to-start with the level's goal, and the way back to the main menu.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/UiPulse.h"
#include "game/content/UiSprites.h"
#include "game/modes/LevelTable.h"
#include "game/modes/MapManagment.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

namespace {

// Thirty levels in five columns make six rows, with indices 0 to 5. The placing of the progress
// bar relies on that.
constexpr int kColumns = 5;
// Distance between the centers of neighboring buttons; with a size of 78 it leaves a gap of 14.
constexpr float kPitch = 92;
constexpr float kButton = 78;

/// The current level's beat: one swell a second.
std::shared_ptr<const engine::AnimatorController> PulseController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimatorControllerSettings s{.name = "pulse"};
    s.states = {{.name = "pulse", .length = 1, .loop = true}};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

// Builds one numbered square and returns its image, which MapManagment keeps so that the sprite
// can follow the player's progress. `level` counts from 0, the name and the number shown from 1.
engine::Image& LevelButton(engine::Scene& scene, engine::RectTransform& card, int level) {
  const int row = level / kColumns;
  const int column = level % kColumns;
  const std::string name = "Level" + std::to_string(level + 1);
  // Columns spread evenly around the card's middle, rows go down from its top. Level index 7 is
  // row 1, column 2, so it lands at x = 0, y = -242; column 0 is at x = -184.
  const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPitch,
                -150 - kPitch * static_cast<float>(row)};
  engine::RectTransform& node =
      UiNode(scene, name.c_str(), card.transform(), {0.5f, 1}, at, {kButton, kButton});
  // With the pivot in the middle, `at` is the button's center and the beat swells evenly to all
  // sides.
  node.pivot = {0.5f, 0.5f};
  engine::Image& image = Picture(node, {1, 1, 1, 1}, UiSprites::LevelAhead());
  // The squares only display progress: they have no button component and let taps through.
  image.raycastTarget = false;
  const std::string number = std::to_string(level + 1);
  Label(scene, node, number.c_str(), 30, TextAnchor::MiddleCenter);
  engine::Animator& beat = node.gameObject().AddComponent<engine::Animator>();
  beat.SetController(PulseController());
  // Every square gets a beat, switched off here, so that making a level the current one only takes
  // enabling its animator.
  beat.SetEnabled(false);
  node.gameObject().AddComponent<UiPulse>().amount = 0.14f;
  return image;
}

}  // namespace

// Builds the map from the level stored at this moment, fills in what MapManagment needs to show
// progress, and leaves the panel hidden in `ui`.
void BuildLevelMap(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& map = Panel(scene, "levelMap", canvas, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", map, {0.5f, 0.5f}, {0, 0}, {520, 860});
  const int level = engine::SettingsStore::Current().GetInt(storedkey::Level);
  // The last valid index is kLevelCount - 1: with thirty levels, 29 gives "Level 30" and 30 gives
  // "Campaign complete". A negative value falls into that case too.
  const std::string title = level >= 0 && level < leveltable::kLevelCount
                                ? "Level " + std::to_string(level + 1)
                                : "Campaign complete";
  Caption(scene, "title", card, title.c_str(), 46, {0.5f, 1}, {0, -28}, {480, 64});
  Caption(scene, "subtitle", card, "The campaign", 22, {0.5f, 1}, {0, -84}, {480, 30},
          TextAnchor::MiddleCenter, skin::kDimText);

  MapManagment& progress = map.gameObject().AddComponent<MapManagment>();
  // Added in level order, so that an index in `levelButton` is the level's own index.
  for (int i = 0; i < leveltable::kLevelCount; ++i)
    progress.levelButton.emplace_back(&LevelButton(scene, card, i));
  progress.simple = UiSprites::LevelAhead();
  progress.played = UiSprites::LevelPlayed();
  progress.black = UiSprites::LevelCurrent();

  // The 5 is the index of the last row, whose centers are at -610; 80 below that puts the bar at
  // -690. Another number of rows needs another factor here.
  const float barY = -150 - kPitch * 5 - 80;
  engine::RectTransform& track =
      UiNode(scene, "progress", card.transform(), {0.5f, 1}, {-40, barY}, {360, 22});
  Picture(track, {0.03f, 0.04f, 0.10f, 1}).raycastTarget = false;
  engine::RectTransform& fill = UiNode(scene, "fillerImage", track.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(fill);
  engine::Image& filler = Picture(fill, Palette::kGold);
  filler.raycastTarget = false;
  // The gold is uncovered sideways by the image's fill amount, while its rectangle keeps its size.
  filler.fillMethod = engine::Image::FillMethod::Horizontal;
  progress.fillerImage = filler;
  progress.percentageText = Caption(scene, "percentageText", card, "0%", 30, {0.5f, 1}, {190, barY + 8},
                                    {100, 40}, TextAnchor::MiddleLeft, skin::kGoldText);

  engine::Button& play =
      PillButton(scene, "MapClose", card, "PLAY", {0.5f, 0}, {90, 28}, {270, 96}, skin::kGo, kTapKeys, 44);
  // One tap has two handlers, registered in this order: the map closes, then the run is asked for.
  OnClick(play, ui, &UImanager::MapClose);
  OnClick(play, ui, &UImanager::Run);
  // The phone's back button on the map goes back to the main menu.
  engine::Button& home = PillButton(scene, "MapHome", card, "Menu", {0.5f, 0}, {-150, 28}, {170, 96},
                                    skin::kQuiet, {engine::Key::Escape}, 34);
  OnClick(home, ui, &UImanager::gotohome);
  ui.levelMap = &map.gameObject();
  map.gameObject().SetActive(false);
}

}  // namespace game::mainlv
