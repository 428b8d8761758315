#include <windows.h>

#include "app/program.hpp"
#include "app/win32/win32_toolkit.hpp"

// The command line is ignored: the program takes no options.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  dunmarrow::Win32Toolkit toolkit(instance);
  return dunmarrow::run_program(toolkit);
}
