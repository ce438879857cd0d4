#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <emscripten/val.h>

#include "engine/Layout.h"
#include "web/DomLayout.h"
#include "web/EventListener.h"
#include "web/WebAudio.h"

namespace web {

// The document's screens, one <section data-screen="name"> each. Opening one puts a
// fresh copy of its section as the page first had it in place of the live one, shows
// it alone and hands out new wrappers. Taps on its [data-op] controls (changes, for a
// <select>) go to on_operation, each once.
class DomStage final : public engine::Stage {
 public:
  using OperationHandler = std::function<void(const std::string& operation)>;

  DomStage(WebAudio& audio, OperationHandler on_operation);

  engine::Layout* Open(std::string_view screen) override;

 private:
  void OnControl(const emscripten::val& event, bool is_change);

  WebAudio& audio_;
  OperationHandler on_operation_;
  std::map<std::string, emscripten::val, std::less<>> pristine_;
  std::map<std::string, emscripten::val, std::less<>> live_;
  std::unique_ptr<DomLayout> layout_;
  EventListener clicks_;
  EventListener changes_;
};

}  // namespace web
