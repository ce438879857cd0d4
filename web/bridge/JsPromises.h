#pragma once

#include <cstdint>
#include <map>

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// Waits on promises for the object that holds it: each value goes to its handler, a
// rejection nowhere (or to on_rejection, where the owner must know), and either way
// the promise's callbacks are released. Once
// this is gone, promises that settle later do nothing, so no handler outlives its owner
// (hold it as the owner's last member, so it goes first).
class JsPromises {
 public:
  using Handler = JsHandler;

  JsPromises() = default;
  JsPromises(const JsPromises&) = delete;
  JsPromises& operator=(const JsPromises&) = delete;

  void Then(const emscripten::val& promise, Handler on_value, Handler on_rejection = {});

 private:
  struct Waiting {
    Waiting(JsCallback::Handler on_value, JsCallback::Handler on_rejection)
        : fulfilled(std::move(on_value)), rejected(std::move(on_rejection)) {}
    JsCallback fulfilled;
    JsCallback rejected;
  };

  std::map<std::uint32_t, Waiting> waiting_;
  std::uint32_t next_key_ = 0;
};

}  // namespace web
