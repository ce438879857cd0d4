#include "web/page/OfferedGameControl.h"

#include "web/stage/DomReach.h"

namespace web {

bool OfferedGameControl::OnShow() const { return reach::Reachable(element_); }

}  // namespace web
