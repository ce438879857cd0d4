#include "web/LocaleText.h"

#include "web/Page.h"

namespace web {

std::string LocaleText::ToUpper(std::string_view text) const {
  using emscripten::val;
  return val(std::string(text))
      .call<std::string>("toLocaleUpperCase", page::Navigator()["language"]);
}

}  // namespace web
