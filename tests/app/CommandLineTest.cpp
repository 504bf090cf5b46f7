/*
 * Checks the three text helpers the program starts from: the command-line parser, the input-script
 * parser and the JSON writers. Both parsers return a value that tests false on failure and put the
 * reason in the caller's error string, so the tests assert on the result before reading through
 * it. The refusal tests also require a reason, and for scripts the place of the mistake. No test
 * starts the game or opens a file; paths such as s.txt are only compared as text.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/JsonText.h"

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  const auto cl = ParseCommandLine(
      {"--headless", "--seconds", "2.5", "--seed", "9", "--data-dir", "/tmp/d", "--frame-rate", "30", "--log",
       "l.txt", "--script", "s.txt", "--size", "1280x720", "--scene", "mainlv", "--verbose"},
      error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_DOUBLE_EQ(cl->seconds, 2.5);
  EXPECT_EQ(cl->seed, 9u);
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->frameRate, 30);
  EXPECT_EQ(cl->logFile, "l.txt");
  EXPECT_EQ(cl->scriptFile, "s.txt");
  EXPECT_EQ(cl->width, 1280);
  EXPECT_EQ(cl->height, 720);
  EXPECT_EQ(cl->scene, "mainlv");
  EXPECT_TRUE(cl->verbose);
}

TEST(CommandLine, ReadsTheScreenshotOptionsOfAWindowedRun) {
  std::string error;
  const auto cl =
      ParseCommandLine({"--scene", "showcase", "--screenshot", "out/shot.png", "--at", "1.5"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_FALSE(cl->headless);
  EXPECT_EQ(cl->screenshot, "out/shot.png");
  EXPECT_DOUBLE_EQ(cl->screenshotAt, 1.5);
}

// Wrong combinations count as mistakes too: --screenshot is refused beside --headless, and
// --samples s.jsonl is refused alone although the soak test below accepts it with --headless and
// --autopilot.
TEST(CommandLine, RefusesMistakesWithAReason) {
  // Among them: an empty name would silently mean the player's own save folder (or no script, no
  // screenshot), and runs longer than the frame counter counts would run no frame at all.
  const std::vector<std::vector<std::string>> wrong = {
      {"--bogus"},
      {"--seconds"},
      {"--seconds", "-1"},
      {"--seconds", "ten"},
      {"--seed", "-3"},
      {"--frame-rate", "0"},
      {"--size", "540"},
      {"--size", "10x10"},
      {"--size", "540x9e9"},
      {"--seconds", "inf"},
      {"--frame-rate", "60x"},
      {"--at", "-2"},
      {"--at", "soon"},
      {"--screenshot"},
      {"--headless", "--screenshot", "a.png"},
      {"--data-dir", ""},
      {"--script", ""},
      {"--log", ""},
      {"--scene", ""},
      {"--screenshot", ""},
      {"--seconds", "1e12"},
      {"--seconds", "35791395"},
      {"--seconds", "2147484", "--frame-rate", "1000"},
      {"--at", "1e300"},
      {"--samples"},
      {"--samples", "s.jsonl"},
  };
  for (const auto& args : wrong) {
    // A fresh string for each case, so a reason left by the previous one cannot pass for this one.
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(CommandLine, AcceptsTheLongestRunTheFrameCounterHolds) {
  std::string error;
  // The frame count must fit a 32-bit int, at most 2147483647. At 60 frames a second 35791394 s
  // make 2147483640 frames, and one second more makes 2147483700, which the test above expects to
  // be refused. At 1000 a second the limit falls between 2147483 and 2147484 s.
  EXPECT_TRUE(ParseCommandLine({"--headless", "--seconds", "35791394"}, error)) << error;
  EXPECT_TRUE(ParseCommandLine({"--headless", "--seconds", "2147483", "--frame-rate", "1000"}, error))
      << error;
}

TEST(CommandLine, ReadsTheAutopilotAndSoakOptions) {
  struct Case {
    std::vector<std::string> args;
    bool autopilot, continues;
    const char* samples;
  };
  const Case cases[] = {
      {{"--autopilot"}, true, false, ""},
      {{"--autopilot-continues"}, true, true, ""},
      {{"--headless", "--autopilot", "--samples", "s.jsonl"}, true, false, "s.jsonl"},
      {{"--headless"}, false, false, ""},
  };
  // --autopilot-continues given alone must switch the autopilot on as well.
  for (const Case& c : cases) {
    std::string error;
    const auto cl = ParseCommandLine(c.args, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->autopilot, c.autopilot) << c.args.back();
    EXPECT_EQ(cl->autopilotContinues, c.continues) << c.args.back();
    EXPECT_EQ(cl->samplesFile, c.samples) << c.args.back();
  }
}

TEST(InputScript, ReadsEventsInTimeOrderAndSkipsComments) {
  std::string error;
  const auto events = ParseInputScript(
      "# a swipe\n1.0 press 10 20\n\n1.1 move 30 20  # halfway\n0.5 key Right\n1.2 release 50 20\n", "s",
      error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 4u);
  // The key event stands last but one in the text, yet its time of 0.5 puts it ahead of the press
  // at 1.0.
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::Key);
  EXPECT_EQ((*events)[0].key, engine::Key::Right);
  EXPECT_EQ((*events)[1].kind, ScriptEvent::Kind::Press);
  EXPECT_FLOAT_EQ((*events)[1].y, 20);
  EXPECT_EQ((*events)[3].kind, ScriptEvent::Kind::Release);
}

TEST(InputScript, NamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> wrong[] = {
      {"1 press 10\n", "s:1:"},  {"x press 1 2\n", "s:1:"}, {"1 jump\n", "s:1:"},
      {"# ok\n1 key\n", "s:2:"}, {"-1 key Up\n", "s:1:"},   {"1 press 1 2 3\n", "s:1:"},
      {"1 key Lefty\n", "s:1:"},
  };
  for (const auto& [text, where] : wrong) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(text, "s", error)) << text;
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  }
}

TEST(JsonText, EscapesStringsAndTrimsNumbers) {
  EXPECT_EQ(JsonString("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
  EXPECT_EQ(JsonString(std::string("\x01", 1)), "\"\\u0001\"");
  EXPECT_EQ(JsonNumber(2.0), "2");
  EXPECT_EQ(JsonNumber(0.125), "0.125");
  // JSON has no way to write infinity, so it becomes 0 and the output stays parseable.
  EXPECT_EQ(JsonNumber(1.0 / 0.0), "0");
}

}  // namespace
}  // namespace app
