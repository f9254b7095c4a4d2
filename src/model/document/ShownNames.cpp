#include "model/document/ShownNames.h"

#include <utility>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/OutsideReadings.h"
#include "foundation/time/STime.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentServices.h"

namespace {
// How long a title that read outside stays before a view's asking puts it in
// line again: one second, the clock's own step.
constexpr std::uint32_t kOutsideTicks = 60;
}  // namespace

bool ShownNames::FromExpression(const Node& note) {
  return !note.GetString("DisplayExpression").empty() && !note.GetBoolean("DisplayExpressionDisabled");
}

std::string ShownNames::Of(const Node& note) {
  if (!FromExpression(note)) return note.Name();
  ShownNames* titles = Keeper(note);
  return titles != nullptr ? titles->Shown(note) : note.DisplayName();
}

std::string ShownNames::AtOnce(const Node& note) {
  if (!FromExpression(note)) return note.Name();
  ShownNames* titles = Keeper(note);
  if (titles == nullptr) return note.DisplayName();
  if (titles->WorkOut(note)) titles->Untold(note);
  return titles->TitleOf(note).text;
}

ShownNames* ShownNames::Keeper(const Node& note) {
  Hypertext* model = note.GetHypertext();
  DocumentServices* document = model != nullptr ? model->GetDocument() : nullptr;
  return document != nullptr ? document->Titles() : nullptr;
}

std::string ShownNames::Shown(const Node& note) {
  Title& title = TitleOf(note);
  if (IsCurrent(title)) return title.text;
  if (!title.waiting) {
    title.waiting = true;
    line_.push_back(&note);
  }
  return title.known ? title.text : note.Name();
}

ShownNames::Title& ShownNames::TitleOf(const Node& note) {
  if (note.GetHypertext() != model_) {
    Clear();
    model_ = note.GetHypertext();
  }
  return titles_[&note];
}

// A title that read outside is worked out at most once a second, whatever
// else waits: the redraw that shows it asks at once and finds it current.
bool ShownNames::IsCurrent(const Title& title) const {
  if (!title.known || title.edits != DocumentEdits::Count()) return false;
  return !title.outside || std::uint32_t(STime::Ticks() - title.worked) < kOutsideTicks;
}

NodeVector ShownNames::Fill(std::chrono::nanoseconds budget) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  NodeVector changed;
  while (!line_.empty()) {
    const Node* note = line_.front();
    line_.pop_front();
    const auto found = titles_.find(note);
    if (found == titles_.end()) continue;
    if (found->second.waiting) {
      if (WorkOut(*note)) changed.Add(const_cast<Node*>(note));
      if (Clock::now() >= end) break;
    } else if (std::exchange(found->second.untold, false)) {
      changed.Add(const_cast<Node*>(note));
    }
  }
  return changed;
}

bool ShownNames::WorkOut(const Node& note) {
  const std::uint64_t readings = OutsideReadings::Count();
  std::string text = note.DisplayName();
  // Looked up after the evaluation: it may have asked for other titles.
  Title& title = TitleOf(note);
  const bool changed = title.untold || text != (title.known ? title.text : note.Name());
  title.untold = false;
  title.waiting = false;
  title.known = true;
  // Counted after the evaluation: what it changed itself leaves the title new.
  title.edits = DocumentEdits::Count();
  title.outside = OutsideReadings::Count() != readings;
  title.worked = STime::Ticks();
  title.text = std::move(text);
  return changed;
}

void ShownNames::Untold(const Node& note) {
  TitleOf(note).untold = true;
  line_.push_back(&note);
}

void ShownNames::Forget(const Node* note) {
  titles_.erase(note);
}

void ShownNames::Clear() {
  titles_.clear();
  line_.clear();
  model_ = nullptr;
}
