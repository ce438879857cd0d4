#include "web/bridge/JsNextTask.h"

namespace web {

using emscripten::val;

NextTask::NextTask(std::function<void()> handler)
    : callback_([handler = std::move(handler)](val) { handler(); }),
      channel_(val::global("MessageChannel").new_()) {
  channel_["port1"].set("onmessage", callback_.Function());
  channel_["port2"].call<void>("postMessage", val::null());
}

NextTask::~NextTask() { channel_["port1"].set("onmessage", val::null()); }

}  // namespace web
