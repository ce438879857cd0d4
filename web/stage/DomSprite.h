#pragma once

#include <string>

#include "platform/Elements.h"

namespace web {

// A picture asset by its slot name ("s17") and the address of its image.
class DomSprite final : public platform::Sprite {
 public:
  DomSprite(std::string name, std::string url) : name_(std::move(name)), url_(std::move(url)) {}
  const std::string& Name() const { return name_; }
  const std::string& Url() const { return url_; }

 private:
  std::string name_;
  std::string url_;
};

}  // namespace web
