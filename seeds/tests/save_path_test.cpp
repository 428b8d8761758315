/*
 * Tests the conversions between Windows paths and the internal slash form, the platform's native
 * form, file-name extraction and the length limit on chosen paths. Each table case is checked in
 * both directions, so the internal form must keep enough to rebuild the exact Windows path.
 */
#include "seeds/save_path.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dunmarrow {
namespace {

TEST(SavePathTest, WindowsPathsRoundTripThroughTheInternalForm) {
  const struct {
    const char* windows;
    const char* internal;
    const char* name;
  } cases[] = {
      {R"(C:\Games\Saves\Big Map.Civ6Save)", "/C/Games/Saves/Big Map.Civ6Save", "Big Map.Civ6Save"},
      {R"(d:\x.Civ6Save)", "/d/x.Civ6Save", "x.Civ6Save"},
      {R"(\\srv\saves\a.Civ6Save)", "/srv/saves/a.Civ6Save", "a.Civ6Save"},
      {R"(\\file-server\share\deep\er\a.Civ6Save)", "/file-server/share/deep/er/a.Civ6Save",
       "a.Civ6Save"},
      {R"(C:\Users\O'Neil\Rome's  turn 12.Civ6Save)", "/C/Users/O'Neil/Rome's  turn 12.Civ6Save",
       "Rome's  turn 12.Civ6Save"},
      {R"(C:\saves\v1.2.final..Civ6Save)", "/C/saves/v1.2.final..Civ6Save", "v1.2.final..Civ6Save"},
      {"C:\\Spiele\\Gr\u00f6\u00dfe\\\u00e9t\u00e9.Civ6Save",
       "/C/Spiele/Gr\u00f6\u00dfe/\u00e9t\u00e9.Civ6Save", "\u00e9t\u00e9.Civ6Save"},
      {"C:\\saves\\\U0001D11E clef.Civ6Save", "/C/saves/\U0001D11E clef.Civ6Save",
       "\U0001D11E clef.Civ6Save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    // A drive letter keeps its case and becomes the first folder. A UNC server name also becomes
    // the first folder, with the leading backslash pair dropped.
    EXPECT_EQ(internal_path_from_windows(c.windows), c.internal);
    // The reverse conversion must give back the input byte for byte, including doubled spaces,
    // apostrophes, repeated dots and UTF-8 text.
    EXPECT_EQ(windows_native_path(c.internal), c.windows);
    EXPECT_EQ(file_name(c.internal), c.name);
  }
}

TEST(SavePathTest, NativePathIsThePlatformsForm) {
#ifdef _WIN32
  // "/C" becomes drive C:, while "/srv" becomes the server \\srv.
  EXPECT_EQ(native_path("/C/Games/Big Map.Civ6Save"), R"(C:\Games\Big Map.Civ6Save)");
  EXPECT_EQ(native_path("/srv/saves/a.Civ6Save"), R"(\\srv\saves\a.Civ6Save)");
#else
  // Elsewhere the internal form is already native and comes back unchanged.
  EXPECT_EQ(native_path("/home/ann/My Game.Civ6Save"), "/home/ann/My Game.Civ6Save");
#endif
}

// Counted in UTF-16 code units: a character outside the Basic Multilingual Plane counts two.
TEST(SavePathTest, LongestChosenPathIsCountedInUtf16CodeUnits) {
  const std::string clef = "\U0001D11E";
  const std::string e_acute = "\u00E9";
  const auto repeated = [](const std::string& text, std::size_t times) {
    std::string result;
    for (std::size_t time = 0; time < times; ++time) result += text;
    return result;
  };
  const struct {
    const char* name;
    std::string path;
    bool within;
  } cases[] = {
      {"ASCII, longest", "/" + std::string(longest_chosen_path - 1, 'a'), true},
      {"ASCII, one more", "/" + std::string(longest_chosen_path, 'a'), false},
      {"two-byte letters count one each", "/" + repeated(e_acute, longest_chosen_path - 1), true},
      {"a clef counts two, longest", "/" + std::string(longest_chosen_path - 3, 'a') + clef, true},
      {"a clef counts two, one more", "/" + std::string(longest_chosen_path - 2, 'a') + clef,
       false},
  };
  // Worked count: "/" plus longest-3 letters plus a clef is 1 + (longest - 3) + 2 = longest units,
  // so it is within, and one letter more goes over. Each é is two bytes but one unit, so counting
  // bytes would put that case over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(within_longest_chosen_path(c.path), c.within);
  }
}

TEST(SavePathTest, FileNameKeepsAnyBytes) {
  // Bytes that are not UTF-8 are kept as they are, and a name without a dot is returned whole.
  EXPECT_EQ(file_name("/home/ann/\xff\xfe name.Civ6Save"), "\xff\xfe name.Civ6Save");
  EXPECT_EQ(file_name("/home/ann/no extension"), "no extension");
}

}  // namespace
}  // namespace dunmarrow
