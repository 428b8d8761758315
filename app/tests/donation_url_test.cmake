cmake_minimum_required(VERSION 3.25)

# Runs the configure-time check of the donation address on good and bad addresses, each in a
# child CMake, since a rejected address ends the script that checks it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/donation_url.cmake)

if(DEFINED URL)
  check_donation_url("${URL}")
  return()
endif()

set(accepted
  "https://velloran-studios.example/donate"
  "https://pay.example:8443/give?to=velloran&amount=5%20EUR"
)
set(rejected
  "http://velloran-studios.example/donate"
  "https://"
  "https://a b.example/"
  "https://x.example/\"&calc"
  "https://x.example/a\\b"
  "https://x.example/a\nb"
  "file:///etc/passwd"
  "javascript:alert(1)"
)

function(expect_check url expected_result)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DURL=${url}" -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(expected_result STREQUAL "accepted" AND NOT result EQUAL 0)
    message(SEND_ERROR "rejected a good address: ${url}")
  elseif(expected_result STREQUAL "rejected" AND result EQUAL 0)
    message(SEND_ERROR "accepted a bad address: ${url}")
  endif()
endfunction()

foreach(url IN LISTS accepted)
  expect_check("${url}" accepted)
endforeach()
foreach(url IN LISTS rejected)
  expect_check("${url}" rejected)
endforeach()
