/*
 * Checks StatusMessage, which gathers text pieces, line breaks, the folder hint, file names and
 * native paths and joins them into one status string. It also fixes the shape of path_msg without
 * stating its wording.
 */
#include "app/status_message.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/folder_hint.hpp"

namespace dunmarrow {
namespace {

TEST(PathMsg, IsTwoFixedLinesOfPlainAscii) {
  // The message is two lines of 56 and 44 characters around one newline, all printable ASCII.
  EXPECT_EQ(path_msg.size(), 101u);
  EXPECT_EQ(path_msg.find('\n'), 56u);
  EXPECT_EQ(std::count(path_msg.begin(), path_msg.end(), '"'), 4);
  EXPECT_EQ(std::count(path_msg.begin(), path_msg.end(), '\\'), 4);
  EXPECT_EQ(std::count(path_msg.begin(), path_msg.end(), '\''), 1);
  EXPECT_EQ(std::count(path_msg.begin(), path_msg.end(), '\n'), 1);
  EXPECT_TRUE(std::all_of(path_msg.begin(), path_msg.end(),
                          [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7f); }));
}

TEST(StatusMessage, JoinsPiecesWithNothingBetweenThem) {
  const std::string joined = StatusMessage().text("A").line_break().folder_hint().join();
  EXPECT_EQ(joined, "A\n" + std::string(path_msg));
  // The size is one character for "A", one for the line break and 101 for the hint; the hint's
  // last character is a backslash.
  EXPECT_EQ(joined.size(), 1u + 1u + 101u);
  EXPECT_EQ(joined.back(), '\\');

  EXPECT_EQ(StatusMessage().text("Parsing... ").text("seeds found.").join(),
            "Parsing... seeds found.");
}

TEST(StatusMessage, FileNameAndNativePathStandUnquoted) {
#ifdef _WIN32
  const std::string chosen = "/C/Saves/Big Map's 2.0.\xC3\x9F\xC3\xA9.Civ6Save";
  const std::string native = "C:\\Saves\\Big Map's 2.0.\xC3\x9F\xC3\xA9.Civ6Save";
#else
  const std::string chosen = "/home/p/Big Map's 2.0.\xC3\x9F\xC3\xA9.Civ6Save";
  const std::string native = chosen;
#endif
  // file_name keeps only the last component of the chosen path and adds no quotes.
  EXPECT_EQ(StatusMessage().text("Reading ").file_name(chosen).text("... ").join(),
            "Reading Big Map's 2.0.\xC3\x9F\xC3\xA9.Civ6Save... ");
  // native_path turns the internal "/C/..." form back into a drive path with backslashes on
  // Windows and leaves it unchanged elsewhere.
  EXPECT_EQ(StatusMessage().text("ERROR: Cannot find ").native_path(chosen).join(),
            "ERROR: Cannot find " + native);
}

TEST(StatusMessage, JoiningLeavesTheListUnchanged) {
  StatusMessage pieces;
  pieces.text("x").line_break().folder_hint();
  const std::string first = pieces.join();
  // join can be called repeatedly; it does not consume the pieces.
  EXPECT_EQ(pieces.join(), first);
}

}  // namespace
}  // namespace dunmarrow
