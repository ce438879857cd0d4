#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/JsCallback.h"

namespace web {

// Listens for one event type on one target for as long as it lives.
class EventListener {
 public:
  EventListener(emscripten::val target, std::string type, JsCallback::Handler handler);
  ~EventListener();
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

 private:
  emscripten::val target_;
  std::string type_;
  JsCallback callback_;
};

}  // namespace web
