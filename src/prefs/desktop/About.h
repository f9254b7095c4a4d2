// The About box: the program's version once (its long form, and the short
// one only where the long form does not hold it), the caller's text, and
// three buttons that open the program's addresses: in the browser, or the
// way the program opens its own pages where a link says how.
// OK (900) and Cancel (901) close it, and so does each address button once it
// has opened its address.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneResources.h"

class LCommander;

class About {
 public:
  static constexpr ResIDT kAboutID = 209;
  // Panes of the box.
  static constexpr PaneIDT kLongVersionText = 3;
  static constexpr PaneIDT kShortVersionText = 4;
  static constexpr PaneIDT kCallerText = 10;
  static constexpr PaneIDT kFirstURLButton = 100;
  static constexpr PaneIDT kLastURLButton = 102;

  // An address button: its title and the address it opens (empty: the
  // title); a page of the program's own says how it opens (empty: the browser
  // opens the address as a document's address opens).
  struct Link {
    std::string title;
    std::string url;
    std::function<void()> open = {};
  };
  using Links = std::array<Link, kLastURLButton - kFirstURLButton + 1>;

  // The About box with the links on buttons 100, 101 and 102, each sending
  // its pane ID as its message.
  static WindowResource DialogResource(const Links& links);
  // Registers the box under kAboutID, its links and the address button's class.
  static void Register(const Links& links);

  // Shows the box made from the dialog with that number for the commander
  // until it closes.
  static void Show(LCommander* commander, ResIDT dialogID, const std::string& text);
  // Opens the address in the browser.
  static void LaunchURL(const std::string& address);
};
