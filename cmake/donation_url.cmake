# The donation address goes to the browser launcher as it stands: only a plain https address of
# URL characters is accepted, so no blank, quote, backslash or control character can reach it.
function(check_donation_url url)
  set(host "[A-Za-z0-9.-]+(:[0-9]+)?")
  set(path "(/[A-Za-z0-9._~:/?#@!$&'()*+,=%-]*)?")
  if(NOT url MATCHES "^https://${host}${path}$")
    message(FATAL_ERROR "DUNMARROW_DONATION_URL must be a plain https address, not '${url}'")
  endif()
endfunction()
