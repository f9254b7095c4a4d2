// The open views of a document for model tests: views opened by kind and note,
// each of which records its closing; closing one does not take it out.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/notes/Node.h"
#include "model/seams/NoteView.h"

class FakeOpenViews : public OpenViews {
 public:
  class View : public NoteView {
   public:
    View(FakeOpenViews& owner, Node* note) : owner_(owner), note_(note) {}
    Node* Viewing() const override { return note_; }
    int WordCount() const override { return 0; }
    void DoClose() override { owner_.closed.push_back(note_->Name()); }

   private:
    FakeOpenViews& owner_;
    Node* note_;
  };

  // The names of the notes whose views were closed.
  std::vector<std::string> closed;

  void Open(int kind, Node* note) { views_[{kind, note}] = std::make_unique<View>(*this, note); }
  NoteView* FindView(int kind, const Node* note) const override {
    auto found = views_.find({kind, note});
    return found != views_.end() ? found->second.get() : nullptr;
  }
  NoteView* ViewFor(int kind, const Node* note) override { return FindView(kind, note); }

 private:
  std::map<std::pair<int, const Node*>, std::unique_ptr<View>> views_;
};
