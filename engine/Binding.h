#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Diagnostics.h"
#include "engine/Layout.h"
#include "engine/StandIns.h"
#include "platform/LayoutContract.h"

namespace engine {

// How a layout field of each kind is looked up, and what faults call the kind.
template <class Reference>
struct FieldKind;
template <>
struct FieldKind<platform::Element> {
  static constexpr std::string_view kName = "an element";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindElement(name); }
};
template <>
struct FieldKind<platform::TextLabel> {
  static constexpr std::string_view kName = "a label";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindLabel(name); }
};
template <>
struct FieldKind<platform::TextEntry> {
  static constexpr std::string_view kName = "a text entry";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindTextEntry(name); }
};
template <>
struct FieldKind<platform::Picture> {
  static constexpr std::string_view kName = "a picture";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindPicture(name); }
};
template <>
struct FieldKind<platform::Dropdown> {
  static constexpr std::string_view kName = "a drop-down list";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindDropdown(name); }
};
template <>
struct FieldKind<const platform::Sprite> {
  static constexpr std::string_view kName = "a sprite";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindSprite(name); }
};
template <>
struct FieldKind<const platform::SoundClip> {
  static constexpr std::string_view kName = "a sound clip";
  static auto* Find(Layout& layout, std::string_view name) { return layout.FindClip(name); }
};

// Told of each field the layout lacks or holds in another kind.
using FieldFaultHandler =
    std::function<void(Fault::Kind kind, std::string_view field, std::string_view field_kind)>;

// Fills every layout field of the controller by its name; where the layout has no
// fitting element the controller gets a stand-in and on_fault hears of it.
template <class Controller>
void Bind(Controller& controller, Layout& layout, StandIns& stand_ins,
          const FieldFaultHandler& on_fault) {
  for (const auto& field : Controller::Contract().fields) {
    std::visit(
        [&](auto member) {
          using Reference =
              std::remove_pointer_t<std::remove_reference_t<decltype(controller.*member)>>;
          Reference* found = FieldKind<Reference>::Find(layout, field.name);
          if (found == nullptr) {
            on_fault(layout.HasField(field.name) ? Fault::Kind::kWrongKindOfField
                                                 : Fault::Kind::kMissingField,
                     field.name, FieldKind<Reference>::kName);
            found = stand_ins.For<Reference>();
          }
          controller.*member = found;
        },
        field.member);
  }
}

}  // namespace engine
