#pragma once

#include <string>
#include <string_view>

namespace web {

// Upper case by the rules of the browser's language (navigator.language), or of the
// root locale where that is no valid language tag.
std::string LocaleUpperCase(std::string_view text);

}  // namespace web
