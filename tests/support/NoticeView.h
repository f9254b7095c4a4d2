// A view for model tests that keeps what each delivery of change notices told
// it: one entry per delivery, listing the notes' notices as "<note name> <mask
// in hex>" in the order the delivery asked about them (a notice about the whole
// document is told without a note, so its entry lists only the notes).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "foundation/changes/Changeable.h"
#include "model/notes/Node.h"

class NoticeView : public Changeable {
 public:
  std::vector<std::vector<std::string>> deliveries;
  // Runs when a delivery reaches the view.
  std::function<void()> whenTold;

  bool IgnoringChanges() override { return false; }
  void RefreshLayout(const Node* note) override { Delivered(); }
  void Update(const Node* note) override { Delivered(); }
  // Every notice asks for a redraw, so that each delivery ends in one Update.
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override { return true; }
  // Asked about every note's notice, as none needs a layout.
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%#x", unsigned(mask));
    pending_.push_back(note->Name() + " " + hex);
    return false;
  }

 private:
  void Delivered() {
    deliveries.push_back(pending_);
    pending_.clear();
    if (whenTold) whenTold();
  }

  std::vector<std::string> pending_;
};
