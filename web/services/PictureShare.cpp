/*
 * Copies the title and the lines, in their order, into JavaScript strings and hands them to an
 * external function that shares them.
 */
#include "web/services/PictureShare.h"

#include <emscripten/val.h>

#include "web/bridge/JsText.h"

extern "C" {
void web_share_picture(emscripten::EM_VAL title, emscripten::EM_VAL lines);
}

namespace web {

void PictureShare::ShareAsPicture(std::string_view title, const std::vector<std::string>& lines) {
  emscripten::val rows = emscripten::val::array();
  for (const std::string& line : lines) rows.call<void>("push", TextToJs(line));
  const emscripten::val heading = TextToJs(title);
  // as_handle only lends the values: heading and rows keep ownership through the call.
  web_share_picture(heading.as_handle(), rows.as_handle());
}

}  // namespace web
