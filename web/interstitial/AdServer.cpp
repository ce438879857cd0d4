#include "web/interstitial/AdServer.h"

#include "web/interstitial/AdInterstitial.h"

namespace web {

std::unique_ptr<platform::Interstitial> AdServer::CreateInterstitial(std::string_view ad_unit) {
  return std::make_unique<AdInterstitial>(overlay_,
                                           server_url_ + std::string(ad_unit) + ".json");
}

}  // namespace web
