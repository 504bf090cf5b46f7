/*
 * Builds a banner that reports failed saves and keeps it in step with the SaveProblemWatch. Create
 * makes a root object that holds the notice, with the canvas, strip and label below it. From then
 * on each Update polls the watch, and a change rewrites the label and shows or hides the banner.
 */
#include "app/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

SaveProblemNotice& SaveProblemNotice::Create(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("SaveProblemNotice");
  root.MarkSurvivesSceneLoads();

  engine::GameObject& banner = scene.CreateObject("Banner", &root.transform());
  engine::Canvas& canvas = banner.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {540, 960};
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = 1000;  // over every screen of the game

  engine::GameObject& strip = scene.CreateObject("Strip", &banner.transform());
  // Anchored to both top corners with its pivot on the top edge, the strip spans the full width
  // and hangs 60 units down.
  auto& area = strip.AddComponent<engine::RectTransform>();
  area.anchorMin = {0, 1};
  area.anchorMax = {1, 1};
  area.pivot = {0.5f, 1};
  area.sizeDelta = {0, 60};
  auto& back = strip.AddComponent<engine::Image>();
  back.color = {0.55f, 0.1f, 0.06f, 0.9f};
  back.raycastTarget = false;  // taps reach the game's buttons below

  engine::GameObject& label = scene.CreateObject("Text", &strip.transform());
  auto& inset = label.AddComponent<engine::RectTransform>();
  inset.anchorMin = {0, 0};
  inset.anchorMax = {1, 1};
  // With stretched anchors the size is relative to the strip: 12 units free at each side, 4 above
  // and below.
  inset.sizeDelta = {-24, -8};
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 20;
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = {1, 1, 1, 1};
  text.raycastTarget = false;
  // Only the banner is hidden. The notice sits on the root, which stays active, so it can go on
  // checking.
  banner.SetActive(false);

  auto& notice = root.AddComponent<SaveProblemNotice>();
  notice.banner_ = &banner;
  notice.text_ = &text;
  // A problem that exists already shows at once, without waiting for the first Update.
  notice.Check();
  return notice;
}

std::string SaveProblemNotice::shownText() const {
  return banner_ && banner_->activeSelf() && text_ ? text_->text : std::string();
}

void SaveProblemNotice::Check() {
  // The watch answers true only on a change, so the text is not rebuilt every frame.
  if (!watch_.Check()) return;
  const std::string& problem = watch_.problem();
  if (text_) {
    text_->text = problem.empty() ? ""
                                  : "Progress cannot be saved: " + problem + "." +
                                        (watch_.retrying() ? " The game keeps trying." : "");
  }
  if (banner_) banner_->SetActive(!problem.empty());
}

}  // namespace app
