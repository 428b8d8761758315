/*
 * Makes url_recorder.exe the machine's https handler for the life of a RecordingBrowser. The
 * constructor saves the current command before overwriting it, and the destructor restores it, or
 * deletes the value if there was none. The command points the recorder at a record file named
 * after this process id. opened waits until no process with the recorder's name runs, then reads
 * the file one line per handler start.
 */
#include "app/win32/tests/recording_browser.hpp"

#include <windows.h>
// Only after <windows.h>, whose types it takes.
#include <tlhelp32.h>

#include <fstream>

#include "app/win32/tests/app_process.hpp"
#include "app/win32/tests/desktop.hpp"

namespace dunmarrow::driver {

namespace {

// Wine looks the handler up in the machine's classes only, never in the user's.
constexpr wchar_t https_command_key[] = L"https\\shell\\open\\command";
constexpr wchar_t recorder_name[] = L"url_recorder.exe";

std::optional<std::wstring> https_command() {
  // RegGetValueW takes and returns the size in bytes, not characters.
  wchar_t command[1024] = {};
  DWORD size = sizeof command;
  if (RegGetValueW(HKEY_CLASSES_ROOT, https_command_key, nullptr, RRF_RT_REG_SZ, nullptr, command,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return command;
}

void set_https_command(const std::wstring& command) {
  RegSetKeyValueW(HKEY_CLASSES_ROOT, https_command_key, nullptr, REG_SZ, command.c_str(),
                  static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
}

bool recorder_runs() {
  // Scans a snapshot of all processes; TRUE makes the name comparison ignore case. A recorder
  // started by any other process also counts.
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
       more = Process32NextW(snapshot, &entry)) {
    found = CompareStringOrdinal(entry.szExeFile, -1, recorder_name, -1, TRUE) == CSTR_EQUAL;
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace

// The process id in the name keeps test processes running at the same time from sharing a record.
RecordingBrowser::RecordingBrowser()
    : record_(std::filesystem::temp_directory_path() /
              (L"dunmarrow-opened-" + std::to_wstring(GetCurrentProcessId()) + L".txt")),
      replaced_command_(https_command()) {
  // A record left by an earlier process with the same id is dropped, so opened reads only this
  // object's lines.
  std::filesystem::remove(record_);
  // "%*" brings along any parameters the program passes with the address.
  set_https_command(L"\"" + windows_path(URL_RECORDER_EXE) + L"\" \"" + record_.wstring() +
                    L"\" \"%1\" %*");
}

RecordingBrowser::~RecordingBrowser() {
  if (replaced_command_) {
    set_https_command(*replaced_command_);
  } else {
    RegDeleteKeyValueW(HKEY_CLASSES_ROOT, https_command_key, nullptr);
  }
  std::error_code ignored;
  std::filesystem::remove(record_, ignored);
}

std::vector<std::string> RecordingBrowser::opened() const {
  // Waiting first makes sure every append has finished. eventually's result is ignored: on a
  // timeout the file is read as it stands.
  eventually([] { return !recorder_runs(); });
  std::vector<std::string> lines;
  std::ifstream record(record_);
  // With no record file the stream fails at once and the list is empty.
  for (std::string line; std::getline(record, line);) lines.push_back(line);
  return lines;
}

}  // namespace dunmarrow::driver
