/*
 * Tests seed_search through field_texts, which renders both seeds as the two fields show them:
 * integers after a success, otherwise what the search left, either hex bytes or "none". Table
 * cases pin down which marker occurrence counts, how many bytes must precede each marker, and that
 * the map-seed marker must end before the game seed's bytes. Two large tests then stress the
 * backward walk over blocks and lanes, one with many decoy pairs and one with markers at every
 * offset near block and lane edges.
 */
#include "seeds/seed_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dunmarrow {
namespace {

struct FieldTexts {
  std::string game;
  std::string map;
  friend bool operator==(const FieldTexts&, const FieldTexts&) = default;
};

// Lets gtest print FieldTexts readably in failure messages.
void PrintTo(const FieldTexts& texts, std::ostream* out) {
  *out << "{" << texts.game << ", " << texts.map << "}";
}

// What the two seed fields show after a search, converting the seeds of a success to integers.
FieldTexts field_texts(const std::vector<std::uint8_t>& contents) {
  // Both start as monostate, so a seed the search never took prints as "none".
  Seed game_seed;
  Seed map_seed;
  if (seed_search(contents, game_seed, map_seed)) {
    // Only a success guarantees that both variants hold SeedBytes, so std::get cannot throw here.
    game_seed = seed_to_integer(std::get<SeedBytes>(game_seed));
    map_seed = seed_to_integer(std::get<SeedBytes>(map_seed));
  }
  return {text_form(game_seed), text_form(map_seed)};
}

TEST(SeedSearchTest, FieldTextsForByteStrings) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> contents;
    FieldTexts texts;
  } cases[] = {
      {"bytes behind the game-seed marker play no part",
       {0xAA, 0x11, 0x22, 0x33, 0x44, 0x48, 0xCF, 0xE5, 0x9C, 0xBB, 0x55,
        0x66, 0x77, 0x88, 0x93, 0xE5, 0x23, 0x06, 0x03, 0xCC, 0xDD},
       {"-2005440939", "1144201745"}},
      {"shortest success, map-seed marker touching the game seed",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23,
        0x06, 0x03},
       {"134678021", "67305985"}},
      {"no map-seed marker",
       {0x00, 0x01, 0x02, 0xFE, 0x93, 0xE5, 0x23, 0x06, 0x03},
       {"#{FE020100}", "none"}},
      {"map-seed marker ending inside the game seed",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x93, 0xE5, 0x23, 0x06,
        0x03},
       {"#{0706059C}", "none"}},
      {"empty", {}, {"none", "none"}},
      {"no game-seed marker",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08},
       {"none", "none"}},
      {"only the end of a game-seed marker",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0xE5, 0x23, 0x06,
        0x03},
       {"none", "none"}},
      {"game-seed marker at the start",
       {0x93, 0xE5, 0x23, 0x06, 0x03, 0xAA, 0xBB, 0xCC, 0xDD},
       {"none", "none"}},
      {"three bytes in front of the game-seed marker",
       {0x01, 0x02, 0x03, 0x93, 0xE5, 0x23, 0x06, 0x03},
       {"none", "none"}},
      {"the later of two game-seed markers counts",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0xAA, 0xBB, 0xCC, 0xDD, 0x93,
        0xE5, 0x23, 0x06, 0x03, 0x11, 0x22, 0x33, 0x44, 0x93, 0xE5, 0x23, 0x06, 0x03},
       {"1144201745", "67305985"}},
      {"game seed from the end of an earlier game-seed marker",
       {0x0A, 0x0B, 0x0C, 0x0D, 0x48, 0xCF, 0xE5, 0x9C, 0x11, 0x22, 0x33,
        0x44, 0x93, 0xE5, 0x23, 0x06, 0x03, 0x93, 0xE5, 0x23, 0x06, 0x03},
       {"50734053", "218893066"}},
      {"the later of two map-seed markers counts",
       {0xAA, 0xBB, 0xCC, 0xDD, 0x48, 0xCF, 0xE5, 0x9C, 0x01, 0x02, 0x03, 0x04, 0x48,
        0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23, 0x06, 0x03},
       {"134678021", "67305985"}},
      {"map-seed marker only behind the game-seed marker",
       {0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23, 0x06, 0x03, 0x01, 0x02, 0x03, 0x04, 0x48, 0xCF,
        0xE5, 0x9C},
       {"#{08070605}", "none"}},
      {"map-seed marker with three bytes in front",
       {0x01, 0x02, 0x03, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23, 0x06,
        0x03},
       {"#{08070605}", "none"}},
      {"68 is not 48",
       {0x01, 0x02, 0x03, 0x04, 0x68, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23,
        0x06, 0x03},
       {"#{08070605}", "none"}},
      {"C5 is not E5",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xC5, 0x9C, 0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23,
        0x06, 0x03},
       {"#{08070605}", "none"}},
      {"a game-seed marker cut off by the end is no marker",
       {0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C, 0x05, 0x06, 0x07, 0x08,
        0x93, 0xE5, 0x23, 0x06, 0x03, 0x11, 0x22, 0x33, 0x44, 0x93, 0xE5, 0x23},
       {"134678021", "67305985"}},
  };
  // Worked case, using the first entry: the last game-seed marker starts at 14, so the game seed
  // is bytes 10..13 (55 66 77 88). Read as 0x88776655, that is -2005440939. The map search covers
  // only bytes 0..9, finds its marker at 5, and takes 11 22 33 44 = 1144201745.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In "map-seed marker ending inside the game seed", the game seed is bytes 7..10 and the map
    // search sees only bytes 0..6, which cut the marker off, so the game seed stays as hex.
    EXPECT_EQ(field_texts(c.contents), c.texts);
  }
}

TEST(SeedSearchTest, SeedNotTakenKeepsItsValue) {
  const std::vector<std::uint8_t> partial{0x00, 0x01, 0x02, 0xFE, 0x93, 0xE5, 0x23, 0x06, 0x03};
  Seed game_seed = std::int32_t{7};
  Seed map_seed = std::int32_t{8};
  // Eight bytes cut the game-seed marker off, so neither seed changes. With all nine bytes, the
  // game seed is overwritten even though the map seed is missing and the result is false.
  EXPECT_FALSE(seed_search(std::span(partial).first(8), game_seed, map_seed));
  EXPECT_EQ(game_seed, Seed{std::int32_t{7}});
  EXPECT_EQ(map_seed, Seed{std::int32_t{8}});

  EXPECT_FALSE(seed_search(partial, game_seed, map_seed));
  EXPECT_EQ(game_seed, (Seed{SeedBytes{0x00, 0x01, 0x02, 0xFE}}));
  EXPECT_EQ(map_seed, Seed{std::int32_t{8}});
}

TEST(SeedSearchTest, FindsMarkersFarApartAmongDecoys) {
  // Many bytes that end a marker, so the backward walk stops and goes on often.
  std::vector<std::uint8_t> contents{0x01, 0x02, 0x03, 0x04, 0x48, 0xCF, 0xE5, 0x9C};
  // 500,000 filler bytes separate the markers and 300,000 follow, so both searches cross thousands
  // of 256-byte blocks.
  for (int filler = 0; filler < 100000; ++filler) {
    contents.insert(contents.end(), {0xE5, 0x9C, 0x23, 0x06, 0x03});
  }
  contents.insert(contents.end(), {0x05, 0x06, 0x07, 0x08, 0x93, 0xE5, 0x23, 0x06, 0x03});
  for (int filler = 0; filler < 100000; ++filler) {
    // These groups hold the game marker's last two bytes but never the whole marker, so the first
    // search must scan back through all of them.
    contents.insert(contents.end(), {0x06, 0x03, 0x9C});
  }
  EXPECT_EQ(field_texts(contents), (FieldTexts{"134678021", "67305985"}));
}

TEST(SeedSearchTest, FindsMarkersWhereverTheyLie) {
  // Around whole numbers of the blocks and vectors the search reads, counted from the end.
  const std::size_t sizes[] = {17,  18,  19,  20,  31,  32,  33,  35,  36,  37,
                               255, 256, 257, 258, 259, 260, 261, 275, 276, 277,
                               515, 516, 517, 531, 532, 533, 771, 772, 773};
  const std::vector<std::uint8_t> game{0x11, 0x12, 0x13, 0x14, 0x93, 0xE5, 0x23, 0x06, 0x03};
  const std::vector<std::uint8_t> map{0x21, 0x22, 0x23, 0x24, 0x48, 0xCF, 0xE5, 0x9C};
  // The second filler puts both markers' last two bytes into every chunk above a marker, so
  // that the walk scans the chunk and goes on from its edge.
  const std::vector<std::uint8_t> fillers[] = {{0xAA}, {0x06, 0x03, 0xE5, 0x9C}};
  const auto finds_both = [&](const std::vector<std::uint8_t>& filler, std::size_t size,
                              std::size_t map_at, std::size_t game_at) {
    std::vector<std::uint8_t> contents(size);
    // The filler repeats from index 0, so the decoy pairs keep fixed offsets wherever the markers
    // overwrite them.
    for (std::size_t at = 0; at < size; ++at) contents[at] = filler[at % filler.size()];
    std::copy(map.begin(), map.end(), contents.begin() + map_at);
    std::copy(game.begin(), game.end(), contents.begin() + game_at);
    Seed game_seed;
    Seed map_seed;
    return seed_search(contents, game_seed, map_seed) &&
           game_seed == Seed{SeedBytes{0x11, 0x12, 0x13, 0x14}} &&
           map_seed == Seed{SeedBytes{0x21, 0x22, 0x23, 0x24}};
  };
  for (const auto& filler : fillers) {
    SCOPED_TRACE(filler.size() == 1 ? "plain filler" : "filler of decoy pairs");
    for (const std::size_t size : sizes) {
      // With the game block here, its marker's last byte is the final byte of the contents.
      const std::size_t game_at_end = size - game.size();
      // The game block moves from just past the 8-byte map block to the end, trying every end
      // position of the first search.
      for (std::size_t game_at = map.size(); game_at <= game_at_end; ++game_at) {
        EXPECT_TRUE(finds_both(filler, size, 0, game_at))
            << size << " bytes, game seed at " << game_at;
      }
      // With the game block at the end, the map block moves from the start until it touches the
      // game seed, covering every position the second search can see.
      for (std::size_t map_at = 0; map_at + map.size() <= game_at_end; ++map_at) {
        EXPECT_TRUE(finds_both(filler, size, map_at, game_at_end))
            << size << " bytes, map seed at " << map_at;
      }
    }
  }
}

}  // namespace
}  // namespace dunmarrow
