#include "web/page/ModalDialogs.h"

#include <string>

#include "web/bridge/JsPage.h"
#include "web/stage/DomReach.h"

namespace web {
namespace {

using emscripten::val;

constexpr const char* kFocusable =
    "button, [href], input, select, textarea, [tabindex]:not([tabindex=\"-1\"])";

val HiddenChanges() {
  val options = val::object();
  val attributes = val::array();
  attributes.call<void>("push", std::string("hidden"));
  options.set("attributeFilter", attributes);
  return options;
}

// The last dialog on show; null when none is.
val DialogOnTop() {
  const val dialogs = js::Document().call<val>("querySelectorAll", std::string("[data-modal]"));
  for (int i = dialogs["length"].as<int>() - 1; i >= 0; --i) {
    if (reach::Shown(dialogs[i])) return dialogs[i];
  }
  return val::null();
}

bool TakesFocus(const val& element) {
  return !element.isNull() && reach::Reachable(element) && !element["disabled"].as<bool>();
}

// The first control in `scope` that can take the focus, after `after` when given.
val FirstFocusable(const val& scope, const val& after = val::null()) {
  const val candidates = scope.call<val>("querySelectorAll", std::string(kFocusable));
  constexpr int kFollowing = 4;  // Node.DOCUMENT_POSITION_FOLLOWING
  for (int i = 0; i < candidates["length"].as<int>(); ++i) {
    const val candidate = candidates[i];
    if (!after.isNull() &&
        (after.call<int>("compareDocumentPosition", candidate) & kFollowing) == 0) {
      continue;
    }
    if (TakesFocus(candidate)) return candidate;
  }
  return val::null();
}

}  // namespace

// The focus inside a dialog is not where the focus goes back to (a dialog may take the
// focus itself before it is seen here).
ModalDialogs::ModalDialogs(DomChanges& changes, DomReveals& reveals)
    : changes_(changes),
      reveals_(reveals),
      update_([this] { Update(); }),
      focus_in_(js::Document(), "focusin",
                [this](val event) {
                  const val target = event["target"];
                  if (target.call<val>("closest", std::string("[data-modal]")).isNull()) {
                    last_focused_ = target;
                  }
                }),
      others_shown_([this](val) { update_.Queue(); }) {
  changes_.Watch(*this);
  const val others =
      js::Document().call<val>("querySelectorAll", std::string(":not([data-screen] *)[data-modal]"));
  for (int i = 0; i < others["length"].as<int>(); ++i) others_shown_.Observe(others[i], HiddenChanges());
}

ModalDialogs::~ModalDialogs() { changes_.Unwatch(*this); }

void ModalDialogs::ShownChanged(const val&, bool) { update_.Queue(); }

void ModalDialogs::Update() {
  const val dialog = DialogOnTop();
  if (dialog.strictlyEquals(open_)) return;
  Uncover();
  if (open_.isNull()) return_to_ = last_focused_;
  open_ = dialog;
  if (open_.isNull()) {
    ReturnFocus();
  } else {
    Cover(open_);
  }
}

// Every sibling of the dialog and of each element around it goes inert.
void ModalDialogs::Cover(const val& dialog) {
  reveals_.Revealed(dialog);
  const bool whole = dialog.call<bool>("hasAttribute", std::string("data-modal-whole"));
  const val body = js::Document()["body"];
  for (val inside = dialog; !inside.strictlyEquals(body) && !inside["parentElement"].isNull();
       inside = inside["parentElement"]) {
    const val siblings = inside["parentElement"]["children"];
    for (int i = 0; i < siblings["length"].as<int>(); ++i) {
      val sibling = siblings[i];
      const bool live = sibling.call<bool>("hasAttribute", std::string("data-keep-live")) &&
                        (!whole || sibling.call<bool>("hasAttribute", std::string("aria-live")));
      if (sibling.strictlyEquals(inside) || sibling["inert"].as<bool>() || live) continue;
      sibling.set("inert", true);
      made_inert_.push_back(sibling);
    }
  }
  val autofocus = dialog.call<val>("querySelector", std::string("[autofocus]"));
  val target = TakesFocus(autofocus) ? autofocus : FirstFocusable(dialog);
  if (!target.isNull()) target.call<void>("focus");
}

void ModalDialogs::Uncover() {
  for (val& element : made_inert_) {
    element.set("inert", false);
    reveals_.Revealed(element);
  }
  made_inert_.clear();
}

void ModalDialogs::ReturnFocus() {
  val target = return_to_;
  return_to_ = val::null();
  if (target.isNull() || !target["isConnected"].as<bool>()) return;
  if (!TakesFocus(target)) target = FirstFocusable(js::Document(), target);
  if (!target.isNull()) target.call<void>("focus");
}

}  // namespace web
