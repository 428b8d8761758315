#include "app/win32/tests/app_process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/win32/wide_text.hpp"

namespace dunmarrow::driver {

namespace {

constexpr DWORD exit_wait_ms = 10000;

void set_user_value(const wchar_t* key, const wchar_t* name, std::wstring_view value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, value.data(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Settings of the Wine prefix the tests run in; Windows itself ignores these keys.
void prepare_desktop() {
  // No browser and no mail program to start, so "Say Thanks" opens nothing on the test desktop.
  set_user_value(L"Software\\Wine\\WineBrowser", L"Browsers", L"");
  set_user_value(L"Software\\Wine\\WineBrowser", L"Mailers", L"");
  // Xvfb runs no window manager: Wine then draws the frames itself, so screenshots show them.
  set_user_value(L"Software\\Wine\\X11 Driver", L"Decorated", L"N");
}

}  // namespace

std::wstring windows_path(std::string_view path) {
  std::wstring converted = (path.starts_with('/') ? L"Z:" : L"") + win32::wide_from_text(path);
  std::replace(converted.begin(), converted.end(), L'/', L'\\');
  return converted;
}

AppProcess::AppProcess(std::wstring_view arguments) {
  prepare_desktop();
  const std::wstring exe = windows_path(DUNMARROW_EXE);
  std::wstring command_line = L"\"" + exe + L"\"";
  if (!arguments.empty()) command_line += L" " + std::wstring(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const bool started = CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, nullptr, &startup, &process_);
  EXPECT_TRUE(started) << "cannot start " << DUNMARROW_EXE;
}

AppProcess::~AppProcess() {
  if (!process_.hProcess) return;
  if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::optional<DWORD> AppProcess::exit_status() const {
  if (WaitForSingleObject(process_.hProcess, exit_wait_ms) != WAIT_OBJECT_0) return std::nullopt;
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

}  // namespace dunmarrow::driver
