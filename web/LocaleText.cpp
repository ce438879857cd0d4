#include "web/LocaleText.h"

#include <emscripten/val.h>

namespace web {

std::string LocaleText::ToUpper(std::string_view text) const {
  using emscripten::val;
  return val(std::string(text))
      .call<std::string>("toLocaleUpperCase", val::global("navigator")["language"]);
}

}  // namespace web
