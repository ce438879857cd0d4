#include "null/NullBackend.h"

namespace null {

engine::Backend NullBackend::ToBackend(engine::Diagnostics& diagnostics) {
  return {preferences_, random_, device_, text_, ads_, stage_, diagnostics};
}

}  // namespace null
