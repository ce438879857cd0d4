#include "harness/FakeBackend.h"

namespace harness {

engine::Backend FakeBackend::ToBackend(platform::Random* draws) {
  return {store, draws ? *draws : random, device, text, ads, stage, diagnostics};
}

}  // namespace harness
