// The fixture of the application's tests: a user of the test's own (fresh home
// and XDG folders), scripted dialogs and questions, a browser that records the
// addresses it is given, and an outline window maker that opens a text window
// on the note, so that documents show in windows as they will with the outline.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QTimer>

#include "app/StartupWizard.h"
#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "framework/PaneTest.h"
#include "framework/controls/LControl.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/IsolatedUser.h"
#include "support/RecordingOpener.h"
#include "textwindow/TextSpace.h"

class AppTest : public PaneTest {
 protected:
  AppTest() {
    ViewWindows::Register("TovraOutlineView", [](HypertextDoc& document, Node* note) -> ListedView* {
      return TextSpace::CreateTextSpace(document.GetHypertext(), note, &document, true, 0);
    });
  }
  ~AppTest() override {
    delete timers_;
    app_.reset();
    ViewWindows::Register("TovraOutlineView", {});
  }

  // Changes the application preferences file the program will read at start.
  void WritePreferences(const std::function<void(Prefs&)>& change) {
    TovraPrefs::Initialize();
    Prefs::Get().FromPreferencesFile();
    change(Prefs::Get());
    Prefs::Get().ToPreferencesFile();
  }

  // Clicks the start screen's button once it shows; `shown` says whether it did.
  void ClickOnStartScreen(MessageT button) {
    auto* timer = new QTimer(timers_);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [this, timer, button] {
      StartupWizard* wizard = StartupWizard::Showing();
      if (wizard == nullptr) return;
      startScreenShown_ = true;
      timer->stop();
      timer->deleteLater();
      LControl* control = wizard->Get<LControl>(button);
      if (control == nullptr) {
        ADD_FAILURE() << "the start screen has no button " << button;
        wizard->ListenToMessage(msg_DismissStartScreen, nullptr);
        return;
      }
      control->SimulateHotSpotClick();
    });
    timer->start();
  }

  // The start screens a ClickEachTimeTheStartScreenShows clicks, while it lives.
  struct StartScreenClicks {
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
    std::shared_ptr<int> clicked = std::make_shared<int>(0);
  };
  // Clicks the buttons in turn, one each time the start screen shows; a
  // showing past the last button fails the test and is dismissed. A screen
  // clicked is marked through its version text, which each showing writes
  // anew, so that the next showing is told from it.
  static std::unique_ptr<StartScreenClicks> ClickEachTimeTheStartScreenShows(std::vector<MessageT> buttons) {
    static constexpr const char* kClicked = "clicked by the test";
    auto clicks = std::make_unique<StartScreenClicks>();
    QTimer* timer = clicks->timer.get();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [buttons, clicked = clicks->clicked] {
      StartupWizard* wizard = StartupWizard::Showing();
      if (wizard == nullptr || wizard->GetStaticText(StartupWizard::kVersionText) == kClicked) return;
      wizard->SetStaticText(StartupWizard::kVersionText, kClicked);
      LControl* control =
          std::size_t(*clicked) < buttons.size() ? wizard->Get<LControl>(buttons[std::size_t(*clicked)]) : nullptr;
      ++*clicked;
      if (control == nullptr) {
        ADD_FAILURE() << "start screen " << *clicked << " was not expected, or has no such button";
        wizard->ListenToMessage(msg_DismissStartScreen, nullptr);
        return;
      }
      control->SimulateHotSpotClick();
    });
    timer->start();
    return clicks;
  }

  // The program's documents, without the tips.
  std::vector<HypertextDoc*> Documents() const {
    std::vector<HypertextDoc*> documents;
    for (HypertextDoc* document : app_->Documents()) {
      if (!document->IsTips()) documents.push_back(document);
    }
    return documents;
  }

  // A copy of a test document in the test's own folder.
  std::filesystem::path CopyDocument(const std::string& name, const std::string& as) {
    const std::filesystem::path copy = user_.Root() / "files" / as;
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(std::filesystem::path(TEST_DOCUMENTS) / name, copy);
    return copy;
  }

  // The parent of the test's timers, which go with the test.
  QObject* timers_ = new QObject;
  IsolatedUser user_;
  ScopedInstall<RecordingOpener, Browser::Opener> opener_;
  std::unique_ptr<TovraApp> app_ = std::make_unique<TovraApp>();
  bool startScreenShown_ = false;
};
