#include "app/load_save.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/status_message.hpp"
#include "seeds/save_file.hpp"
#include "seeds/save_path.hpp"
#include "seeds/seed.hpp"
#include "seeds/seed_search.hpp"

namespace dunmarrow {

namespace {

// The dialog's choice; a path longer than the dialog may give counts as no file on every
// platform, not only where the dialog refuses it itself.
std::optional<std::string> chosen_file(Toolkit& toolkit) {
  std::optional<std::string> file = toolkit.choose_save_file();
  if (file && !within_longest_chosen_path(*file)) return std::nullopt;
  return file;
}

// Adds the pieces of the first failure, or of success, to `stat`.
void report(Toolkit& toolkit, Seed& game_seed, Seed& map_seed, StatusMessage& stat) {
  const std::optional<std::string> file = chosen_file(toolkit);
  if (!file) {
    stat.text("ERROR: You must select a Civilization VI file.").line_break().folder_hint();
    return;
  }
  if (!entry_exists(native_path(*file))) {
    stat.text("ERROR: Cannot find ").native_path(*file);
    return;
  }
  stat.text("Reading ").file_name(*file).text("... ").line_break();
  const std::optional<std::vector<std::uint8_t>> contents = read_whole_file(native_path(*file));
  if (!contents) {
    stat.text("ERROR: Cannot read ").native_path(*file);
    return;
  }
  stat.text("Parsing... ");
  if (!seed_search(*contents, game_seed, map_seed)) {
    stat.text("ERROR: Cannot parse Civ VI save file!");
    return;
  }
  game_seed = seed_to_integer(std::get<SeedBytes>(game_seed));
  map_seed = seed_to_integer(std::get<SeedBytes>(map_seed));
  stat.text("seeds found.")
      .line_break()
      .text("You can use these seeds to restart or share a game!");
}

}  // namespace

void load_save(Toolkit& toolkit, TextDisplay& display) {
  Seed game_seed;
  Seed map_seed;
  StatusMessage stat;
  report(toolkit, game_seed, map_seed, stat);
  display.set(Control::gs, text_form(game_seed));
  display.set(Control::ms, text_form(map_seed));
  display.set(Control::status, stat.join());
}

}  // namespace dunmarrow
