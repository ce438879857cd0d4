#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// Listens for one event type on one target for as long as it lives; in the capture
// phase, it hears the event before the target does.
class JsEventListener {
 public:
  enum class Phase { kBubble, kCapture };

  JsEventListener(emscripten::val target, std::string type, JsCallback::Handler handler,
                Phase phase = Phase::kBubble);
  ~JsEventListener();
  JsEventListener(const JsEventListener&) = delete;
  JsEventListener& operator=(const JsEventListener&) = delete;

 private:
  emscripten::val target_;
  std::string type_;
  bool capture_;
  JsCallback callback_;
};

}  // namespace web
