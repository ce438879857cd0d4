/*
 * Reads an input's current text into a C++ string.
 */
#include "web/stage/DomTextEntry.h"

#include "web/bridge/JsText.h"

namespace web {

// Nothing is cached; each call reads the element again.
std::string DomTextEntry::Text() const { return TextFromJs(element()["value"]); }

}  // namespace web
