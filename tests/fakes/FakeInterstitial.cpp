#include "fakes/FakeInterstitial.h"

namespace fakes {

void FakeInterstitial::Load(const platform::AdRequest&) {
  ++record_.loads;
  sdk_.Record("load " + name_);
}

void FakeInterstitial::Show() {
  ++record_.shows;
  record_.closed = false;
  sdk_.Record("show " + name_);
}

}  // namespace fakes
