#include "engine/Diagnostics.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string Describe(const Fault& fault) {
  const std::string screen = "screen " + Quoted(fault.screen);
  switch (fault.kind) {
    case Fault::Kind::kUnknownOperation:
      return screen + " has no operation " + Quoted(fault.name);
    case Fault::Kind::kUnknownScreen:
      return "no catalogue or layout holds screen " + Quoted(fault.name);
    case Fault::Kind::kMissingField:
      return screen + ": the layout has no field " + Quoted(fault.name) + " (" +
             std::string(fault.field_kind) + ")";
    case Fault::Kind::kWrongKindOfField:
      return screen + ": layout field " + Quoted(fault.name) + " is not " +
             std::string(fault.field_kind);
    case Fault::Kind::kInterruptedOperation:
      return screen + ": an exception cut operation " + Quoted(fault.name) +
             " short; play went on from where it stopped";
    case Fault::Kind::kInterruptedOpening:
      return "an exception cut the opening of screen " + Quoted(fault.name) +
             " short; it was opened again";
    case Fault::Kind::kDroppedRecord:
      return screen + ": the " + fault.name +
             " never finished being put back (the page stopped, or an exception cut it short); "
             "it was dropped";
  }
  return screen + ": unknown fault";
}

}  // namespace engine
