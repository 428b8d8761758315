/*
 * Tests entry_exists and read_whole_file on real entries made in a fresh temporary folder for each
 * test, which the fixture removes again. Paths go through api_path, so each platform gets the byte
 * form the program hands over. Table cases cover files, folders, missing paths, and non-ASCII and
 * over-long names. On POSIX, a FIFO, a socket and a device are read under a FifoReadDeadline, so a
 * blocking read fails instead of hanging. Further tests cover a dangling link, deletion right
 * after a read, and a file another stream holds open.
 */
#include "seeds/save_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "seeds/save_path.hpp"
#include "seeds/unicode_text.hpp"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "seeds/tests/fifo_read_deadline.hpp"
#endif

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// The path as the program hands it over: UTF-8 bytes, WTF-8 on Windows.
std::string api_path(const fs::path& path) {
#ifdef _WIN32
  // Windows paths are UTF-16 natively, and converting them to WTF-8 keeps even unpaired
  // surrogates.
  return wtf8_from_utf16(path.u16string());
#else
  return path.string();
#endif
}

void write_file(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

class SaveFileTest : public testing::Test {
 protected:
  SaveFileTest()
      : folder_(fs::temp_directory_path() /
                ("dunmarrow-save-file-" + std::to_string(std::random_device{}()))) {
    fs::create_directory(folder_);
  }
  ~SaveFileTest() override {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(folder_, ignored);
  }

  // In missing folders, as long as a path the open dialog gives.
  fs::path longest_missing_path() const {
    fs::path path = folder_ / "missing";
    while (api_path(path).size() + 101 < longest_chosen_path) path /= std::string(100, 'd');
    // The loop adds 100-character folders while one more, plus its separator, stays under the
    // limit. The file name then fills the rest, and the -1 leaves room for the separator that /
    // adds, so the path comes to exactly longest_chosen_path bytes.
    return path / std::string(longest_chosen_path - api_path(path).size() - 1, 'f');
  }

  const fs::path folder_;
};

const Bytes some_bytes{0x00, 0x93, 0xE5, 0x0A, 0x0D, 0x1A, 0xFF};

TEST_F(SaveFileTest, ExistenceAndReadOfEntries) {
  const struct {
    const char* name;
    fs::path path;
    std::function<void(const fs::path&)> make;
    bool exists;
    std::optional<Bytes> read;
  } cases[] = {
      {"file", folder_ / "Big Map.Civ6Save", [](auto& p) { write_file(p, some_bytes); }, true,
       some_bytes},
      {"empty file", folder_ / "empty.Civ6Save", [](auto& p) { write_file(p, {}); }, true, Bytes{}},
      {"non-ASCII name", folder_ / fs::path(u8"Gr\u00f6\u00dfe \u00e9t\u00e9 \U0001D11E.Civ6Save"),
       [](auto& p) { write_file(p, some_bytes); }, true, some_bytes},
#ifndef _WIN32
      {"name that is not UTF-8", folder_ / "\xff\xfe.Civ6Save",
       [](auto& p) { write_file(p, some_bytes); }, true, some_bytes},
#endif
      {"path longer than MAX_PATH",
       folder_ / std::string(90, 'a') / std::string(90, 'b') / std::string(90, 'c') /
           "long.Civ6Save",
       [](auto& p) {
         // Three 90-character folders push the path past the 260-character MAX_PATH, and they must
         // exist before the file can be written.
         fs::create_directories(p.parent_path());
         write_file(p, some_bytes);
       },
       true, some_bytes},
      {"folder", folder_ / "saves.Civ6Save", [](auto& p) { fs::create_directory(p); }, true,
       std::nullopt},
      {"missing file", folder_ / "missing.Civ6Save", [](auto&) {}, false, std::nullopt},
      {"missing folder on the way", folder_ / "missing" / "a.Civ6Save", [](auto&) {}, false,
       std::nullopt},
      {"missing file as far down as the dialog reaches", longest_missing_path(), [](auto&) {},
       false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(c.path);
    // A folder exists yet reads as nullopt, while an empty file reads as an empty vector rather
    // than nullopt.
    EXPECT_EQ(entry_exists(api_path(c.path)), c.exists);
    EXPECT_EQ(read_whole_file(api_path(c.path)), c.read);
  }
}

#ifndef _WIN32
void make_fifo(const fs::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

// The socket's entry stays when the socket is closed.
void make_socket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a fixed array. The path must fit with room for a terminating zero, which the
  // zero-initialised address supplies because copy writes at most size - 1 bytes.
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  path.native().copy(address.sun_path, sizeof address.sun_path - 1);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // bind is what creates the socket's entry in the folder; nothing ever listens on it.
  EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(listener);
}

// Pipes and sockets are the read failure at once; a device reads like a file.
TEST_F(SaveFileTest, ReadOfEntriesThatAreNoFiles) {
  const struct {
    const char* name;
    fs::path path;
    std::function<void(const fs::path&)> make;
    std::optional<Bytes> read;
  } cases[] = {
      {"FIFO with no writer", folder_ / "fifo.Civ6Save", make_fifo, std::nullopt},
      {"UNIX socket", folder_ / "socket.Civ6Save", make_socket, std::nullopt},
      {"character device of size 0", "/dev/null", [](auto&) {}, Bytes{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(c.path);
    EXPECT_TRUE(entry_exists(c.path));
    // Made before the read, so that a read blocked on the FIFO's missing writer is released after
    // the deadline and missed() reports it.
    FifoReadDeadline deadline(c.path);
    EXPECT_EQ(read_whole_file(c.path), c.read);
    EXPECT_FALSE(deadline.missed()) << "the read waited for a writer";
  }
}
#endif

TEST_F(SaveFileTest, DanglingLinkExistsButCannotBeRead) {
  const fs::path link = folder_ / "link.Civ6Save";
  std::error_code error;
  // The target is never made, so the link dangles from the start.
  fs::create_symlink(folder_ / "gone.Civ6Save", link, error);
  if (error) {
    GTEST_SKIP() << "links cannot be made here: " << error.message();
  }
  EXPECT_TRUE(entry_exists(api_path(link)));
  EXPECT_EQ(read_whole_file(api_path(link)), std::nullopt);
}

TEST_F(SaveFileTest, FileCanBeDeletedRightAfterTheRead) {
  const fs::path path = folder_ / "a.Civ6Save";
  write_file(path, some_bytes);
  EXPECT_EQ(read_whole_file(api_path(path)), some_bytes);
  std::error_code error;
  fs::remove(path, error);
  EXPECT_FALSE(error) << error.message();
  // Removal straight after the read must succeed and leave no entry behind.
  EXPECT_FALSE(entry_exists(api_path(path)));
}

TEST_F(SaveFileTest, ReadsFileThatAnotherHoldsOpenForWriting) {
  const fs::path path = folder_ / "autosave.Civ6Save";
  const std::string text = "being written";
  std::ofstream writer(path, std::ios::binary);
  // The writer stays open through the read, and the flush puts the text into the file first, so
  // the read sees all of it.
  writer << text << std::flush;
  EXPECT_EQ(read_whole_file(api_path(path)), Bytes(text.begin(), text.end()));
}

}  // namespace
}  // namespace dunmarrow
