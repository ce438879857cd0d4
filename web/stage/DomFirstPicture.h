#pragma once

#include "web/bridge/JsEventListener.h"

namespace web {

// Tells once when the page's first sprite picture (an <img data-sprite>) has arrived, or
// failed to: from then on the line no longer carries what the players wait to see.
class DomFirstPicture {
 public:
  explicit DomFirstPicture(TaskHandler on_arrived);

 private:
  void OnLoadEnd(const emscripten::val& event);

  TaskHandler on_arrived_;
  bool arrived_ = false;
  // A picture's load and error do not bubble: heard on their way down.
  JsEventListener loads_;
  JsEventListener errors_;
};

}  // namespace web
