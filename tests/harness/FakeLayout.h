#pragma once

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Layout.h"
#include "fakes/FakeAudioSource.h"
#include "fakes/FakeDropdown.h"
#include "fakes/FakeElement.h"
#include "fakes/FakeLabel.h"
#include "fakes/FakePicture.h"
#include "fakes/FakeTextEntry.h"
#include "fakes/NamedAsset.h"
#include "fakes/ShowState.h"
#include "platform/LayoutContract.h"

namespace harness {

// One opened screen: a fake of the right kind for every name it was given, the
// controls it offers and where they sit, and the audio source of the screen's
// controller object. Find* answer only for that kind.
class FakeLayout final : public engine::Layout {
 public:
  // A layout with one fake per field of each contract (a controller's, and an app
  // screen's around it), named by field, shaped like the web layout of that screen
  // (PageLayout.h); with `evening`, the app's controls too.
  template <class... Contracts>
  static std::unique_ptr<FakeLayout> For(std::string_view screen, bool evening = false);

  template <class Reference>
  void Add(std::string_view name);
  // A control that runs `operation`, inside the named fields (outermost first); a screen
  // may hold several of one operation.
  void AddControl(std::string_view operation, const std::vector<std::string_view>& holders);
  // Whether a player can reach a control of `operation`: every field around it shown.
  bool Reachable(std::string_view operation) const;
  // From now on, each element records the clock's time when it comes on show, and the
  // layout counts as on show from `opened_at` (-infinity: it was on show from the start).
  void StampReveals(const double* clock, double opened_at);
  // Since when a player can reach a control of `operation` (the one reached the longest).
  double ShownSince(std::string_view operation) const;

  platform::Element* FindElement(std::string_view name) override { return Find(elements_, name); }
  platform::TextLabel* FindLabel(std::string_view name) override { return Find(labels_, name); }
  platform::TextEntry* FindTextEntry(std::string_view name) override { return Find(entries_, name); }
  platform::Picture* FindPicture(std::string_view name) override { return Find(pictures_, name); }
  platform::Dropdown* FindDropdown(std::string_view name) override { return Find(dropdowns_, name); }
  const platform::Sprite* FindSprite(std::string_view name) override { return Find(sprites_, name); }
  const platform::SoundClip* FindClip(std::string_view name) override { return Find(clips_, name); }
  bool HasField(std::string_view name) override { return kinds_.contains(name); }
  std::vector<std::string> Operations() override;
  platform::AudioSource& Audio() override { return audio_; }

  // For the tests; an unknown name throws, which fails the test.
  fakes::FakeElement& Element(std::string_view name) { return Get(elements_, name); }
  fakes::FakeLabel& Label(std::string_view name) { return Get(labels_, name); }
  fakes::FakeTextEntry& Entry(std::string_view name) { return Get(entries_, name); }
  fakes::FakePicture& Picture(std::string_view name) { return Get(pictures_, name); }
  fakes::FakeDropdown& Dropdown(std::string_view name) { return Get(dropdowns_, name); }
  const fakes::FakeSprite& Sprite(std::string_view name) { return Get(sprites_, name); }
  fakes::FakeAudioSource& Source() { return audio_; }
  // The shown state of the element, label, entry, picture or list of that name.
  fakes::ShowState& Showable(std::string_view name) const;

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
  T& Put(Named<T>& all, std::string_view name, Args&&... args) {
    kinds_.emplace(name);
    auto& held = all[std::string(name)];
    held = std::make_unique<T>(std::forward<Args>(args)...);
    return *held;
  }

  Named<fakes::FakeElement> elements_;
  Named<fakes::FakeLabel> labels_;
  Named<fakes::FakeTextEntry> entries_;
  Named<fakes::FakePicture> pictures_;
  Named<fakes::FakeDropdown> dropdowns_;
  Named<fakes::FakeSprite> sprites_;
  Named<fakes::FakeClip> clips_;
  std::map<std::string, fakes::ShowState*, std::less<>> showable_;
  std::set<std::string, std::less<>> kinds_;
  using Holders = std::vector<std::string>;
  bool Reachable(const Holders& holders) const;
  double ShownSince(const Holders& holders) const;
  std::map<std::string, std::vector<Holders>, std::less<>> controls_;
  fakes::FakeAudioSource audio_;
  double opened_at_ = -std::numeric_limits<double>::infinity();
};

// The type a pointer-to-member field refers to, without const.
template <class Member>
struct Referenced;
template <class Controller, class T>
struct Referenced<T* Controller::*> {
  using type = std::remove_const_t<T>;
};
template <class Controller>
struct Referenced<platform::SpriteSlot<Controller>> {
  using type = platform::Sprite;
};

template <class Reference>
void FakeLayout::Add(std::string_view name) {
  if constexpr (std::is_same_v<Reference, platform::Element>) showable_[std::string(name)] = &Put(elements_, name);
  if constexpr (std::is_same_v<Reference, platform::TextLabel>) showable_[std::string(name)] = &Put(labels_, name);
  if constexpr (std::is_same_v<Reference, platform::TextEntry>) showable_[std::string(name)] = &Put(entries_, name);
  if constexpr (std::is_same_v<Reference, platform::Picture>) showable_[std::string(name)] = &Put(pictures_, name);
  if constexpr (std::is_same_v<Reference, platform::Dropdown>) showable_[std::string(name)] = &Put(dropdowns_, name);
  if constexpr (std::is_same_v<Reference, platform::Sprite>) Put(sprites_, name, name);
  if constexpr (std::is_same_v<Reference, platform::SoundClip>) Put(clips_, name, name);
}

void ShapeLikeThePage(FakeLayout& layout, std::string_view screen, bool evening);

template <class... Contracts>
std::unique_ptr<FakeLayout> FakeLayout::For(std::string_view screen, bool evening) {
  auto layout = std::make_unique<FakeLayout>();
  const auto add_fields = [&](const auto& contract) {
    for (const auto& field : contract.fields) {
      std::visit(
          [&](auto member) {
            layout->Add<typename Referenced<decltype(member)>::type>(field.name);
          },
          field.member);
    }
  };
  (add_fields(Contracts::Contract()), ...);
  ShapeLikeThePage(*layout, screen, evening);
  return layout;
}

}  // namespace harness
