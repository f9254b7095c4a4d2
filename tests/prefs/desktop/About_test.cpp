/*
 * Runs the about box as a modal dialog and checks the texts it shows and the addresses its buttons
 * open. The fixture registers three addresses and a version record, then ShowPressing drives the
 * box from a timer, because About::Show returns only once the box has closed. Texts seen on the
 * way collect in shown, and addresses go to a recording opener instead of the desktop.
 */
#include "prefs/desktop/About.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "foundation/core/VersionResource.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/PaneTest.h"
#include "prefs/desktop/Browser.h"
#include "prefs/desktop/CURLPushButton.h"
#include "support/RecordingOpener.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kWithoutURLButtons = 3601;

LWindow* ShownDialog() {
  return LWindow::FetchWindowObject(QApplication::activeModalWidget());
}

class AboutTest : public PaneTest {
 protected:
  AboutTest() {
    // The second entry has a title but no address, so its title has to serve as the address when
    // its button is pressed.
    About::Register({{{"Lorrimond on the web", "https://lorrimond.example/"},
                      {"https://lorrimond.example/help", ""},
                      {"Write to us", "mailto:team@lorrimond.example"}}});
    RegisterVersion("1.2", "1.2 (build 7)");
  }
  // The version record is registered for the whole process, so an empty one replaces the test's
  // own before other tests run.
  ~AboutTest() override {
    VersionResource::Register(VersionResource::kProgram, VersionResource::ProgramRecord());
  }

  // The program's version record with these forms.
  static void RegisterVersion(const std::string& shortForm, const std::string& longForm) {
    // Six leading bytes, then two strings that each follow a length byte: "1.2" goes in as the
    // byte 3 and its three characters. The explicit size 6 keeps the zero bytes, at which a plain
    // C string would end.
    VersionResource::Register(VersionResource::kProgram,
                              std::string("\x01\x20\x80\x00\x00\x00", 6) + char(shortForm.size()) +
                                  shortForm + char(longForm.size()) + longForm);
  }

  // Shows the box, noting the texts it shows and pressing the panes one after
  // another once it is up (however long a busy machine takes to show it).
  // Presses not made by the time the box closes go with it, so that they never
  // reach another test's dialog.
  void ShowPressing(ResIDT dialogID, std::vector<PaneIDT> presses) {
    std::size_t next = 0;
    bool noted = false;
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
      LWindow* dialog = ShownDialog();
      if (dialog == nullptr) return;
      // The texts are read once, at the first tick that finds the box and before any press, in the
      // order long version, short version, caller. They are appended, so a test that compares them
      // after several boxes must clear shown in between.
      if (!noted) {
        noted = true;
        for (PaneIDT id : {About::kLongVersionText, About::kShortVersionText, About::kCallerText}) {
          auto* text = dynamic_cast<LStaticText*>(dialog->FindPaneByID(id));
          shown.push_back(text != nullptr ? text->GetDescriptor() : "(none)");
        }
      }
      // At most one press is made per tick. A pane that is missing or is no control still uses up
      // its turn.
      if (next >= presses.size()) return;
      auto* control = dynamic_cast<LControl*>(dialog->FindPaneByID(presses[next++]));
      if (control != nullptr) control->SimulateHotSpotClick();
    });
    presser.start(20);
    About::Show(nullptr, dialogID, "Registered to Ann");
  }

  ScopedInstall<RecordingOpener> opener_;
  std::vector<std::string> shown;
};

TEST_F(AboutTest, ShowsTheVersionOnceAndTheCallersText) {
  struct Case {
    const char* shortForm;
    const char* longForm;
    const char* shownShort;
  };
  // The short form is shown only where the long one does not contain it: "1.2 (build 7)" contains
  // "1.2" and leaves the second text empty, while "Lorrimond (build 7)" does not.
  for (const Case& c : {Case{"1.2", "1.2 (build 7)", ""}, Case{"1.2", "Lorrimond 1.2", ""},
                        Case{"1.2", "Lorrimond (build 7)", "1.2"}, Case{"1.2", "", "1.2"}}) {
    RegisterVersion(c.shortForm, c.longForm);
    shown.clear();
    ShowPressing(About::kAboutID, {msg_OK});
    EXPECT_THAT(shown, ElementsAre(c.longForm, c.shownShort, "Registered to Ann")) << c.longForm;
  }
  EXPECT_THAT(opener_->opened, IsEmpty());
}

TEST_F(AboutTest, EachAddressButtonOpensItsAddressAndCloses) {
  // Each address gets a box of its own, since pressing an address button closes the box.
  ShowPressing(About::kAboutID, {About::kFirstURLButton});
  ShowPressing(About::kAboutID, {About::kFirstURLButton + 1});
  ShowPressing(About::kAboutID, {About::kLastURLButton, msg_OK});
  EXPECT_THAT(opener_->opened,
              ElementsAre("https://lorrimond.example/", "https://lorrimond.example/help",
                          "mailto:team@lorrimond.example"));
}

TEST_F(AboutTest, AnAddressItemThatIsNoAddressButtonClosesWithoutOpening) {
  WindowResource plain = About::DialogResource({});
  // An ordinary push button takes the ID of the first address button. The window has none of the
  // three texts, which ShowPressing therefore notes as "(none)".
  plain.build = [](LView& window, LCommander*) {
    new LPushButton(PaneTest::Info(About::kFirstURLButton, SRect(10, 10, 100, 30), &window),
                    About::kFirstURLButton, "Web");
  };
  plain.broadcasters = {About::kFirstURLButton};
  WindowResource::Register(kWithoutURLButtons, plain);

  // No OK is pressed here, so Show returns only if the plain button's press closes the box.
  ShowPressing(kWithoutURLButtons, {About::kFirstURLButton});
  EXPECT_THAT(shown, ElementsAre("(none)", "(none)", "(none)"));
  EXPECT_THAT(opener_->opened, IsEmpty());
}

}  // namespace
