// Fakes for change-notification tests: a document with recording views and a
// recording toolbar. Notes are stand-in addresses, ordered n1 < n2 < ...
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/changes/ChangeDocument.h"
#include "foundation/changes/Changeable.h"
#include "foundation/seams/ToolbarUpdater.h"

namespace change_test {

// Stand-in notes: addresses inside one array, never dereferenced.
inline const Node* N(int i) {
  static char storage[16];
  return reinterpret_cast<const Node*>(&storage[i]);
}

inline std::string Label(const Node* note) {
  if (note == nullptr) return "null";
  for (int i = 1; i < 16; ++i) {
    if (N(i) == note) return "n" + std::to_string(i);
  }
  return "?";
}

using Log = std::vector<std::string>;

// A view that logs what it is told and answers its questions from a table:
// a note needs a redraw (or a layout) when its mask shares a bit with the table's.
class RecordingView : public Changeable {
 public:
  struct Needs {
    ChangeMask update = 0;
    ChangeMask layout = 0;
  };

  RecordingView(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

  std::map<const Node*, Needs> table;
  bool ignoring = false;
  // Runs after the view has logged a call it was told.
  std::function<void()> whenTold;
  // The questions asked, as "update n1 0x5" or "layout n2 0x1".
  Log questions;

  bool IgnoringChanges() override { return ignoring; }
  void RefreshLayout(const Node* note) override { Told("layout " + Label(note)); }
  void Update(const Node* note) override { Told("update " + Label(note)); }
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override {
    Ask("update", note, mask);
    return (table[note].update & mask) != 0;
  }
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override {
    Ask("layout", note, mask);
    return (table[note].layout & mask) != 0;
  }

 private:
  void Told(const std::string& what) {
    log_.push_back(name_ + " " + what);
    if (whenTold) whenTold();
  }
  void Ask(const char* what, const Node* note, ChangeMask mask) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%#x", unsigned(mask));
    questions.push_back(std::string(what) + " " + Label(note) + " " + hex);
  }

  std::string name_;
  Log& log_;
};

// Installed for its lifetime; logs "toolbar <note>".
class RecordingToolbar : public ToolbarUpdater {
 public:
  explicit RecordingToolbar(Log& log) : log_(log), previous_(Install(this)) {}
  ~RecordingToolbar() override { Install(previous_); }
  void UpdateSelf(const Node* note) override { log_.push_back("toolbar " + Label(note)); }

 private:
  Log& log_;
  ToolbarUpdater* previous_;
};

class FakeDocument : public ChangeDocument {
 public:
  std::vector<Changeable*> views;
  bool hasRoot = true;
  // Every SetModified call, in order.
  std::vector<bool> modified;

  bool HasView(const Changeable* view) const override {
    return std::find(views.begin(), views.end(), view) != views.end();
  }
  void Close(const Changeable* view) { std::erase(views, view); }
  using ChangeDocument::ReleaseChanges;

 private:
  void SetModified(bool value) override { modified.push_back(value); }
  std::vector<Changeable*> Changeables() const override { return views; }
  bool HasRoot() const override { return hasRoot; }
};

}  // namespace change_test
