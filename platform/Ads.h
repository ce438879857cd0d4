#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

// A default request: no keywords, no extras.
struct AdRequest {};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  // Starts loading; the game does not wait for it.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Full screen, over the game.
  virtual void Show() = 0;
  // Whether it is on screen now: shown, and not yet closed by the player.
  virtual bool Showing() const = 0;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void Initialize(const std::function<void()>& on_started) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view ad_unit) = 0;
  virtual AdRequest BuildRequest() = 0;
};

}  // namespace platform
