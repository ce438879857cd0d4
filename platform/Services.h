#pragma once

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "platform/Text.h"

namespace platform {

// Everything a controller gets from the platform at construction. The engine keeps
// all of it alive for as long as the controller lives.
struct Services {
  Preferences& preferences;
  Scheduler& scheduler;
  Random& random;
  Screens& screens;
  Device& device;
  Text& text;
  AdSdk& ads;
  AudioSource& audio_source;  // the one on the controller's own screen object
};

}  // namespace platform
