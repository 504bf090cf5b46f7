/*
 * Checks how log text is shortened and where written lines end up. Shorten is tested as a plain
 * string function, while the other tests open a file in a temporary StoreFolder, write to it and
 * close it before examining the result. The open file is static state, so each test that opens one
 * also closes it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::StoreFolder;

TEST(Log, CutsLongQuotedValuesAndLongLines) {
  const std::string name(10'000'000, 'n');
  const std::string line =
      Log::Shorten("Playermuving: no character model is named \"" + name + "\"; showing \"nvgirl\"");
  EXPECT_EQ(line, "Playermuving: no character model is named \"" + std::string(Log::kMaxQuotedBytes, 'n') +
                      "...(10000000 bytes)\"; showing \"nvgirl\"");
  // A cut never splits a character: "é" is two bytes.
  std::string accents;
  // With the leading "a" this makes 1 + 150 * 2 = 301 bytes. The cut keeps "a" and 99 whole
  // accents, 199 bytes in all, because one more byte would be half of the hundredth accent.
  for (int i = 0; i < 150; ++i)
    accents += "\xc3\xa9";
  EXPECT_EQ(Log::Shorten("x \"a" + accents + "\""), "x \"a" + accents.substr(0, 198) + "...(301 bytes)\"");
  // An unclosed quote runs to the end; a line without quotes is cut as a whole.
  EXPECT_EQ(Log::Shorten("open \"" + name),
            "open \"" + std::string(Log::kMaxQuotedBytes, 'n') + "...(10000000 bytes)");
  const std::string plain(5000, 'p');
  EXPECT_EQ(Log::Shorten(plain), std::string(Log::kMaxLineBytes, 'p') + "...(5000 bytes)");
  EXPECT_EQ(Log::Shorten("short \"value\""), "short \"value\"");
}

TEST(Log, TheFileRollsOverToOnePreviousFile) {
  StoreFolder folder;
  const std::filesystem::path file = folder.path() / "switchyard.log";
  ASSERT_TRUE(Log::OpenFile(file));
  const std::string line(900, 'l');
  // Each line takes about 910 bytes, so the loop writes roughly 3.2 million bytes, enough to force
  // a rollover.
  for (int i = 0; i < 3500; ++i)
    Log::Write("line " + std::to_string(i) + " " + line);
  Log::Write("the last line");
  Log::CloseFile();
  EXPECT_LE(std::filesystem::file_size(file), Log::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), Log::kMaxFileBytes);
  // A rollover happens when the next line no longer fits, so the full file ends less than one
  // line, under 1000 bytes, short of the limit.
  EXPECT_GT(std::filesystem::file_size(file.string() + ".1"), Log::kMaxFileBytes - 1000);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  EXPECT_TRUE(StoreFolder::Read(file).ends_with("the last line\n"));

  // A file already full when it is opened rolls over at once.
  StoreFolder::Write(file, std::string(Log::kMaxFileBytes, 'x'));
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Write("after the start");
  Log::CloseFile();
  EXPECT_EQ(StoreFolder::Read(file), "after the start\n");
  // The full file moved over whole and replaced the previous file left by the first half of the
  // test.
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".1"), Log::kMaxFileBytes);
}

TEST(Log, LinesGoToStderrWhenTheFileCannotBeOpened) {
  StoreFolder folder;
  // A regular file stands where the log path needs a folder, so opening must fail.
  StoreFolder::Write(folder.path() / "blocker", "");
  ::testing::internal::CaptureStderr();
  // A failed open still changes where lines go: they reach stderr until CloseFile, after which
  // they are dropped from it.
  EXPECT_FALSE(Log::OpenFile(folder.path() / "blocker" / "switchyard.log"));
  Log::Write("Settings store: cannot save");
  Log::CloseFile();
  Log::Write("not echoed once the file is closed");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Settings store: cannot save\n");
}

}  // namespace
}  // namespace engine
