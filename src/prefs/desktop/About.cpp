/*
 * Describes the About box as a resource, registers it, and runs it until a button closes it.
 * Register stores each link's opener in a static array that Show reads later, and the titles and
 * addresses travel in the resource's build function. An address button therefore either calls its
 * stored opener or launches the address the button itself holds.
 */
#include "prefs/desktop/About.h"

#include <array>
#include <functional>
#include <tuple>

#include "foundation/core/VersionResource.h"
#include "framework/windows/LDialogBox.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/windows/PDialog.h"
#include "prefs/desktop/Browser.h"
#include "prefs/desktop/CURLPushButton.h"

namespace {

SPaneInfo PaneAt(PaneIDT paneID, const SRect& frame, LView& window) {
  SPaneInfo info;
  info.paneID = paneID;
  info.frame = frame;
  info.superView = &window;
  return info;
}

bool IsURLButton(MessageT message) {
  return message >= About::kFirstURLButton && message <= About::kLastURLButton;
}

// How the registered box opens each of its links.
std::array<std::function<void()>, std::tuple_size_v<About::Links>>& RegisteredOpeners() {
  // One slot for each link, in button order; registering again overwrites them.
  static std::array<std::function<void()>, std::tuple_size_v<About::Links>> openers;
  return openers;
}

}  // namespace

WindowResource About::DialogResource(const Links& links) {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = "About Lorrimond";
  resource.window.bounds = SRect(0, 0, 400, 250);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.resizable = false;
  resource.window.centred = true;
  resource.window.defaultButton = msg_OK;
  // The links are captured by value because the box is built later, when the caller's array may be
  // gone.
  resource.build = [links](LView& window, LCommander*) {
    new LStaticText(PaneAt(kLongVersionText, SRect(20, 16, 380, 36), window), "");
    new LStaticText(PaneAt(kShortVersionText, SRect(20, 40, 380, 58), window), "");
    new LStaticText(PaneAt(kCallerText, SRect(20, 64, 380, 124), window), "");
    for (PaneIDT id = kFirstURLButton; id <= kLastURLButton; ++id) {
      const Link& link = links[std::size_t(id - kFirstURLButton)];
      // Rows are 24 apart and 20 high: the tops are 130, 154 and 178, so the last ends at 198,
      // above the OK button at 212.
      const std::int32_t top = 130 + (id - kFirstURLButton) * 24;
      new CURLPushButton(PaneAt(id, SRect(20, top, 380, top + 20), window), id,
                         {.title = link.title, .url = link.url});
    }
    new LPushButton(PaneAt(msg_OK, SRect(290, 212, 380, 236), window), msg_OK, "OK");
  };
  // The IDs are written out one by one, so widening the button range means extending this list
  // too.
  resource.broadcasters = {kFirstURLButton, kFirstURLButton + 1, kLastURLButton, msg_OK};
  return resource;
}

void About::Register(const Links& links) {
  for (std::size_t i = 0; i < links.size(); ++i) RegisteredOpeners()[i] = links[i].open;
  CURLPushButton::RegisterClass();
  WindowResource::Register(kAboutID, DialogResource(links));
}

void About::Show(LCommander* commander, ResIDT dialogID, const std::string& text) {
  PDialog dialog(dialogID, commander);
  const VersionResource version(VersionResource::kProgram);
  const std::string longForm = version.LongVersion().c_str();
  const std::string shortForm = version.ShortVersion().c_str();
  dialog.SetStaticText(kLongVersionText, longForm);
  // The long form names the version already where it holds the short one.
  const bool said = !longForm.empty() && longForm.find(shortForm) != std::string::npos;
  dialog.SetStaticText(kShortVersionText, said ? "" : shortForm);
  dialog.SetStaticText(kCallerText, text);
  dialog.Show();
  for (;;) {
    const MessageT message = dialog.DoDialog();
    if (IsURLButton(message)) {
      auto* button = dialog.Get<CURLPushButton>(message);
      const std::function<void()>& open = RegisteredOpeners()[std::size_t(message - kFirstURLButton)];
      // The openers belong to the registered box alone. Another dialog may use the same button
      // numbers, so its buttons launch their own addresses.
      if (button != nullptr && dialogID == kAboutID && open) {
        open();
      } else if (button != nullptr) {
        LaunchURL(button->GetURL());
      }
      // The box closes even if no button was found and nothing opened.
      return;
    }
    if (message == msg_OK || message == msg_Cancel) return;
  }
}

void About::LaunchURL(const std::string& address) {
  Browser::Launch(address);
}
