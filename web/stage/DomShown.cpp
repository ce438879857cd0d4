#include "web/stage/DomShown.h"

namespace web {
namespace {

// Made a JavaScript string once rather than at every write.
EMSCRIPTEN_SYMBOL(hidden);

}  // namespace

void SetHidden(emscripten::val& element, bool hidden) { element.set(hidden_symbol, hidden); }

}  // namespace web
