#include "model/document/ShownNames.h"

#include <utility>

#include "foundation/changes/DocumentEdits.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentServices.h"

std::string ShownNames::Of(const Node& note) {
  if (note.GetString("DisplayExpression").empty() || note.GetBoolean("DisplayExpressionDisabled")) {
    return note.Name();
  }
  Hypertext* model = note.GetHypertext();
  DocumentServices* document = model != nullptr ? model->GetDocument() : nullptr;
  ShownNames* titles = document != nullptr ? document->Titles() : nullptr;
  return titles != nullptr ? titles->Shown(note) : note.DisplayName();
}

std::string ShownNames::Shown(const Node& note) {
  if (note.GetHypertext() != model_) {
    Clear();
    model_ = note.GetHypertext();
  }
  Title& title = titles_[&note];
  if (title.known && title.edits == DocumentEdits::Count()) return title.text;
  if (!title.waiting) {
    title.waiting = true;
    line_.push_back(&note);
  }
  return title.known ? title.text : note.Name();
}

NodeVector ShownNames::Fill(std::chrono::nanoseconds budget) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  NodeVector changed;
  while (!line_.empty()) {
    const Node* note = line_.front();
    line_.pop_front();
    const auto found = titles_.find(note);
    if (found == titles_.end() || !found->second.waiting) continue;
    std::string text = note->DisplayName();
    // Looked up again: the evaluation may have asked for other titles.
    Title& title = titles_[note];
    const std::string shown = title.known ? title.text : note->Name();
    title.waiting = false;
    title.known = true;
    // Counted after the evaluation: what it changed itself leaves the title new.
    title.edits = DocumentEdits::Count();
    if (text != shown) changed.Add(const_cast<Node*>(note));
    title.text = std::move(text);
    if (Clock::now() >= end) break;
  }
  return changed;
}

void ShownNames::Forget(const Node* note) {
  titles_.erase(note);
}

void ShownNames::Clear() {
  titles_.clear();
  line_.clear();
  model_ = nullptr;
}
