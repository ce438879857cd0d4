#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsPromises.h"

namespace web {

// Fetches one address and reads its body, at most `max_bytes` of it: a body that says
// it is longer (Content-Length) or turns out longer while it is read is dropped at once
// and its download abandoned, so nothing larger is ever held. on_body gets the body
// as a Blob of the response's type, with the address it came from after any
// redirect. No network, an error status, a body too large or cut off give nothing;
// a download still running when this goes is abandoned. One still running when the
// page is left is abandoned too, and starts again when the page comes back from the
// back-forward cache (which in Firefox keeps no page with a request in flight).
class AdBoundedFetch {
 public:
  struct Body {
    emscripten::val blob;
    std::string url;
    std::string type;  // the Content-Type, "" when there is none
  };
  using BodyHandler = std::function<void(const Body& body)>;

  AdBoundedFetch(const std::string& url, std::size_t max_bytes, BodyHandler on_body);
  ~AdBoundedFetch();
  AdBoundedFetch(const AdBoundedFetch&) = delete;
  AdBoundedFetch& operator=(const AdBoundedFetch&) = delete;

 private:
  void Begin();
  void OnPageHide();
  void OnPageShow(const emscripten::val& event);
  void OnResponse(const emscripten::val& response);
  void ReadNext();
  void OnChunk(const emscripten::val& chunk);
  void Finish();

  std::string address_;
  std::size_t max_bytes_;
  BodyHandler on_body_;
  bool loading_ = false;
  bool left_loading_ = false;  // the page was left while it loaded
  emscripten::val abort_ = emscripten::val::undefined();
  emscripten::val reader_ = emscripten::val::null();
  emscripten::val chunks_ = emscripten::val::array();
  std::size_t read_ = 0;
  std::string url_;
  std::string type_;
  JsEventListener page_hide_;
  JsEventListener page_show_;
  JsPromises promises_;
};

}  // namespace web
