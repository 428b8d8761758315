#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace dunmarrow::driver {

// A path of the build as the tests see it under Wine, where the Unix root is drive Z:.
std::wstring windows_path(std::string_view path);

// dunmarrow.exe started as its own process, as a user would start it; ended when the test is
// done with it, if it still runs.
class AppProcess {
 public:
  explicit AppProcess(std::wstring_view arguments = {});
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  DWORD id() const { return process_.dwProcessId; }
  // The exit status once the process has ended, waiting a few seconds; nothing while it runs.
  std::optional<DWORD> exit_status() const;

 private:
  PROCESS_INFORMATION process_{};
};

}  // namespace dunmarrow::driver
