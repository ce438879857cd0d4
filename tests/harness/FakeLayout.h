#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Layout.h"
#include "fakes/FakeAudio.h"
#include "fakes/FakeElements.h"
#include "platform/LayoutContract.h"

namespace harness {

// One opened screen: a fake of the right kind for every name it was given, and the
// audio source of the screen's controller object. Find* answer only for that kind.
class FakeLayout final : public engine::Layout {
 public:
  // A layout with one fake per field of the controller's contract, named by field.
  template <class Controller>
  static std::unique_ptr<FakeLayout> For();

  template <class Reference>
  void Add(std::string_view name);

  platform::Element* FindElement(std::string_view name) override { return Find(elements_, name); }
  platform::TextLabel* FindLabel(std::string_view name) override { return Find(labels_, name); }
  platform::TextEntry* FindTextEntry(std::string_view name) override { return Find(entries_, name); }
  platform::Picture* FindPicture(std::string_view name) override { return Find(pictures_, name); }
  platform::Dropdown* FindDropdown(std::string_view name) override { return Find(dropdowns_, name); }
  const platform::Sprite* FindSprite(std::string_view name) override { return Find(sprites_, name); }
  const platform::SoundClip* FindClip(std::string_view name) override { return Find(clips_, name); }
  platform::AudioSource& Audio() override { return audio_; }

  // For the tests; an unknown name throws, which fails the test.
  fakes::FakeElement& Element(std::string_view name) { return Get(elements_, name); }
  fakes::FakeLabel& Label(std::string_view name) { return Get(labels_, name); }
  fakes::FakeTextEntry& Entry(std::string_view name) { return Get(entries_, name); }
  fakes::FakePicture& Picture(std::string_view name) { return Get(pictures_, name); }
  fakes::FakeDropdown& Dropdown(std::string_view name) { return Get(dropdowns_, name); }
  const fakes::FakeSprite& Sprite(std::string_view name) { return Get(sprites_, name); }
  fakes::FakeAudioSource& Source() { return audio_; }

 private:
  template <class T>
  using Named = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  template <class T>
  static T* Find(const Named<T>& all, std::string_view name) {
    const auto found = all.find(name);
    return found == all.end() ? nullptr : found->second.get();
  }
  template <class T>
  static T& Get(const Named<T>& all, std::string_view name) {
    T* found = Find(all, name);
    if (found == nullptr) throw std::out_of_range("no layout element " + std::string(name));
    return *found;
  }
  template <class T, class... Args>
  static void Put(Named<T>& all, std::string_view name, Args&&... args) {
    all.insert_or_assign(std::string(name), std::make_unique<T>(std::forward<Args>(args)...));
  }

  Named<fakes::FakeElement> elements_;
  Named<fakes::FakeLabel> labels_;
  Named<fakes::FakeTextEntry> entries_;
  Named<fakes::FakePicture> pictures_;
  Named<fakes::FakeDropdown> dropdowns_;
  Named<fakes::FakeSprite> sprites_;
  Named<fakes::FakeClip> clips_;
  fakes::FakeAudioSource audio_;
};

// The type a pointer-to-member field refers to, without const.
template <class Member>
struct Referenced;
template <class Controller, class T>
struct Referenced<T* Controller::*> {
  using type = std::remove_const_t<T>;
};

template <class Reference>
void FakeLayout::Add(std::string_view name) {
  if constexpr (std::is_same_v<Reference, platform::Element>) Put(elements_, name);
  if constexpr (std::is_same_v<Reference, platform::TextLabel>) Put(labels_, name);
  if constexpr (std::is_same_v<Reference, platform::TextEntry>) Put(entries_, name);
  if constexpr (std::is_same_v<Reference, platform::Picture>) Put(pictures_, name);
  if constexpr (std::is_same_v<Reference, platform::Dropdown>) Put(dropdowns_, name);
  if constexpr (std::is_same_v<Reference, platform::Sprite>) Put(sprites_, name, name);
  if constexpr (std::is_same_v<Reference, platform::SoundClip>) Put(clips_, name, name);
}

template <class Controller>
std::unique_ptr<FakeLayout> FakeLayout::For() {
  auto layout = std::make_unique<FakeLayout>();
  for (const auto& field : Controller::Contract().fields) {
    std::visit(
        [&](auto member) {
          layout->Add<typename Referenced<decltype(member)>::type>(field.name);
        },
        field.member);
  }
  return layout;
}

}  // namespace harness
