#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Diagnostics.h"
#include "engine/Layout.h"
#include "engine/StandIns.h"
#include "platform/LayoutContract.h"

namespace engine {

template <class Reference>
Reference* Find(Layout& layout, std::string_view name) {
  using T = std::remove_const_t<Reference>;
  if constexpr (std::is_same_v<T, platform::Element>) return layout.FindElement(name);
  if constexpr (std::is_same_v<T, platform::TextLabel>) return layout.FindLabel(name);
  if constexpr (std::is_same_v<T, platform::TextEntry>) return layout.FindTextEntry(name);
  if constexpr (std::is_same_v<T, platform::Picture>) return layout.FindPicture(name);
  if constexpr (std::is_same_v<T, platform::Dropdown>) return layout.FindDropdown(name);
  if constexpr (std::is_same_v<T, platform::Sprite>) return layout.FindSprite(name);
  if constexpr (std::is_same_v<T, platform::SoundClip>) return layout.FindClip(name);
}

// The controller's field that a contract's member names.
template <class Controller, class Reference>
Reference*& Target(Controller& controller, Reference* Controller::*member) {
  return controller.*member;
}

template <class Controller>
const platform::Sprite*& Target(Controller& controller,
                                const platform::SpriteSlot<Controller>& slot) {
  return (controller.*slot.row)[slot.index];
}

// What faults call each kind of field, in the order of LayoutContract::Member.
inline constexpr std::array<std::string_view, 7> kFieldKinds = {
    "an element", "a label", "a text entry", "a picture", "a drop-down list", "a sprite",
    "a sound clip"};

// Told of each field the layout lacks or holds in another kind.
using FieldFaultHandler =
    std::function<void(Fault::Kind kind, std::string_view field, std::string_view field_kind)>;

// Fills every layout field of the controller by its name; where the layout has no
// fitting element the controller gets a stand-in and on_fault hears of it.
template <class Controller>
void Bind(Controller& controller, Layout& layout, StandIns& stand_ins,
          const FieldFaultHandler& on_fault) {
  static_assert(std::variant_size_v<typename platform::LayoutContract<Controller>::Member> ==
                kFieldKinds.size());
  for (const auto& field : Controller::Contract().fields) {
    std::visit(
        [&](auto member) {
          auto& target = Target(controller, member);
          using Reference = std::remove_pointer_t<std::remove_reference_t<decltype(target)>>;
          Reference* found = Find<Reference>(layout, field.name);
          if (found == nullptr) {
            on_fault(layout.HasField(field.name) ? Fault::Kind::kWrongKindOfField
                                                 : Fault::Kind::kMissingField,
                     field.name, kFieldKinds[field.member.index()]);
            found = stand_ins.For<Reference>();
          }
          target = found;
        },
        field.member);
  }
}

}  // namespace engine
