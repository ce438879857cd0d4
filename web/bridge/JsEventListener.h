#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// Listens for one event type on one target for as long as it lives; in the capture
// phase, it hears the event before the target does.
class EventListener {
 public:
  enum class Phase { kBubble, kCapture };

  EventListener(emscripten::val target, std::string type, JsCallback::Handler handler,
                Phase phase = Phase::kBubble);
  ~EventListener();
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

 private:
  emscripten::val target_;
  std::string type_;
  bool capture_;
  JsCallback callback_;
};

}  // namespace web
