/*
 * Drives load_save end to end through a FakeToolkit whose file-open dialog returns queued answers,
 * using real files written to a temporary folder for each test. Each case checks the texts left in
 * the game-seed field, the map-seed field and the status area. A seed that is not found shows as
 * "none", and the status tells how far reading and parsing got. SetUp creates the window and tells
 * TextDisplay about it, so every load writes through to the fake's contents.
 */
#include "app/load_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/folder_hint.hpp"
#include "app/tests/fake_toolkit.hpp"
#include "app/tests/standard_window.hpp"
#include "app/text_display.hpp"
#include "seeds/save_path.hpp"
#include "seeds/unicode_text.hpp"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> success_bytes = {0xAA, 0x11, 0x22, 0x33, 0x44, 0x48, 0xCF,
                                                 0xE5, 0x9C, 0xBB, 0x55, 0x66, 0x77, 0x88,
                                                 0x93, 0xE5, 0x23, 0x06, 0x03, 0xCC, 0xDD};
const std::vector<std::uint8_t> partial_bytes = {0x00, 0x01, 0x02, 0xFE, 0x93,
                                                 0xE5, 0x23, 0x06, 0x03};

class LoadSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test and wiped first, so files left over from an earlier run
    // cannot change the outcome.
    folder = fs::temp_directory_path() /
             ("load_save_test_" +
              std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    toolkit.create_window(standard_window(), events);
    display.window_created();
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path write(const std::string& utf8_name, const std::vector<std::uint8_t>& bytes) {
    // Going through u8string makes the bytes count as UTF-8 on every platform, so non-ASCII names
    // reach the file system as written.
    const fs::path path = folder / fs::path(std::u8string(utf8_name.begin(), utf8_name.end()));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // The path as the file-open dialog hands it to the program.
  static std::string chosen(const fs::path& path) {
#ifdef _WIN32
    // On Windows the native UTF-16 path is carried as WTF-8 and then rewritten in the internal
    // form; elsewhere the native string is used as it is.
    return internal_path_from_windows(wtf8_from_utf16(path.u16string()));
#else
    return path.string();
#endif
  }

  void load(std::optional<std::string> dialog_answer) {
    // nullopt means the dialog returned no file; the answer is queued before load_save asks for
    // it.
    toolkit.dialog_answers.push_back(std::move(dialog_answer));
    load_save(toolkit, display);
  }

  void expect_texts(const std::string& gs, const std::string& ms, const std::string& status) {
    EXPECT_EQ(toolkit.contents[Control::gs], gs);
    EXPECT_EQ(toolkit.contents[Control::ms], ms);
    EXPECT_EQ(toolkit.contents[Control::status], status);
  }

  fs::path folder;
  FakeToolkit toolkit;
  IgnoredEvents events;
  TextDisplay display{toolkit};
};

TEST_F(LoadSaveTest, NoFileChosen) {
  load(std::nullopt);
  expect_texts("none", "none",
               "ERROR: You must select a Civilization VI file.\n" + std::string(path_msg));
}

TEST_F(LoadSaveTest, NothingAtThePath) {
  const std::string path = chosen(folder / "missing" / "gone.Civ6Save");
  load(path);
  expect_texts("none", "none", "ERROR: Cannot find " + native_path(path));
}

// The dialog gives at most longest_chosen_path UTF-16 code units; a longer path is no file.
TEST_F(LoadSaveTest, APathLongerThanTheDialogGivesIsNoFile) {
  const auto missing_path_of_length = [&](std::size_t units) {
    // The clef counts two units.
    std::string path = chosen(folder / "missing") + "/\U0001D11E";
    // The count is in UTF-16 units, and each appended character is ASCII, so one unit. That lets
    // length track the string. The loop stops one unit short, so the final "a" brings the path to
    // exactly units.
    for (std::size_t length = utf16_from_wtf8(path).size(); length + 1 < units; ++length) {
      // A separator is added whenever the byte size is a multiple of 100, which splits the padding
      // into several names instead of one long one.
      path += path.size() % 100 == 0 ? '/' : 'a';
    }
    return path + "a";
  };
  const std::string longest = missing_path_of_length(longest_chosen_path);
  load(longest);
  expect_texts("none", "none", "ERROR: Cannot find " + native_path(longest));

  // A path one unit longer than the dialog can give is treated as no choice at all, not as a
  // missing file.
  load(missing_path_of_length(longest_chosen_path + 1));
  expect_texts("none", "none",
               "ERROR: You must select a Civilization VI file.\n" + std::string(path_msg));
}

TEST_F(LoadSaveTest, AFolderCannotBeRead) {
  // A directory with a save's name exists at the path but cannot be read as a file.
  fs::create_directory(folder / "saves.Civ6Save");
  const std::string path = chosen(folder / "saves.Civ6Save");
  load(path);
  expect_texts("none", "none",
               "Reading saves.Civ6Save... \nERROR: Cannot read " + native_path(path));
}

TEST_F(LoadSaveTest, AnEmptyFileHoldsNoSeeds) {
  load(chosen(write("empty.Civ6Save", {})));
  expect_texts("none", "none",
               "Reading empty.Civ6Save... \nParsing... ERROR: Cannot parse Civ VI save file!");
}

TEST_F(LoadSaveTest, OnlyTheGameSeedFound) {
  load(chosen(write("partial.Civ6Save", partial_bytes)));
  // The game seed is shown as found even though parsing then fails, while the map field stays
  // "none".
  expect_texts("#{FE020100}", "none",
               "Reading partial.Civ6Save... \nParsing... ERROR: Cannot parse Civ VI save file!");
}

TEST_F(LoadSaveTest, BothSeedsFoundInANameWithBlanksAndLettersOutsideAscii) {
  load(chosen(write("Big Map's \xC3\x9F\xC3\xA9.v2.Civ6Save", success_bytes)));
  expect_texts("-2005440939", "1144201745",
               "Reading Big Map's \xC3\x9F\xC3\xA9.v2.Civ6Save... \nParsing... seeds found.\n"
               "You can use these seeds to restart or share a game!");
}

TEST_F(LoadSaveTest, EachLoadStartsAfresh) {
  load(chosen(write("game.Civ6Save", success_bytes)));
  load(chosen(write("game.Civ6Save", success_bytes)));
  // The status holds only the second load's messages, with nothing carried over from the first.
  EXPECT_EQ(toolkit.contents[Control::status],
            "Reading game.Civ6Save... \nParsing... seeds found.\n"
            "You can use these seeds to restart or share a game!");

  load(std::nullopt);
  // A load with no file resets both fields to "none", even after seeds were found.
  expect_texts("none", "none",
               "ERROR: You must select a Civilization VI file.\n" + std::string(path_msg));
}

TEST_F(LoadSaveTest, SetsTheGameFieldThenTheMapFieldThenTheStatusArea) {
  load(std::nullopt);
  std::vector<std::string> sets;
  for (const std::string& call : toolkit.calls) {
    // Only content writes and scroll-bar updates are kept; set_content is logged with the
    // control's number, here 1, 3 and 4 for gs, ms and status.
    if (call.starts_with("set_content") || call == "show_status_scroll_bars") sets.push_back(call);
  }
  // The first check ran when the window was created.
  EXPECT_EQ(sets,
            (std::vector<std::string>{"show_status_scroll_bars", "set_content 1", "set_content 3",
                                      "set_content 4", "show_status_scroll_bars"}));
}

}  // namespace
}  // namespace dunmarrow
