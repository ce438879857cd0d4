#pragma once

#include <string>

#include <emscripten/val.h>

namespace web {

// An element's attribute (its name a literal of the code) as text; "" when it has none.
std::string AttributeText(const emscripten::val& element, const char* name);

}  // namespace web
