# Assembles the static site from the build's module, the page and the assets:
#   cmake -DSOURCE_DIR=web -DBUILD_DIR=<module dir> -DDIST_DIR=<out> \
#         -DAD_SERVER_URL=<the setting> -P AssembleDist.cmake
# Assets not there yet get placeholders here, in the output only. The service worker
# is written afterwards (tools/build-service-worker.mjs), as it lists every file.
set(FILM_COUNT 349)
set(SOUNDS dogru_ses timeout basla_ses ayar_ses ana_ses)

file(REMOVE_RECURSE "${DIST_DIR}")
file(MAKE_DIRECTORY "${DIST_DIR}")
file(COPY "${BUILD_DIR}/charades.js" "${BUILD_DIR}/charades.wasm"
          "${SOURCE_DIR}/main.js" "${SOURCE_DIR}/style.css" "${SOURCE_DIR}/manifest.webmanifest"
          "${SOURCE_DIR}/ads"
     DESTINATION "${DIST_DIR}")
if(EXISTS "${SOURCE_DIR}/assets")
  file(COPY "${SOURCE_DIR}/assets" DESTINATION "${DIST_DIR}")
endif()

function(placeholder path content)
  if(NOT EXISTS "${DIST_DIR}/${path}")
    file(WRITE "${DIST_DIR}/${path}" "${content}")
  endif()
endfunction()

math(EXPR LAST_FILM "${FILM_COUNT} - 1")
foreach(slot RANGE ${LAST_FILM})
  placeholder("assets/films/s${slot}.svg"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 160 100\"><rect width=\"160\" height=\"100\" fill=\"#5b1f8f\"/><text x=\"80\" y=\"62\" text-anchor=\"middle\" font-size=\"36\" font-family=\"sans-serif\" fill=\"#ffc83d\">s${slot}</text></svg>\n")
endforeach()
foreach(sound ${SOUNDS})
  placeholder("assets/sounds/${sound}.mp3" "")  # does not decode, so it never plays
endforeach()
placeholder("assets/fonts/font.css" "/* placeholder: the system font */\n")
placeholder("assets/icons/favicon.svg"
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><rect width=\"64\" height=\"64\" rx=\"14\" fill=\"#2b1055\"/><circle cx=\"32\" cy=\"32\" r=\"16\" fill=\"#ffc83d\"/></svg>\n")
placeholder("assets/about.txt" "Film Tahmin\n")

# The about text, as text: escaped, one paragraph per blank-line-separated block.
file(READ "${DIST_DIR}/assets/about.txt" about)
string(REPLACE "\r\n" "\n" about "${about}")
string(REPLACE "&" "&amp;" about "${about}")
string(REPLACE "<" "&lt;" about "${about}")
string(REPLACE ">" "&gt;" about "${about}")
string(STRIP "${about}" about)
string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" "</p>\n        <p>" about "${about}")
include("${SOURCE_DIR}/ContentSecurityPolicy.cmake")
content_security_policy("${AD_SERVER_URL}" policy)

file(READ "${SOURCE_DIR}/index.html" page)
string(REPLACE "<!--about-->" "<p>${about}</p>" page "${page}")
string(REPLACE "<!--content-security-policy-->"
  "<meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\">" page "${page}")
file(WRITE "${DIST_DIR}/index.html" "${page}")
