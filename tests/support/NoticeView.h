// A view for tests that keeps what each delivery of change notices told it: one
// entry per delivery, listing the notes' notices as "<note name> <mask in hex>"
// in the order the delivery asked about them (a notice about the whole document
// is told without a note, so its entry lists only the notes); and every notice,
// by note, in the order told.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/changes/Changeable.h"
#include "model/notes/Node.h"

class NoticeView : public Changeable {
 public:
  std::vector<std::vector<std::string>> deliveries;
  std::vector<std::pair<const Node*, ChangeMask>> notices;
  // Runs when a delivery reaches the view.
  std::function<void()> whenTold;

  bool IgnoringChanges() override { return false; }
  void RefreshLayout(const Node* note) override { Delivered(); }
  void Update(const Node* note) override { Delivered(); }
  // Every notice asks for a redraw, so that each delivery ends in one Update.
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override { return true; }
  // Asked about every note's notice, as none needs a layout.
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override {
    notices.emplace_back(note, mask);
    if (note == nullptr) return false;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%#x", unsigned(mask));
    pending_.push_back(note->Name() + " " + hex);
    return false;
  }

  // The masks told for the note, in order.
  std::vector<ChangeMask> For(const Node* note) const {
    std::vector<ChangeMask> masks;
    for (const auto& [told, mask] : notices) {
      if (told == note) masks.push_back(mask);
    }
    return masks;
  }

 private:
  void Delivered() {
    deliveries.push_back(pending_);
    pending_.clear();
    if (whenTold) whenTold();
  }

  std::vector<std::string> pending_;
};
