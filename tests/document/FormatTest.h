// The fixture of the document format's tests: a user of their own, the Qt
// application fonts need, and fakes at the format's edges only: the saved
// windows and a progress placard that records what it is told. The documents
// are the program's own model (ReadDocument) with the program's preferences.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/DocumentWindows.h"
#include "document/ProgressPlacard.h"
#include "prefs/PrefsTest.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/ReadDocument.h"

namespace format_test {

// The windows to save, and those restored.
class FakeWindows : public DocumentWindows {
 public:
  std::vector<SavedWindow> open;
  std::vector<SavedWindow> restored;

  std::vector<SavedWindow> WindowsToSave() const override { return open; }
  bool RestoreWindow(const SavedWindow& window) override {
    restored.push_back(window);
    return true;
  }
};

// Records the placards made and what each was told.
struct PlacardLog {
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> ranges;
  std::vector<int> bumps;
  int made = 0;
};

class RecordingPlacard : public ProgressPlacard {
 public:
  explicit RecordingPlacard(PlacardLog& log) : log_(log) { ++log_.made; }
  void SetTitle(const std::string& title) override { log_.titles.push_back(title); }
  void SetRange(std::int32_t low, std::int32_t high) override {
    log_.ranges.emplace_back(low, high);
  }
  void Bump(std::int32_t delta) override { log_.bumps.push_back(delta); }

 private:
  PlacardLog& log_;
};

class FormatTest : public PrefsTest {
 protected:
  FormatTest() {
    previousPlacard_ =
        ProgressPlacard::Install([this] { return std::make_unique<RecordingPlacard>(placards); });
  }
  ~FormatTest() override { ProgressPlacard::Install(std::move(previousPlacard_)); }

  // A document's own preferences as the program makes them for a new document.
  static std::unique_ptr<Prefs> Preferences() { return TovraPrefs::Create(nullptr); }

  PlacardLog placards;

 private:
  ProgressPlacard::Maker previousPlacard_;
};

}  // namespace format_test
