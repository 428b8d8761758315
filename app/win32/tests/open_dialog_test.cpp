/*
 * Runs Load Save end to end against the program's real window. The tests check the dialog's owner
 * and controls, the gs, ms and status texts for a table of files, the filtering of a folder's
 * listing, the status scroll bar for a long path, and a screenshot. Each test gets its own program
 * process, window and temporary folder of save files. Expected status texts are built from the
 * same pieces the program writes, with "\r\n" as the line break the edit control shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/win32/tests/app_window.hpp"
#include "app/win32/tests/desktop.hpp"
#include "app/win32/tests/open_dialog_driver.hpp"
#include "app/win32/tests/save_files.hpp"
#include "app/win32/tests/screenshot.hpp"

namespace dunmarrow::driver {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::wstring folder_hint =
    L"These are usually in \"Documents\" or \"My documents\" under\r\n"
    L"\\My Games\\Sid Meier's Civilization VI\\Saves\\";
// The status expected whenever the dialog is cancelled, in every test here.
const std::wstring no_file = L"ERROR: You must select a Civilization VI file.\r\n" + folder_hint;

// Both seeds: the game seed 55 66 77 88 in front of its marker, the map seed 11 22 33 44.
const Bytes both_seeds = {0xAA, 0x11, 0x22, 0x33, 0x44, 0x48, 0xCF, 0xE5, 0x9C, 0xBB, 0x55,
                          0x66, 0x77, 0x88, 0x93, 0xE5, 0x23, 0x06, 0x03, 0xCC, 0xDD};
// The game seed only.
const Bytes game_seed_only = {0x00, 0x01, 0x02, 0xFE, 0x93, 0xE5, 0x23, 0x06, 0x03};

// The first line the program writes for a file it goes on to open; the space before "\r\n" is part
// of the expected text.
std::wstring reading(std::wstring_view name) {
  return L"Reading " + std::wstring(name) + L"... \r\n";
}

std::wstring parse_failure(std::wstring_view name) {
  return reading(name) + L"Parsing... ERROR: Cannot parse Civ VI save file!";
}

std::wstring seeds_found(std::wstring_view name) {
  return reading(name) +
         L"Parsing... seeds found.\r\nYou can use these seeds to restart or share a game!";
}

// True when the edit control's window style holds the given WS_ bit.
bool shows_scroll_bar(HWND edit, LONG bar) {
  return (style_of(edit) & bar) != 0;
}

// Members are built in declaration order, so process_ exists before app_, which is given it.
class OpenDialog : public ::testing::Test {
 protected:
  AppProcess process_;
  AppWindow app_{process_};
  SaveFiles files_;
};

TEST_F(OpenDialog, AsksForOneSaveFileOnBehalfOfTheMainWindow) {
  const HWND dialog = open_load_dialog(process_, app_);
  ASSERT_NE(dialog, nullptr);

  // Owned by the frame and with the frame disabled, the dialog is modal to the main window.
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), app_.frame);
  EXPECT_FALSE(IsWindowEnabled(app_.frame)) << "the main window takes no input meanwhile";
  const HWND filter = GetDlgItem(dialog, file_type_list);
  // The type list holds a single filter, so no other file types can be offered.
  EXPECT_EQ(SendMessageW(filter, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(text_of(filter), L"Civ6Save");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, read_only_box))) << "no read-only check box";
  EXPECT_EQ(text_of(GetDlgItem(dialog, file_name_box)), L"") << "no initial file name";

  cancel(dialog);
  // The status is written only after the dialog has closed, hence the polling.
  EXPECT_TRUE(eventually([&] { return app_.text(Control::status) == no_file; }));
  EXPECT_TRUE(IsWindowEnabled(app_.frame));
}

// One row of the table: the name to type and the three texts expected afterwards.
struct Outcome {
  std::wstring name;  // typed into the dialog; empty to cancel it
  std::wstring gs;
  std::wstring ms;
  std::wstring status;
};

TEST_F(OpenDialog, ReportsEachOutcomeOfLoadSave) {
  const std::wstring unusual_name = L"v1.2 Big Map \u00DF\u00E9's.Civ6Save";
  const std::wstring missing = files_.path(L"missing.Civ6Save");
  const std::wstring in_missing_folder = files_.path(L"no folder\\a.Civ6Save");
  const std::wstring without_extension = files_.path(L"typed");
  const std::wstring locked = files_.file(L"locked.Civ6Save", both_seeds);

  // Held open without sharing, so the program cannot open it for reading.
  const HANDLE lock =
      CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);

  // Rows cover: seeds found; cancel; a missing file; a file in a missing folder; a typed name
  // without the extension, which is reported as given; a locked file, read after its "Reading"
  // line is shown; an empty file; a file holding only the game seed, whose gs is shown even though
  // parsing fails; and a non-ASCII name with the same bytes as the first row, giving the same
  // seeds.
  const Outcome outcomes[] = {
      {files_.file(L"seeds.Civ6Save", both_seeds), L"-2005440939", L"1144201745",
       seeds_found(L"seeds.Civ6Save")},
      {L"", L"none", L"none", no_file},
      {missing, L"none", L"none", L"ERROR: Cannot find " + missing},
      {in_missing_folder, L"none", L"none", L"ERROR: Cannot find " + in_missing_folder},
      {without_extension, L"none", L"none", L"ERROR: Cannot find " + without_extension},
      {locked, L"none", L"none", reading(L"locked.Civ6Save") + L"ERROR: Cannot read " + locked},
      {files_.file(L"empty.Civ6Save", {}), L"none", L"none", parse_failure(L"empty.Civ6Save")},
      {files_.file(L"game.Civ6Save", game_seed_only), L"#{FE020100}", L"none",
       parse_failure(L"game.Civ6Save")},
      {files_.file(unusual_name, both_seeds), L"-2005440939", L"1144201745",
       seeds_found(unusual_name)},
  };
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    // An empty name becomes nullopt, which makes load_save cancel the dialog.
    const auto name =
        outcome.name.empty() ? std::nullopt : std::optional(std::wstring_view(outcome.name));
    const Shown shown = load_save(process_, app_, name);
    EXPECT_EQ(shown.gs, outcome.gs);
    EXPECT_EQ(shown.ms, outcome.ms);
    EXPECT_EQ(shown.status, outcome.status);
  }
  // The lock is held through the whole loop, though only the locked row depends on it.
  CloseHandle(lock);
}

TEST_F(OpenDialog, ListsTheSaveFilesOfAFolderInAnyLetterCase) {
  files_.file(L"a.Civ6Save", {});
  files_.file(L"b.CIV6SAVE", {});
  files_.file(L"c.txt", {});
  // c.txt is left out by the filter, while b's upper-case extension still matches; the order is
  // that of listed_names's sort.
  const std::vector<std::wstring> save_files = {L"a.Civ6Save", L"b.CIV6SAVE"};
  const HWND dialog = open_load_dialog(process_, app_);
  ASSERT_NE(dialog, nullptr);

  open_folder(dialog, files_.folder());
  std::vector<std::wstring> listed;
  // The shell fills the list asynchronously; eventually's result is ignored so that the EXPECT
  // below reports the last list seen.
  eventually([&] {
    listed = listed_names(dialog);
    return listed == save_files;
  });
  EXPECT_EQ(listed, save_files);
  cancel(dialog);
}

TEST_F(OpenDialog, ShowsTheHorizontalBarForAPathWiderThanTheStatusArea) {
  const HWND status = app_.control(Control::status);
  // A single-line path made more than 120 characters wide overflows the status width but not its
  // height.
  const std::wstring long_path = files_.path(std::wstring(120, L'x') + L".Civ6Save");

  load_save(process_, app_, long_path);
  EXPECT_TRUE(shows_scroll_bar(status, WS_HSCROLL));
  EXPECT_FALSE(shows_scroll_bar(status, WS_VSCROLL));

  // After About replaces the long path in the status, neither bar shows.
  click(app_.control(Control::about));
  EXPECT_FALSE(shows_scroll_bar(status, WS_HSCROLL));
  EXPECT_FALSE(shows_scroll_bar(status, WS_VSCROLL));
}

TEST_F(OpenDialog, LeavesAScreenshotOfASuccessfulLoad) {
  load_save(process_, app_, files_.file(L"Big Map.Civ6Save", both_seeds));
  // Writes the window as it stands after a successful load to the path the build defines.
  EXPECT_TRUE(save_screenshot(app_.frame, windows_path(DUNMARROW_SCREENSHOT)));
}

}  // namespace
}  // namespace dunmarrow::driver
