// Stands in for the browser in the tests: registered as the handler of an address scheme, it
// appends the arguments it was given after the record file as one line to that file.
#include <windows.h>

#include <string>

#include "app/win32/wide_text.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count < 2) return 1;
  std::wstring line;
  for (int i = 2; i < count; ++i) line += (i > 2 ? L" " : L"") + std::wstring(arguments[i]);
  const std::string record = dunmarrow::win32::text_from_wide(line) + "\n";
  // One write in append mode, so that handlers running at once add whole lines.
  const HANDLE file =
      CreateFileW(arguments[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  LocalFree(arguments);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool complete =
      WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr) &&
      written == record.size();
  CloseHandle(file);
  return complete ? 0 : 1;
}
