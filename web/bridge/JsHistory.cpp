/*
 * State is written and matched as a string, with strict equality, so an entry whose state is null
 * or an object matches none.
 */
#include "web/bridge/JsHistory.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

JsHistory::JsHistory() : history_(js::Window()["history"]) {}

bool JsHistory::StateIs(const std::string& state) const {
  return history_["state"].strictlyEquals(val(state));
}

JsOutcome JsHistory::Push(const std::string& state) {
  // pushState takes a title before its optional URL.
  return AttemptCallTelling(history_, "pushState", state, std::string());
}

void JsHistory::Back() { history_.call<void>("back"); }

bool PoppedTo(const val& event, const std::string& state) {
  return event["state"].strictlyEquals(val(state));
}

}  // namespace web
