#pragma once

#include <memory>

#include "platform/Ads.h"

// When the game screen requests, starts and shows interstitial advertisements is its
// controller's choice; how each step talks to the SDK lives here.
namespace ads {

// A new interstitial for the game's ad unit, already loading a default request.
std::unique_ptr<platform::Interstitial> Request(platform::AdSdk& sdk);

// Starts the SDK with the one start callback that every game screen shares.
void StartSdk(platform::AdSdk& sdk);

void ShowIfLoaded(platform::Interstitial& ad);

}  // namespace ads
