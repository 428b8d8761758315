#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow::driver {

// url_recorder.exe as the desktop's handler of https addresses while the object lives; the
// handler it replaces comes back afterwards.
class RecordingBrowser {
 public:
  RecordingBrowser();
  ~RecordingBrowser();
  RecordingBrowser(const RecordingBrowser&) = delete;
  RecordingBrowser& operator=(const RecordingBrowser&) = delete;

  // What each start of the handler was given, one line each: the address and any parameters.
  // Read once every handler started has ended.
  std::vector<std::string> opened() const;

 private:
  std::filesystem::path record_;
  std::optional<std::wstring> replaced_command_;
};

}  // namespace dunmarrow::driver
