# The page's Content-Security-Policy, carried by the page itself (a <meta>, so every
# static host serves it): scripts, styles and pictures only from the game's own origin
# (pictures also from blob: addresses, under which the interstitial shows the image it
# has read), WebAssembly compiled, nothing inline (but the page's own start script and
# first screen's style, whose hashes tools/inline-hashes.mjs adds to the built page's
# policy), no plugins, no forms, no other base.
# The page may fetch from its own origin, the ad server and any https address (a
# creative's image may live anywhere on https; the interstitial reads it with fetch to
# bound its size). A relative ad server address is on the page's own origin.
function(content_security_policy ad_server_url out)
  set(ad_origin "")
  if(ad_server_url MATCHES "^//" OR ad_server_url MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
    set(host "([A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*|\\[[0-9A-Fa-f:.]+\\])")
    if(NOT ad_server_url MATCHES "^([Hh][Tt][Tt][Pp][Ss]?://${host}(:[0-9]+)?)(/[^ ;,'\"<>]*)?$")
      message(FATAL_ERROR "AD_SERVER_URL must be an http or https address or a relative "
                          "path, not: ${ad_server_url}")
    endif()
    string(TOLOWER " ${CMAKE_MATCH_1}" ad_origin)
  endif()
  set(directives
    "default-src 'self'"
    "script-src 'self' 'wasm-unsafe-eval'"
    "style-src 'self'"
    "img-src 'self' blob:"
    "connect-src 'self' https:${ad_origin}"
    "worker-src 'self'"
    "object-src 'none'"
    "base-uri 'self'"
    "form-action 'none'")
  list(JOIN directives "; " policy)
  set(${out} "${policy}" PARENT_SCOPE)
endfunction()
