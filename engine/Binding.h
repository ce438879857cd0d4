#pragma once

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Layout.h"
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

// Fills every layout field of the controller by its name; returns the names the
// layout lacks, which are faults of the layout.
template <class Controller>
std::vector<std::string_view> Bind(Controller& controller,
                                   const platform::LayoutContract<Controller>& contract,
                                   Layout& layout) {
  std::vector<std::string_view> missing;
  for (const auto& field : contract.fields) {
    std::visit(
        [&](auto member) {
          using Reference = std::remove_pointer_t<
              std::remove_reference_t<decltype(controller.*member)>>;
          controller.*member = Find<Reference>(layout, field.name);
          if (controller.*member == nullptr) missing.push_back(field.name);
        },
        field.member);
  }
  return missing;
}

}  // namespace engine
