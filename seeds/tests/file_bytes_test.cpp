/*
 * Tests read_file_bytes against FakeFile, an in-memory file whose requests can be capped in length
 * or made to fail. Each test checks the bytes returned and, where it matters, the length of every
 * request. Together the tests cover reads in chunks, short deliveries, files whose size changed, a
 * size of zero, failed requests and sizes too large to allocate.
 */
#include "seeds/file_bytes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace dunmarrow {
namespace {

constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

// A file in memory that delivers at most `most_per_request` bytes a request and fails the
// request numbered `failing_request` (from 0).
struct FakeFile {
  explicit FakeFile(std::vector<std::uint8_t> bytes, std::size_t most = unbounded,
                    std::size_t failing = unbounded)
      : contents(std::move(bytes)), most_per_request(most), failing_request(failing) {}

  std::vector<std::uint8_t> contents;
  std::size_t most_per_request;
  std::size_t failing_request;
  std::size_t position = 0;
  std::vector<std::size_t> asked;

  // The failure check comes before the request is recorded, so a failing request never appears in
  // `asked`.
  std::optional<std::size_t> read(std::span<std::uint8_t> room) {
    if (asked.size() == failing_request) {
      return std::nullopt;
    }
    asked.push_back(room.size());
    // The smallest of room, cap and bytes left, so a request past the end delivers 0 bytes.
    const std::size_t count = std::min({room.size(), most_per_request, contents.size() - position});
    std::copy_n(contents.begin() + position, count, room.begin());
    position += count;
    return count;
  }

  ReadRequest request() {
    return [this](std::span<std::uint8_t> room) { return read(room); };
  }
};

const std::vector<std::uint8_t> ten_bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(FileBytesTest, ReadsTheWholeSizeInRequestsOfBoundedLength) {
  FakeFile file{ten_bytes};
  EXPECT_EQ(read_file_bytes(10, 4, file.request()), ten_bytes);
  EXPECT_EQ(file.asked, (std::vector<std::size_t>{4, 4, 2}));
}

TEST(FileBytesTest, GoesOnAfterShortDeliveries) {
  FakeFile file{ten_bytes, 3};
  EXPECT_EQ(read_file_bytes(10, 100, file.request()), ten_bytes);
  // Each request asks for all that is still missing: 10, then 10-3=7, 7-3=4, 4-3=1.
  EXPECT_EQ(file.asked, (std::vector<std::size_t>{10, 7, 4, 1}));
}

TEST(FileBytesTest, GivesWhatIsThereWhenTheFileChangedSize) {
  FakeFile shortened{ten_bytes};
  // Given a size of 16, only 10 bytes exist and the 10 are expected back; given a size of 6 for a
  // 10-byte file, reading stops after 6.
  EXPECT_EQ(read_file_bytes(16, 4, shortened.request()), ten_bytes);
  FakeFile grown{ten_bytes};
  EXPECT_EQ(read_file_bytes(6, 4, grown.request()), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5}));
}

TEST(FileBytesTest, EmptySizeMakesNoRequest) {
  FakeFile file{ten_bytes};
  EXPECT_EQ(read_file_bytes(0, 4, file.request()), std::vector<std::uint8_t>{});
  EXPECT_TRUE(file.asked.empty());
}

TEST(FileBytesTest, FailedRequestGivesNoBytes) {
  for (std::size_t failing : {0, 2}) {
    SCOPED_TRACE(failing);
    FakeFile file{ten_bytes, 4, failing};
    EXPECT_EQ(read_file_bytes(10, 4, file.request()), std::nullopt);
  }
}

TEST(FileBytesTest, SizeWithoutRoomGivesNoBytes) {
  // Sizes at and past the vector's max_size are expected to fail before any request is made.
  const std::uint64_t max_size = std::vector<std::uint8_t>{}.max_size();
  for (std::uint64_t size : {max_size, std::numeric_limits<std::uint64_t>::max()}) {
    SCOPED_TRACE(size);
    FakeFile file{ten_bytes};
    EXPECT_EQ(read_file_bytes(size, 4, file.request()), std::nullopt);
    EXPECT_TRUE(file.asked.empty());
  }
}

}  // namespace
}  // namespace dunmarrow
