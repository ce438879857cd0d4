# The page's policy for each kind of AD_SERVER_URL setting: a relative address adds
# nothing ('self' covers it), an absolute one adds its origin to where the page may
# connect, and one the policy could not name safely stops the build.
#   cmake -P content-security-policy.test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../ContentSecurityPolicy.cmake)

# Run again by the cases that must fail, with only the setting to try.
if(DEFINED TRY_AD_SERVER_URL)
  content_security_policy("${TRY_AD_SERVER_URL}" policy)
  return()
endif()

set(failures "")
function(expect_connect url expected)
  content_security_policy("${url}" policy)
  if(NOT policy MATCHES "; connect-src ([^;]*);")
    set(failures "${failures}\n${url}: no connect-src in ${policy}" PARENT_SCOPE)
  elseif(NOT CMAKE_MATCH_1 STREQUAL expected)
    set(failures "${failures}\n${url}: connect-src ${CMAKE_MATCH_1}, not ${expected}" PARENT_SCOPE)
  endif()
endfunction()

expect_connect("ads/" "'self' https:")
expect_connect("../ads/v2/" "'self' https:")
expect_connect("/ads/" "'self' https:")
expect_connect("https://ads.example.com/v1/" "'self' https: https://ads.example.com")
expect_connect("HTTPS://Ads.Example.COM" "'self' https: https://ads.example.com")
expect_connect("http://192.168.1.20:8000/ads/" "'self' https: http://192.168.1.20:8000")
expect_connect("http://[::1]:9000/" "'self' https: http://[::1]:9000")

foreach(url
    "//ads.example.com/"
    "ftp://ads.example.com/"
    "javascript:alert(1)"
    "https://ads.example.com; script-src *"
    "https://ads.example.com/'unsafe-inline'"
    "https://ads.example.com/\"><script>"
    "https://user@ads.example.com/")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DTRY_AD_SERVER_URL=${url}" -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(failures "${failures}\n${url}: accepted")
  endif()
endforeach()

content_security_policy("ads/" policy)
foreach(directive "script-src 'self' 'wasm-unsafe-eval'" "style-src 'self'" "img-src 'self' blob:"
                  "object-src 'none'" "base-uri 'self'" "form-action 'none'")
  string(FIND "${policy}" "${directive}" at)
  if(at EQUAL -1)
    set(failures "${failures}\nno ${directive} in ${policy}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
