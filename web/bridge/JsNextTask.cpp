#include "web/bridge/JsNextTask.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

JsNextTask::JsNextTask(TaskHandler handler)
    : callback_([handler = std::move(handler)](val) { handler(); }),
      channel_(js::Global("MessageChannel").new_()) {
  channel_["port1"].set("onmessage", callback_.Function());
  channel_["port2"].call<void>("postMessage", val::null());
}

JsNextTask::~JsNextTask() { channel_["port1"].set("onmessage", val::null()); }

}  // namespace web
