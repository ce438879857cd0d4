#pragma once

#include <string>
#include <string_view>

namespace engine {

// A fault at the boundary between the controllers and a backend: a layout or a
// catalogue that does not fit them, or a backend call that threw. Play goes on; the
// fault is reported.
struct Fault {
  enum class Kind {
    kUnknownOperation,  // a control or a schedule names an operation the controller lacks
    kUnknownScreen,     // no catalogue or no layout holds the screen asked for
    kMissingField,      // the layout holds nothing under a field's name
    kWrongKindOfField,  // it holds another kind of element there (a <p> as a text entry)
    kInterruptedOperation,  // an exception cut an operation short (reported at the next event)
    kInterruptedOpening,    // an exception cut a screen's opening or start-up short
    kDroppedRecord,  // a kept record made its screen fail as it was put back; it is dropped
  };

  Kind kind;
  std::string screen;  // the screen on show or being opened ("" before the first)
  std::string name;    // the operation, screen, field or record
  std::string_view field_kind = {};  // what a field should be ("a text entry")

  friend bool operator==(const Fault&, const Fault&) = default;
};

// One sentence for developers, such as: screen "menu": layout field "atakimi" is not a
// text entry.
std::string Describe(const Fault& fault);

// Where a backend shows faults: the browser's console, a test's failures.
class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  virtual void Report(const Fault& fault) = 0;
};

}  // namespace engine
