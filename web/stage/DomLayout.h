#pragma once

#include <memory>
#include <string>
#include <vector>

#include <emscripten/val.h>

#include "engine/Layout.h"
#include "web/stage/DomChanges.h"
#include "web/stage/DomPicturePreload.h"
#include "web/stage/DomSprite.h"
#include "web/stage/DomTextFit.h"
#include "web/audio/WebAudio.h"
#include "web/audio/WebAudioSource.h"

namespace web {

// One screen's <section>: its elements by data-field, its clips by the data-src of
// the <audio> of that data-field, its sprites by slot name ("s0" ... below the
// section's data-sprite-count, in its data-sprite-path folder), the operations of its
// [data-op] controls, and its audio source. Each kind of field takes only the elements
// that can play it: a text entry is an <input> or <textarea>, a drop-down list a
// <select>, a label any element that shows text, an element or picture any HTML
// element.
class DomLayout final : public engine::Layout {
 public:
  // Its elements tell `changes` what they show, hide and rewrite.
  DomLayout(emscripten::val section, WebAudio& audio, const DomChanges& changes);

  platform::Element* FindElement(std::string_view name) override;
  platform::TextLabel* FindLabel(std::string_view name) override;
  platform::TextEntry* FindTextEntry(std::string_view name) override;
  platform::Picture* FindPicture(std::string_view name) override;
  platform::Dropdown* FindDropdown(std::string_view name) override;
  const platform::Sprite* FindSprite(std::string_view name) override;
  const platform::SoundClip* FindClip(std::string_view name) override;
  bool HasField(std::string_view name) override;
  std::vector<std::string> Operations() override;
  platform::AudioSource& Audio() override { return source_; }

  const emscripten::val& Section() const { return section_; }
  int SpriteCount() const { return sprite_count_; }
  // Fetches and decodes the picture of sprite slot `slot` before it is shown.
  void Preload(int slot);

 private:
  emscripten::val Field(std::string_view name) const;  // null when there is none
  const DomSprite* Sprite(int slot);  // nullptr for a slot the screen does not have
  template <class Wrapper>
  Wrapper* Wrap(std::string_view name, bool (*fits)(const emscripten::val& element));

  emscripten::val section_;
  WebAudio& audio_;
  const DomChanges& changes_;
  WebAudioSource source_;
  int sprite_count_;
  std::string sprite_path_;
  std::vector<std::unique_ptr<platform::Element>> elements_;
  std::vector<std::unique_ptr<DomSprite>> sprites_;  // by slot, each made when first asked for
  DomPicturePreload preload_;
  std::vector<std::unique_ptr<DomTextFit>> fits_;  // its [data-fit-steps] texts
};

}  // namespace web
