/*
 * Feeds pointer and key events to small UI scenes and checks which buttons click, what a slider's
 * value becomes and how far a scroll view moves. Events are queued on Input or sent through the
 * fixture's Press, Move, Release and Tap, and they take effect as frames are stepped. Listeners
 * attached before the events record the outcome, so the tests can also tell that nothing happened
 * or that something happened just once. Most scenes are unscaled, so layout units equal pixels;
 * the slider test uses a scale of 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "UiScene.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

using namespace uitest;

/// A UI scene built by `build`, with every button's clicks recorded by object name.
class UiGame {
 public:
  // The listeners capture this, so the object has to stay where it was built. The button's name is
  // copied into the listener when it is attached.
  explicit UiGame(std::function<void(Scene&)> build) : game_({.buildList = {{"ui", std::move(build)}}}) {
    for (Button* b : game_.scene().FindObjectsOfType<Button>()) {
      b->onClick.AddListener([this, name = b->gameObject().name] { clicks.push_back(name); });
    }
    game_.StepFrames(1);
  }
  // The operators reach the fixture, as in game->Tap, while game.clicks reads the record.
  testing::RuntimeFixture& operator*() { return game_; }
  testing::RuntimeFixture* operator->() { return &game_; }
  // Declared before game_, so it is destroyed after it and outlives the listeners that write to
  // it.
  std::vector<std::string> clicks;

 private:
  testing::RuntimeFixture game_;
};

// A 200 x 100 button centred on a 540 x 960 screen: x from 170 to 370, y from 430 to 530.
constexpr Vec2 kInside{270, 480}, kInsideToo{180, 440}, kOutside{100, 100};

// The rows spell out all three flags because the expected number of clicks comes after them.
struct ClickCase {
  const char* name;
  std::vector<InputEvent> frames;  // one event per frame
  bool interactable = true;
  bool enabled = true;
  bool graphic = true;
  int clicks;
};

TEST(ButtonClick, NeedsAPressAndAReleaseBothInside) {
  const auto down = [](Vec2 p) { return InputEvent{InputEvent::PointerDown, p}; };
  const auto move = [](Vec2 p) { return InputEvent{InputEvent::PointerMove, p}; };
  const auto up = [](Vec2 p) { return InputEvent{InputEvent::PointerUp, p}; };
  // The two inside points differ, which shows that the release need not be where the press was.
  // Leaving the button in between does no harm either, as long as the pointer is back inside for
  // the release.
  const std::vector<ClickCase> cases = {
      {"press and release inside", {down(kInside), up(kInsideToo)}, true, true, true, 1},
      {"release outside", {down(kInside), up(kOutside)}, true, true, true, 0},
      {"press outside", {down(kOutside), up(kInside)}, true, true, true, 0},
      {"out and back in before the release",
       {down(kInside), move(kOutside), up(kInside)},
       true,
       true,
       true,
       1},
      {"not interactable", {down(kInside), up(kInside)}, false, true, true, 0},
      {"button component disabled", {down(kInside), up(kInside)}, true, false, true, 0},
      {"nothing drawn to hit", {down(kInside), up(kInside)}, true, true, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiGame game([&c](Scene& s) {
      Canvas& canvas = AddCanvas(s, "canvas");
      Button& b = AddButton(s, "b", canvas.transform(), kInside, {200, 100});
      b.interactable = c.interactable;
      b.SetEnabled(c.enabled);
      // The button itself stays enabled and interactable; with its image off there is no graphic
      // for the pointer to hit, so it gets no click.
      b.GetComponent<Image>()->SetEnabled(c.graphic);
    });
    // A frame for each event means that the press has to be remembered from one frame to the next.
    for (const InputEvent& e : c.frames) {
      Input::Queue(e);
      game->StepFrames(1);
    }
    EXPECT_EQ(game.clicks.size(), static_cast<std::size_t>(c.clicks));
  }
}

// Both events arrive before a single step, so the press must not be lost to the release that
// follows it. The pointer still counts as over the UI at the end of that frame, although it is
// already up.
TEST(ButtonClick, ATapWithinOneFrameClicksOnceAndMarksThePointerOverUi) {
  UiGame game([](Scene& s) { AddButton(s, "b", AddCanvas(s, "canvas").transform(), kInside, {200, 100}); });
  Input::Queue({InputEvent::PointerDown, kInside});
  Input::Queue({InputEvent::PointerUp, kInside});
  game->StepFrames(1);
  EXPECT_TRUE(game->runtime().ui().pointerOverUi());
  // Further frames without input clear the flag and must not repeat the click.
  game->StepFrames(3);
  EXPECT_FALSE(game->runtime().ui().pointerOverUi());
  EXPECT_EQ(game.clicks, std::vector<std::string>{"b"});

  // A press that hits no graphic leaves the flag false even while the pointer is down.
  game->Press(kOutside);
  EXPECT_FALSE(game->runtime().ui().pointerOverUi());
  game->Release(kOutside);
  // Click reports whether it could click the named button; the unknown name returns false and adds
  // nothing to the record.
  EXPECT_TRUE(game->Click("b"));
  EXPECT_FALSE(game->Click("no such button"));
  EXPECT_EQ(game.clicks, (std::vector<std::string>{"b", "b"}));
}

// An empty clicked list means that something took the tap without any button being clicked.
struct TopCase {
  const char* name;
  std::function<void(Scene&)> build;
  Vec2 tap;
  std::vector<std::string> clicked;
};

// Only the topmost graphic under the pointer receives the tap. If that one cannot click, the tap
// is lost and does not fall through to a button below.
TEST(ButtonClick, TheTopmostHitTakesTheClick) {
  const Vec2 size{200, 100};
  const std::vector<TopCase> cases = {
      {"later sibling over earlier",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "canvas");
         // This button spans x 150 to 350 and the second 190 to 390, so the tap at 270 is inside
         // both.
         AddButton(s, "first", c.transform(), {250, 480}, size);
         AddButton(s, "second", c.transform(), {290, 480}, size);
       },
       {270, 480},
       {"second"}},
      {"child over parent",
       [&](Scene& s) {
         // The child's centre counts from the parent's bottom-left corner, (120, 330), which puts
         // it at (270, 480), right under the tap.
         Button& parent = AddButton(s, "parent", AddCanvas(s, "canvas").transform(), {270, 480}, {300, 300});
         AddButton(s, "child", parent.transform(), {150, 150}, {100, 100});
       },
       {270, 480},
       {"child"}},
      {"the parent where the child is not",
       [&](Scene& s) {
         // The tap at (150, 360) is inside the parent, which starts at (120, 330), but misses the
         // child, which starts at (220, 430).
         Button& parent = AddButton(s, "parent", AddCanvas(s, "canvas").transform(), {270, 480}, {300, 300});
         AddButton(s, "child", parent.transform(), {150, 150}, {100, 100});
       },
       {150, 360},
       {"parent"}},
      {"higher sorting order over later canvas",
       [&](Scene& s) {
         // The canvas with the higher order is built first, so creation order alone would pick the
         // wrong button.
         AddButton(s, "high", AddCanvas(s, "top", 1).transform(), {270, 480}, size);
         AddButton(s, "low", AddCanvas(s, "bottom", 0).transform(), {270, 480}, size);
       },
       {270, 480},
       {"high"}},
      {"a button that is not interactable blocks",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "canvas");
         AddButton(s, "below", c.transform(), {270, 480}, size);
         // A button that is not interactable still takes the hit, which keeps the one below from
         // clicking.
         AddButton(s, "above", c.transform(), {270, 480}, size).interactable = false;
       },
       {270, 480},
       {}},
      {"a panel on top blocks",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "canvas");
         AddButton(s, "below", c.transform(), {270, 480}, size);
         // The image covers the whole screen and has no button, yet it takes the tap.
         AddImage(s, "panel", c.transform(), {270, 480}, {540, 960});
       },
       {270, 480},
       {}},
      {"a panel that is no raycast target lets it through",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "canvas");
         AddButton(s, "below", c.transform(), {270, 480}, size);
         AddImage(s, "panel", c.transform(), {270, 480}, {540, 960}).raycastTarget = false;
       },
       {270, 480},
       {"below"}},
      {"a disabled canvas is not hit",
       [&](Scene& s) {
         AddButton(s, "below", AddCanvas(s, "bottom", 0).transform(), {270, 480}, size);
         Canvas& top = AddCanvas(s, "top", 1);
         AddButton(s, "hidden", top.transform(), {270, 480}, size);
         // Its sorting order would win if a disabled canvas still counted.
         top.SetEnabled(false);
       },
       {270, 480},
       {"below"}},
      {"an inactive button is not hit",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "canvas");
         AddButton(s, "below", c.transform(), {270, 480}, size);
         AddButton(s, "gone", c.transform(), {270, 480}, size).gameObject().SetActive(false);
       },
       {270, 480},
       {"below"}},
  };
  for (const TopCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiGame game(c.build);
    game->Tap(c.tap);
    EXPECT_EQ(game.clicks, c.clicked);
  }
}

// The keys in pressed all go down in the same frame. The names in clicked must be in alphabetical
// order, because the test sorts what it recorded.
struct KeyCase {
  const char* name;
  std::function<void(Scene&)> build;
  std::vector<Key> pressed;
  std::vector<std::string> clicked;
};

// A key taps the button it names as a tap on the button's centre would: only where such a tap would
// reach it, the topmost when several could take it, once however many of its keys come at once.
TEST(ButtonKeys, AKeyTapsTheTopmostButtonATapOnItsCentreWouldReach) {
  const Vec2 size{200, 100};
  // Returns the button it was given so that a case can go on to hide it or make it not
  // interactable in the same expression.
  const auto keyed = [](Button& b, std::vector<Key> keys) -> Button& {
    b.keys = std::move(keys);
    return b;
  };
  const std::vector<KeyCase> cases = {
      {"shown and clear",
       [&](Scene& s) {
         keyed(AddButton(s, "b", AddCanvas(s, "c").transform(), kInside, size), {Key::Return});
       },
       {Key::Return},
       {"b"}},
      {"another key",
       [&](Scene& s) {
         keyed(AddButton(s, "b", AddCanvas(s, "c").transform(), kInside, size), {Key::Return});
       },
       {Key::Space},
       {}},
      {"two of its keys at once tap it once",
       [&](Scene& s) {
         keyed(AddButton(s, "b", AddCanvas(s, "c").transform(), kInside, size), {Key::Return, Key::Space});
       },
       {Key::Return, Key::Space},
       {"b"}},
      {"hidden",
       [&](Scene& s) {
         keyed(AddButton(s, "b", AddCanvas(s, "c").transform(), kInside, size), {Key::Return})
             .gameObject()
             .SetActive(false);
       },
       {Key::Return},
       {}},
      {"not interactable",
       [&](Scene& s) {
         keyed(AddButton(s, "b", AddCanvas(s, "c").transform(), kInside, size), {Key::Return}).interactable =
             false;
       },
       {Key::Return},
       {}},
      {"covered by a panel",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "c");
         keyed(AddButton(s, "b", c.transform(), kInside, size), {Key::Return});
         // The panel covers the button's centre, so a tap there would not reach the button and
         // neither does the key.
         AddImage(s, "panel", c.transform(), {270, 480}, {540, 960});
       },
       {Key::Return},
       {}},
      {"covered only at its edge",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "c");
         keyed(AddButton(s, "b", c.transform(), kInside, size), {Key::Return});
         // This image covers x 170 to 190 and y 430 to 450, a corner of the button; its centre at
         // (270, 480) stays clear, and only the centre matters.
         AddImage(s, "corner", c.transform(), {180, 440}, {20, 20});
       },
       {Key::Return},
       {"b"}},
      {"the later of two clear ones",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "c");
         // The two buttons do not overlap, so a tap could reach either; the shared key still goes
         // to just one, the later sibling.
         keyed(AddButton(s, "first", c.transform(), {270, 200}, size), {Key::Return});
         keyed(AddButton(s, "second", c.transform(), {270, 700}, size), {Key::Return});
       },
       {Key::Return},
       {"second"}},
      {"the higher canvas",
       [&](Scene& s) {
         // The winner is built first and sits lower on the screen, so neither creation order nor
         // position decides here, only the canvas's sorting order.
         keyed(AddButton(s, "high", AddCanvas(s, "top", 1).transform(), {270, 200}, size), {Key::Return});
         keyed(AddButton(s, "low", AddCanvas(s, "bottom", 0).transform(), {270, 700}, size), {Key::Return});
       },
       {Key::Return},
       {"high"}},
      {"each key its own button",
       [&](Scene& s) {
         Canvas& c = AddCanvas(s, "c");
         keyed(AddButton(s, "go", c.transform(), {270, 200}, size), {Key::Return});
         keyed(AddButton(s, "pause", c.transform(), {270, 700}, size), {Key::Escape});
       },
       {Key::Escape, Key::Return},
       {"go", "pause"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiGame game(c.build);
    for (const Key key : c.pressed)
      Input::Queue({InputEvent::KeyDown, {}, key});
    game->StepFrames(1);
    // The keys come up in a later frame, and the extra frame after it leaves time for an unwanted
    // second click to be recorded.
    for (const Key key : c.pressed)
      Input::Queue({InputEvent::KeyUp, {}, key});
    game->StepFrames(2);
    // The order of clicks within a frame is not part of what is tested, so it is sorted away.
    std::sort(game.clicks.begin(), game.clicks.end());
    EXPECT_EQ(game.clicks, c.clicked);
  }
}

TEST(SliderPointer, PressAndDragSetTheValueAlongTheSlider) {
  // 200 units wide from x = 170, on a canvas scaled by 2 (1080 x 1920 for a 540 x 960 layout).
  testing::RuntimeFixture game(
      {.buildList = {{"ui",
                      [](Scene& s) {
                        Canvas& c = AddCanvas(s, "canvas");
                        c.referenceResolution = {540, 960};
                        Image& track = AddImage(s, "slider", c.transform(), {270, 100}, {200, 20});
                        Slider& slider = track.gameObject().AddComponent<Slider>();
                        slider.maxValue = 10;
                        slider.fillRect = &AddRect(s, "fill", track.transform(), {0, 0}, {0, 0});
                      }}},
       .screenWidth = 1080,
       .screenHeight = 1920});
  Slider& slider = *game.FindComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });

  // Pointer positions are in screen pixels, twice the layout units. The track starts at 170, so
  // (220 - 170) / 200 = 0.25 of the maximum 10 gives 2.5.
  game.Press({2 * 220, 2 * 100});  // a quarter along
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  // The drag belongs to the slider from the press on, so it goes on working away from the track;
  // 500 lies beyond the right end at 370 and is held at 10.
  game.Move({2 * 500, 2 * 400});  // past the end, and off the slider
  EXPECT_FLOAT_EQ(slider.value(), 10);
  // The fill's right anchor follows the value as a fraction of the range, here 10 of 10.
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1);
  // Repeating the position leaves the value at 10 and must not report a change, which is why 10
  // appears once in the list below.
  game.Move({2 * 500, 2 * 400});
  // The last move was at the far right, so a value of 0 can only come from the release itself.
  game.Release({2 * 170, 2 * 100});  // the release position counts too
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 10, 0}));

  slider.wholeNumbers = true;
  // (222 - 170) / 200 x 10 = 2.6 before rounding.
  game.Tap({2 * 222, 2 * 100});  // 2.6 rounds to 3
  EXPECT_FLOAT_EQ(slider.value(), 3);
  slider.interactable = false;
  // A tap at the right end would set 10 if the slider still took input.
  game.Tap({2 * 370, 2 * 100});
  EXPECT_FLOAT_EQ(slider.value(), 3);
}

// A 200 x 200 view at x 0..200, y 200..400 on a 600-tall content whose top starts at the view's top.
// Entry "top" is in view; entry "hidden" sits 300 below the content's top, below the view.
testing::RuntimeFixture::Options ScrollScene() {
  // Builds the scene that both scroll tests share. The content spans y -200 to 400 at first, with
  // "top" at 300 to 400 and "hidden" at 50 to 100, below the view's lower edge at 200.
  return {.buildList = {
              {"ui", [](Scene& s) {
                 Canvas& c = AddCanvas(s, "canvas");
                 Image& view = AddImage(s, "view", c.transform(), {100, 300}, {200, 200});
                 ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
                 scroll.horizontal = false;
                 RectTransform& content = AddRect(s, "content", view.transform(), {0, 0}, {200, 600});
                 // Anchored and pivoted at the top-left, the content has its top on the view's top
                 // at position zero, and scrolling moves it up from there.
                 content.anchorMin = content.anchorMax = content.pivot = {0, 1};
                 scroll.content = &content;
                 for (const auto& [name, center, height] :
                      {std::tuple{"top", -50.0f, 100.0f}, std::tuple{"hidden", -325.0f, 50.0f}}) {
                   Button& entry = AddButton(s, name, content.transform(), {100, center}, {200, height});
                   // Moves the entry's anchor to the content's top-left, so that the negative
                   // centre counts downwards from the content's top.
                   entry.GetComponent<RectTransform>()->anchorMin = {0, 1};
                   entry.GetComponent<RectTransform>()->anchorMax = {0, 1};
                 }
               }}}};
}

TEST(ScrollRectPointer, DragsTheContentAlongItsAxisWithinTheView) {
  testing::RuntimeFixture game(ScrollScene());
  ScrollRect& scroll = *game.FindComponent<ScrollRect>();
  RectTransform& content = *scroll.content;
  std::vector<Vec2> changes;
  scroll.onValueChanged.AddListener([&changes](Vec2 v) { changes.push_back(v); });
  int clicks = 0;
  for (Button* b : game.scene().FindObjectsOfType<Button>())
    b->onClick.AddListener([&clicks] { ++clicks; });
  game.StepFrames(1);
  // A vertical position of 1 is the top of the content and 0 its end.
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);

  // Under the drag threshold nothing moves; past it the content follows from there on, upwards only.
  ASSERT_EQ(&game.runtime().ui().Raycast({100, 350})->gameObject(), game.Find("top"));
  game.Press({100, 350});
  // Five pixels are too few to start a drag.
  game.Move({100, 355});
  EXPECT_EQ(content.screenRect().y, -200);
  // This move passes the threshold and sets the point the drag is measured from. The next one is
  // 100 higher, so the content rises by 100 and not by the 115 since the press.
  game.Move({100, 365});
  game.Move({130, 465});
  EXPECT_FLOAT_EQ(content.screenRect().y, -100);
  // The 30 pixels sideways are ignored because horizontal scrolling is off.
  EXPECT_FLOAT_EQ(content.screenRect().x, 0);
  // The content can travel 600 - 200 = 400 units, and 100 of them are used: 1 - 100 / 400 = 0.75.
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.75f);
  game.Move({100, 2000});  // held at the content's end
  // After the full 400 units the content's bottom edge meets the view's at y = 200 and goes no
  // further.
  EXPECT_FLOAT_EQ(content.screenRect().y, 200);
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0);
  game.Release({100, 2000});
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back().y, 0);

  scroll.SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(content.screenRect().y, -200);
  // Pulling down past the top moves nothing, but it is a drag: the button under it is not clicked.
  game.Press({100, 350});
  game.Move({100, 330});
  game.Release({100, 330});
  EXPECT_FLOAT_EQ(content.screenRect().y, -200);
  // This covers both drags, which each began on the "top" button; the second was even released on
  // it.
  EXPECT_EQ(clicks, 0);
  // A tap without movement clicks again, so the earlier drag leaves nothing behind that would
  // suppress it.
  game.Tap({100, 350});
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollRectPointer, ContentOutsideTheViewIsNotHit) {
  testing::RuntimeFixture game(ScrollScene());
  int clicks = 0;
  game.FindComponent<ScrollRect>()
      ->content->transform()
      .Find("hidden")
      ->gameObject()
      .GetComponent<Button>()
      ->onClick.AddListener([&clicks] { ++clicks; });
  // The point is the centre of "hidden" but lies below the view, so the view's clipping has to
  // keep it from being hit.
  game.Tap({100, 75});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(game.runtime().ui().Raycast({100, 75}), nullptr);
  // Half of the 400 units of travel lifts "hidden" by 200, from y = 75 to 275, which is where the
  // next tap goes.
  game.FindComponent<ScrollRect>()->SetNormalizedPosition({0, 0.5f});  // halfway: "hidden" is in view
  game.Tap({100, 275});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
