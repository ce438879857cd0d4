#include "null/NullAdSdk.h"

#include "null/NullInterstitial.h"

namespace null {

std::unique_ptr<platform::Interstitial> NullAdSdk::CreateInterstitial(std::string_view) {
  return std::make_unique<NullInterstitial>();
}

}  // namespace null
