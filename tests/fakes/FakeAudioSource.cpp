#include "fakes/FakeAudioSource.h"

#include "fakes/NamedAsset.h"

namespace fakes {

void FakeAudioSource::PlayOneShot(const platform::SoundClip* clip) {
  const auto* fake = dynamic_cast<const FakeClip*>(clip);
  log_.push_back("play " + (fake ? fake->Name() : std::string("(no clip)")));
}

}  // namespace fakes
