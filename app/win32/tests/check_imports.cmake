# Fails unless every DLL that the executable imports is one that Windows itself ships.
# Run with -DEXE=<the executable> -DOBJDUMP=<objdump for its target>.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read the import table of ${EXE}")
endif()

set(system_dlls
  comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll user32.dll
  uxtheme.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" entries "${dump}")
set(imported)
foreach(entry IN LISTS entries)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "${EXE} imports ${dll}, which is no system DLL")
  endif()
  list(APPEND imported ${dll})
endforeach()
if(NOT imported)
  message(FATAL_ERROR "no imports found in ${EXE}")
endif()
message(STATUS "imports only system DLLs: ${imported}")
