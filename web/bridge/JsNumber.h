#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// Numbers the page holds as text (attributes, stored settings, headers).
namespace web {

// The whole decimal `text` is, all of it ("17", "-3"); nullopt for anything else (an
// empty text, a sign alone, a fraction, trailing characters, too large for Integer).
template <class Integer>
std::optional<Integer> WholeDecimal(std::string_view text) {
  Integer value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace web
