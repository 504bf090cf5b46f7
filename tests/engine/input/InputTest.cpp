/*
 * Checks how queued pointer and key events turn into the per-frame state that behaviours poll, and
 * how key names map to keys. Events go into Input's queue, the fixture steps frames, and a Probe
 * in the scene copies the polled state on every Update; the tests then compare its records with
 * expected strings. Input is reached through static calls, so a runtime has to exist before a test
 * queues events, and they must be queued before the step meant to consume them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// What a behaviour sees in its Update, one entry per frame.
struct Seen {
  std::string pointer;  // "D" down this frame, "H" held, "U" up this frame, "-" for each that is not
  std::string key;      // the same for Key::Space
  Vec2 position;
};

class Probe : public Behaviour {
 public:
  std::vector<Seen> frames;
  void Update() override {
    // Held tells the state after the frame's events, so a press released within the same frame
    // reads "D-U" with no H, while a press that lasts reads "DH-".
    const auto flags = [](bool down, bool held, bool up) {
      return std::string{down ? 'D' : '-', held ? 'H' : '-', up ? 'U' : '-'};
    };
    frames.push_back(
        {flags(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)),
         flags(Input::GetKeyDown(Key::Space), Input::GetKey(Key::Space), Input::GetKeyUp(Key::Space)),
         Input::mousePosition()});
  }
};

testing::RuntimeFixture::Options ProbeScene() {
  return {.buildList = {{"probe", [](Scene& s) { s.CreateObject("probe").AddComponent<Probe>(); }}}};
}

InputEvent Down(Vec2 p) {
  return {InputEvent::PointerDown, p};
}
InputEvent Move(Vec2 p) {
  return {InputEvent::PointerMove, p};
}
InputEvent Up(Vec2 p) {
  return {InputEvent::PointerUp, p};
}
InputEvent KeyDown() {
  return {InputEvent::KeyDown, {}, Key::Space};
}
InputEvent KeyUp() {
  return {InputEvent::KeyUp, {}, Key::Space};
}

struct QueueCase {
  const char* name;
  std::vector<InputEvent> queued;  // all before the first frame
  // An empty list here or in key expects "---" in each frame; an empty position list leaves
  // positions unchecked.
  std::vector<std::string> pointer;
  std::vector<std::string> key;
  std::vector<Vec2> position;
};

// A frame can take a press and its release, but a new press after that release is put off to the
// next frame, or the two gestures would merge. Down(a), Up(a), Down(b) thus gives "D-U" at a, then
// "DH-" at b, then "-H-". Whatever is queued behind a deferred event waits too, even if it belongs
// to another device.
TEST(Input, QueuedEventsBecomeFrameStateWithoutLosingAGesture) {
  const Vec2 a{10, 20}, b{30, 40}, c{50, 60};
  const std::vector<QueueCase> cases = {
      {"press and release in one frame count both", {Down(a), Up(a)}, {"D-U", "---", "---"}, {}, {a, a, a}},
      {"a press after a release waits a frame",
       {Down(a), Up(a), Down(b)},
       {"D-U", "DH-", "-H-"},
       {},
       {a, b, b}},
      {"two taps take two frames", {Down(a), Up(a), Down(b), Up(b)}, {"D-U", "D-U", "---"}, {}, {a, b, b}},
      {"a held press stays held", {Down(a)}, {"DH-", "-H-", "-H-"}, {}, {a, a, a}},
      {"a second press while held is a move", {Down(a), Down(b)}, {"DH-", "-H-", "-H-"}, {}, {a, b, b}},
      {"moves update the position", {Down(a), Move(b), Move(c)}, {"DH-", "-H-", "-H-"}, {}, {a, c, c}},
      {"a release without a press only moves", {Up(b)}, {"---", "---", "---"}, {}, {b, b, b}},
      {"keys follow the same rules", {KeyDown(), KeyUp(), KeyDown()}, {}, {"D-U", "DH-", "-H-"}, {}},
      {"events after a deferred one keep their order",
       {KeyDown(), KeyUp(), KeyDown(), Down(a)},
       {"---", "DH-", "-H-"},
       {"D-U", "DH-", "-H-"},
       {}},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runtime per case keeps a button or key left held by one case out of the next.
    testing::RuntimeFixture fresh(ProbeScene());
    for (const InputEvent& e : c.queued)
      Input::Queue(e);
    fresh.StepFrames(3);
    const auto& frames = fresh.FindComponent<Probe>()->frames;
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t f = 0; f < 3; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f + 1));
      EXPECT_EQ(frames[f].pointer, c.pointer.empty() ? "---" : c.pointer[f]);
      EXPECT_EQ(frames[f].key, c.key.empty() ? "---" : c.key[f]);
      if (!c.position.empty()) {
        EXPECT_EQ(frames[f].position, c.position[f]);
      }
    }
  }
}

// The timings a touch screen or a mouse produces, each inner list reaching the queue before a frame.
struct TimingCase {
  const char* name;
  std::vector<std::vector<InputEvent>> arriving;
  std::vector<std::string> pointer;
  std::vector<std::string> key;
  std::vector<Vec2> position;
};

// A move that follows a press in the same frame is deferred, so that Update sees the press where
// it happened. Down(a), Move(b), Up(b) therefore takes two frames: "DH-" at a, then "--U" at b.
// Moves in a frame without a press are not spread out: the last one gives the position.
TEST(Input, APointerPressedInAFrameReportsWhereItWentDown) {
  const Vec2 a{270, 300}, b{400, 300}, c{410, 300};
  const std::vector<TimingCase> cases = {
      {"press and first move in one frame, more moves later",
       {{Down(a), Move(b)}, {Move(c)}, {Up(c)}},
       {"DH-", "-H-", "--U", "---"},
       {},
       {a, c, c, c}},
      {"press, move and release in one frame",
       {{Down(a), Move(b), Up(b)}},
       {"DH-", "--U", "---"},
       {},
       {a, b, b}},
      {"several moves per frame",
       {{Down(a)}, {Move(b), Move(c)}, {Up(c)}},
       {"DH-", "-H-", "--U"},
       {},
       {a, c, c}},
      {"press and several moves in one frame",
       {{Down(a), Move(b), Move(c)}, {}},
       {"DH-", "-H-", "-H-"},
       {},
       {a, c, c}},
      {"a hovering mouse, then a flick in one frame",
       {{Move(c), Down(a), Move(b), Up(b)}},
       {"DH-", "--U"},
       {},
       {a, b}},
      {"a flick, then a tap in the next frame",
       {{Down(a), Move(b), Up(b)}, {Down(c), Up(c)}},
       {"DH-", "--U", "D-U", "---"},
       {},
       {a, b, c, c}},
      {"a key behind a deferred move waits with it",
       {{Down(a), Move(b), KeyDown()}, {KeyUp()}},
       {"DH-", "-H-", "-H-"},
       {"---", "D-U", "---"},
       {a, b, b}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RuntimeFixture fresh(ProbeScene());
    // Frames can outnumber the arriving lists; the extra ones are stepped with nothing new queued,
    // which lets deferred events drain and shows the state settling.
    const std::size_t frameCount = std::max(c.pointer.size(), c.key.size());
    for (std::size_t f = 0; f < frameCount; ++f) {
      if (f < c.arriving.size()) {
        for (const InputEvent& e : c.arriving[f])
          Input::Queue(e);
      }
      fresh.StepFrames(1);
    }
    const auto& frames = fresh.FindComponent<Probe>()->frames;
    ASSERT_EQ(frames.size(), frameCount);
    for (std::size_t f = 0; f < frameCount; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f + 1));
      EXPECT_EQ(frames[f].pointer, f < c.pointer.size() ? c.pointer[f] : "---");
      EXPECT_EQ(frames[f].key, f < c.key.size() ? c.key[f] : "---");
      if (f < c.position.size()) {
        EXPECT_EQ(frames[f].position, c.position[f]);
      }
    }
  }
}

TEST(Input, FixtureGesturesArriveFrameByFrame) {
  testing::RuntimeFixture game(ProbeScene());
  game.Swipe({0, 100}, {90, 100}, 3 * game.frameSeconds());
  game.Tap({5, 6});
  game.PressKey(Key::Space);
  const std::vector<Seen>& f = game.FindComponent<Probe>()->frames;
  // The gestures step the frames themselves. The swipe takes four, moving 90 / 3 = 30 per frame
  // and releasing at the end point; the tap and the key press take two each, so 4 + 2 + 2 = 8.
  ASSERT_EQ(f.size(), 8u);
  const char* pointer[] = {"DH-", "-H-", "-H-", "--U", "DH-", "--U", "---", "---"};
  const char* key[] = {"---", "---", "---", "---", "---", "---", "DH-", "--U"};
  const Vec2 position[] = {{0, 100}, {30, 100}, {60, 100}, {90, 100}, {5, 6}, {5, 6}, {5, 6}, {5, 6}};
  for (std::size_t i = 0; i < f.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(f[i].pointer, pointer[i]);
    EXPECT_EQ(f[i].key, key[i]);
    EXPECT_NEAR(f[i].position.x, position[i].x, 1e-4);
    EXPECT_NEAR(f[i].position.y, position[i].y, 1e-4);
  }
}

// The inner scope ends the first runtime with a button and a key still held and one press not yet
// consumed; none of these, nor the old pointer position, may show in the next runtime's first
// frame.
TEST(Input, ANewRuntimeStartsWithNothingPressedOrQueued) {
  {
    testing::RuntimeFixture game(ProbeScene());
    game.Press({1, 2});
    game.KeyDown(Key::Space);
    Input::Queue(Down({3, 4}));
  }
  testing::RuntimeFixture next(ProbeScene());
  next.StepFrames(1);
  const Seen& first = next.FindComponent<Probe>()->frames.at(0);
  EXPECT_EQ(first.pointer, "---");
  EXPECT_EQ(first.key, "---");
  EXPECT_EQ(first.position, Vec2(0, 0));
}

TEST(KeyNames, NamesFromScriptsFindTheirKeys) {
  const std::pair<const char*, Key> cases[] = {
      {"Left", Key::Left},     {"left", Key::Left},     {"LeftArrow", Key::Left},
      {"space", Key::Space},   {"SPACE", Key::Space},   {"Escape", Key::Escape},
      {"esc", Key::Escape},    {"Return", Key::Return}, {"enter", Key::Return},
      {"a", Key::A},           {"W", Key::W},           {"p", Key::P},
      {"F11", Key::F11},       {"f1", Key::F1},         {"7", Key::Digit7},
      {"Digit0", Key::Digit0}, {"", Key::None},         {"Leftt", Key::None},
      {"F13", Key::None},      {"None", Key::None},
  };
  // Lookup ignores case and accepts aliases such as "esc", but needs the whole name: "Leftt" and
  // the empty string give None.
  for (const auto& [name, key] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(KeyFromName(name), key);
  }
  // Each key's own name has to lead back to that key, so a key added without a matching name fails
  // here. Count lies past the last key and is named "None".
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k)) << KeyName(static_cast<Key>(k));
  }
  EXPECT_EQ(KeyName(Key::Count), "None");
}

}  // namespace
}  // namespace engine
