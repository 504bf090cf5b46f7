// The settings panel: sound on or off, graphics quality, the frame rate, and done.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

/// A wide button whose label is a state, with a round icon at its left.
engine::Button& Toggle(engine::Scene& scene, const char* name, engine::RectTransform& card, float y,
                       engine::Text*& state, engine::RectTransform*& icon) {
  // Builds the pill and hands its label and icon back through the two reference parameters, which
  // the caller uses to store the label and draw on the icon.
  engine::RectTransform& rt = UiNode(scene, name, card.transform(), {0.5f, 1}, {0, y}, {380, 84});
  Picture(rt, skin::kCalm, UiSprites::Pill());
  icon = &UiNode(scene, "icon", rt.transform(), {0, 0.5f}, {10, 0}, {64, 64});
  Picture(*icon, Palette::kWhite, UiSprites::Disc()).raycastTarget = false;
  // Starts empty because the label depends on the current setting. Its left edge clears the icon:
  // 10 + 64 + 12 = 86.
  state = &Caption(scene, "state", rt, "", 32, {0, 0.5f}, {86, 0}, {280, 60}, TextAnchor::MiddleLeft);
  return rt.gameObject().AddComponent<engine::Button>();
}

}  // namespace

// Builds the panel as a child of the start screen, so it needs that screen active to be seen. Both
// controllers receive it, because the start screen and the pause panel each have a settings
// button.
void BuildSettingsPanel(engine::Scene& scene, engine::Transform& screen, UImanager& ui,
                        inthepanelpause& pauser) {
  engine::RectTransform& settings = Panel(scene, "showsetting", screen, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", settings, {0.5f, 0.5f}, {0, 0}, {440, 500});
  Caption(scene, "title", card, "Settings", 48, {0.5f, 1}, {0, -44}, {400, 64});

  // Both variables are reused for the two toggles. Whatever belongs to the first must be stored or
  // built before the second call redirects them.
  engine::Text* state = nullptr;
  engine::RectTransform* icon = nullptr;
  // Toggle runs as an argument of OnClick, so both pointers are set by the time the next statement
  // dereferences them.
  OnClick(Toggle(scene, "changesound", card, -120, state, icon), ui, &UImanager::changesound);
  ui.showsown = *state;
  Caption(scene, "note", *icon, "\u266A", 36, {0.5f, 0.5f}, {0, 0}, {64, 64}).color = Palette::kBlack;
  // The cross has a node of its own above the note, so sound off is shown by activating that node
  // while the note stays as it is.
  engine::RectTransform& off =
      UiNode(scene, "notshowsound", icon->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  Caption(scene, "cross", off, "\u2716", 44, {0.5f, 0.5f}, {0, 0}, {64, 64}).color = Palette::kMagnetRed;
  ui.notshowsound = &off.gameObject();

  OnClick(Toggle(scene, "QualitySetting", card, -224, state, icon), ui, &UImanager::QualitySetting);
  ui.qualityText = *state;
  // The toggle's two faces: the sun with a shadow offers shadows; the plain sun takes them away.
  engine::RectTransform& on = UiNode(scene, "shadowOn", icon->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  Caption(scene, "sun", on, "\u263C", 40, {0.5f, 0.5f}, {0, 0}, {64, 64}).color = Palette::kBlack;
  // Both faces occupy the same 64 by 64 square and neither is hidden here. Choosing between them
  // is left to the holder of the two handles.
  engine::RectTransform& offFace =
      UiNode(scene, "shadowOf", icon->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  Caption(scene, "sun", offFace, "\u2600", 40, {0.5f, 0.5f}, {0, 0}, {64, 64}).color = Palette::kGoldDark;
  ui.shadowOn = &on.gameObject();
  ui.shadowOf = &offFace.gameObject();

  // Stands just above the Done button, whose top is at 26 + 84 = 110 from the card's bottom edge.
  engine::Text& rate = Caption(scene, "fps", card, "", 20, {0.5f, 0}, {0, 122}, {400, 30},
                               TextAnchor::MiddleCenter, skin::kDimText);
  // The component sits on the text it is given, so readout and text are switched together with the
  // panel.
  rate.gameObject().AddComponent<FPSDisplay>().guiText = rate;

  OnClick(PillButton(scene, "closeonthesetting", card, "Done", {0.5f, 0}, {0, 26}, {300, 84}, skin::kGo,
                     kTapKeys),
          ui, &UImanager::closeonthesetting);

  // Two handles to one object: hiding it through either controller hides it for both.
  ui.showsetting = &settings.gameObject();
  pauser.panelseting = ui.showsetting;
  settings.gameObject().SetActive(false);
}

}  // namespace game::mainlv
