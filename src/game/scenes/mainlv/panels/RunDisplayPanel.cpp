// The in-run display: the top band holds the coins, the score with the score still to beat, the
// frame-rate readout and the pause button (swipes start below it); the timer bars stack on the left
// under it, the head-start button waits at the bottom right.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"
#include "game/ui/autoscale.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

// Shared by the column, its grid cells and the bars themselves, so the three stay in step when a
// size changes.
constexpr Vec2 kBarSize{236, 40};
constexpr float kBarGap = 6;

/// The head-start display's animator: "clic" marks a head start just used.
std::shared_ptr<const engine::AnimatorController> HeadStartController() {
  // Built on the first call and shared by later ones. It is const, so the animators using it
  // cannot alter each other's graph.
  static const auto controller = [] {
    engine::AnimatorControllerSettings s{.name = "headstart", .defaultState = "ready"};
    s.parameters = {{"clic"}};
    // The two transitions test the same parameter in opposite senses, so "clic" acts as a switch:
    // "used" lasts while it is set, and clearing it leads back to "ready". A caller that sets it
    // must also clear it before the next head start can be marked.
    s.states = {
        {.name = "ready", .loop = true, .transitions = {{.destination = "used", .conditions = {{"clic"}}}}},
        {.name = "used",
         .loop = true,
         .transitions = {
             {.destination = "ready", .conditions = {{"clic", engine::AnimatorConditionMode::IfNot}}}}}};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

// Builds the five timer bars from one table and stores each bar's slider and frame in the
// interface controller, with the frames hidden.
void BuildBars(engine::Scene& scene, engine::RectTransform& display, UImanager& ui) {
  // The height is five rows of bar and gap: 5 * (40 + 6) = 230. The 5 is written by hand, so a row
  // added to the table below needs it raised too.
  engine::RectTransform& column = UiNode(scene, "bars", display.transform(), {0, 1}, {12, -124},
                                         {kBarSize.x, 5 * (kBarSize.y + kBarGap)});
  // The grid places the bars, one to a row, which is why they are all created at the same {0, 0}
  // further down.
  auto& grid = column.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kBarSize;
  grid.spacing = {0, kBarGap};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 1;
  // The last two members point at the controller's own handle fields, so the loop can fill a
  // different pair for each row without naming them.
  struct Row {
    const char* frame;
    const char* bar;
    engine::Vec4 color;
    const char* mark;
    engine::Handle<engine::Slider>* slider;
    engine::Handle<engine::GameObject>* frameField;
  };
  // Table order is creation order, and so the order in which the bars join the column. Slider and
  // frame must come from the same timer, or one timer would show another's frame.
  const Row rows[] = {
      {"panelslidervan", "timeriteam", Palette::kBoardCyan, "H", &ui.timeriteam, &ui.panelslidervan},
      {"panelsliderhut", "timeriteamhut", Palette::kMagnetRed, "M", &ui.timeriteamhut, &ui.panelsliderhut},
      {"panelsliderx2", "timeriteamx2", Palette::kDoublePurple, "2x", &ui.timeriteamx2, &ui.panelsliderx2},
      {"panelslidergiay", "timeriteamgiay", Palette::kSneakerGreen, "S", &ui.timeriteamgiay,
       &ui.panelslidergiay},
      {"panelsliderbay", "timeriteambay", Palette::kJetOrange, "J", &ui.timeriteambay, &ui.panelsliderbay},
  };
  for (const Row& row : rows) {
    engine::Slider& slider =
        Bar(scene, row.frame, row.bar, column, row.color, row.mark, {0, 1}, {0, 0}, kBarSize);
    *row.slider = slider;
    // Bar returns the slider, and the frame is reached as its direct parent. If Bar ever put
    // another node between them, that node would be stored and hidden in place of the frame.
    engine::GameObject& frame = slider.transform().parent()->gameObject();
    *row.frameField = &frame;
    // Hiding the frame takes the slider with it, so a timer that is not running leaves no empty
    // bar.
    frame.SetActive(false);
  }
}

// Two levels are switched separately: the panel carries the animator and stays active in itself,
// while the button inside starts hidden.
void BuildHeadStart(engine::Scene& scene, engine::RectTransform& display, UImanager& ui) {
  engine::RectTransform& shown = Panel(scene, "panelshowitem", display.transform());
  shown.gameObject().AddComponent<engine::Animator>().SetController(HeadStartController());
  ui.panelshowitem = &shown.gameObject();

  engine::RectTransform& button =
      UiNode(scene, "btnitemfly", shown.transform(), {1, 0}, {-18, 210}, {150, 150});
  Picture(button, Palette::kJetOrange, UiSprites::Disc());
  Caption(scene, "title", button, "Head", 28, {0.5f, 0.5f}, {0, 16}, {140, 34});
  Caption(scene, "title2", button, "start", 28, {0.5f, 0.5f}, {0, -16}, {140, 34});
  // The bubble hangs on the button's top right corner, pushed 6 outwards each way, and is the
  // button's child so that it moves and hides with it.
  engine::RectTransform& bubble = UiNode(scene, "count", button.transform(), {1, 1}, {6, 6}, {54, 54});
  // Decoration must not be the target of a tap, or the bubble would cover a corner of the button.
  Picture(bubble, skin::kCard, UiSprites::Disc()).raycastTarget = false;
  ui.CountItemFly = Caption(scene, "CountItemFly", bubble, "0", 26, {0.5f, 0.5f}, {0, 0}, {54, 54});
  // The Button goes on the node that holds the disc, which unlike the bubble stays a raycast
  // target and so gives it its tappable area.
  ui.btnitemfly = button.gameObject().AddComponent<engine::Button>();
  OnClick(*ui.btnitemfly, ui, &UImanager::ClicOnFly);
  button.gameObject().SetActive(false);
}

}  // namespace

// Fills in the interface controller first and then hands some of the same parts to the pause
// controller and to autoscale, so the order of the steps below matters. The whole display is
// hidden last.
void BuildRunDisplay(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                     inthepanelpause& pauser) {
  engine::RectTransform& display = Panel(scene, "panelcoin", canvas);
  ui.panelcoin = &display.gameObject();

  // The two counters hold to the corners and the pause button to the centre. At 540 wide the coins
  // span 12 to 212, the pause button 232 to 308 and the score 314 to 528, so the score has just 6
  // to spare on its left.
  ui.coinmain = Counter(scene, "coinmain", display, Palette::kGold, "", {0, 1}, {12, -14}, {200, 56}, "0000");
  ui.distanceText = Counter(scene, "distanceText", display, Palette::kWhite, "\u2605", {1, 1}, {-12, -14},
                            {214, 56}, "000000");
  Caption(scene, "tobeat", display, "To beat", 20, {1, 1}, {-16, -76}, {206, 30}, TextAnchor::MiddleLeft,
          skin::kDimText);
  // Name and value share one rectangle, the first aligned left and the second right. Both calls
  // need the same position and size to stay on one row.
  ui.gettex = Caption(scene, "gettex", display, "000", 22, {1, 1}, {-16, -76}, {206, 30},
                      TextAnchor::MiddleRight, skin::kGoldText);
  ui.SHOW = Caption(scene, "SHOW", display, "", 16, {0, 1}, {18, -76}, {184, 26}, TextAnchor::MiddleLeft,
                    skin::kDimText);

  engine::Button& pause = PillButton(scene, "BtnPause", display, "II", {0.5f, 1}, {0, -14}, {76, 60},
                                     skin::kQuiet, {engine::Key::Escape, engine::Key::P}, 30);
  // The click goes to the pause controller, while the interface controller keeps the button's
  // object so that it can show or hide it.
  OnClick(pause, pauser, &inthepanelpause::pause);
  ui.BtnPause = &pause.gameObject();

  BuildBars(scene, display, ui);
  BuildHeadStart(scene, display, ui);
  // Copied after BuildHeadStart has set the field; before that call the pause controller would
  // receive an empty handle.
  pauser.panelshowitem = ui.panelshowitem;

  // Needs both counters to exist already, since it is given the very texts stored above.
  autoscale& zeros = display.gameObject().AddComponent<autoscale>();
  zeros.distance = ui.distanceText;
  zeros.valuecointxt = ui.coinmain;
  display.gameObject().SetActive(false);
}

}  // namespace game::mainlv
