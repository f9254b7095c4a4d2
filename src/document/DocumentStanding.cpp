/*
 * Decides whether a document's notes may run things, change notes or use paths, and remembers the
 * user's answers. Current derives the document's standing from answer_ and madeHere_, which
 * Reading loads and a question in MayRun can change; notes brought by a clip are kept apart in
 * held_ until the user allows them. Questions go through Ask, which lets one be open at a time,
 * and lasting answers go into the text that Answers picks.
 */
#include "document/DocumentStanding.h"

#include <algorithm>
#include <utility>

#include "document/HypertextDoc.h"
#include "document/StFlag.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Questions.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/Prefs.h"

namespace {
using Standing = DocumentStanding::Standing;

// From the least trusted up.
int Rank(Standing standing) {
  switch (standing) {
    case Standing::kRefused:
      return 0;
    case Standing::kReceived:
      return 1;
    case Standing::kAllowed:
      return 2;
    case Standing::kOwn:
      break;
  }
  return 3;
}

std::uint64_t Number(const Node* note) {
  return note->GetOriginal()->GetID().GetID();
}

void AddWithDescendants(const Node* note, std::set<std::uint64_t>& numbers) {
  numbers.insert(note->GetID().GetID());
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    AddWithDescendants(child, numbers);
  }
}
}  // namespace

DocumentStanding::DocumentStanding(HypertextDoc& document) : document_(document) {}

Standing DocumentStanding::Lesser(Standing a, Standing b) {
  return Rank(a) <= Rank(b) ? a : b;
}

Standing DocumentStanding::Current() {
  if (answer_) return *answer_ ? Standing::kAllowed : Standing::kRefused;
  return madeHere_ ? Standing::kOwn : Standing::kReceived;
}

Standing DocumentStanding::OfNotes(const NodeVector& notes) {
  // Held notes can only lower the result: copying a note of a held set out of an own document
  // gives received, or refused if that set was refused.
  Standing standing = Current();
  std::set<std::uint64_t> copied;
  for (const Node* note : notes) AddWithDescendants(note, copied);
  for (const Held& held : held_) {
    const bool overlaps = std::any_of(copied.begin(), copied.end(),
                                      [&](std::uint64_t n) { return held.notes.contains(n); });
    if (overlaps) standing = Lesser(standing, held.refused ? Standing::kRefused : Standing::kReceived);
  }
  return standing;
}

void DocumentStanding::Reading(const std::optional<std::filesystem::path>& file) {
  // Read from the application's record even while the document is untitled.
  const DocumentTrust record(Prefs::Get().trustedDocuments);
  answer_ = file ? record.Find(*file) : std::nullopt;
  madeHere_ = file && !answer_ && record.MadeHere(*file);
}

void DocumentStanding::NewModel() {
  held_.clear();
}

void DocumentStanding::Saved() {
  const std::optional<std::filesystem::path> file = FilePath();
  if (!file) return;
  // The file is recorded with one standing for the whole, so visible held notes bring it down to
  // received at best: an own document then takes the Withdraw branch instead of being remembered
  // as made here.
  const Standing standing = HoldsAny() ? Lesser(Current(), Standing::kReceived) : Current();
  std::string& answers = Answers();
  DocumentTrust record(answers);
  switch (standing) {
    case Standing::kOwn:
      record.RememberMadeHere(*file);
      break;
    case Standing::kAllowed:
      record.Withdraw(*file);
      record.Remember(*file, true);
      break;
    case Standing::kRefused:
      record.Withdraw(*file);
      record.Remember(*file, false);
      break;
    case Standing::kReceived:
      record.Withdraw(*file);
      break;
  }
  answers = record.ToString();
}

bool DocumentStanding::MayRun(const std::string& what, const Node* actor) {
  // What a clip brings runs nothing while it is read.
  if (receiving_ > 0) return false;
  // A held actor has to pass its own question first and then the document's checks as well; a null
  // actor counts as not held.
  if (HeldFor(actor) != nullptr && !MayRunHeld(Number(actor), what)) return false;
  const Standing standing = Current();
  if (RunsFreely(standing)) return true;
  if (standing == Standing::kRefused || !FilePath()) return false;
  const std::optional<bool> answer =
      Ask([&] { return Questions::Current().AskToRun(document_.GetDocumentName(), what); });
  // No answer is not a refusal: nothing is recorded, and a later call can ask again.
  if (!answer) return false;
  answer_ = *answer;
  DocumentTrust record(Answers());
  record.Remember(*FilePath(), *answer);
  Answers() = record.ToString();
  if (*answer) Allowed();
  return *answer;
}

bool DocumentStanding::MayRunHeld(std::uint64_t actor, const std::string& what) {
  // The actor must be in a held set, as the result is used unchecked; MayRun makes sure of it
  // through HeldFor.
  if (HeldWith(actor)->refused) return false;
  const std::optional<bool> answer =
      Ask([&] { return Questions::Current().AskToRunPasted(document_.GetDocumentName(), what); });
  // Looked up again: the document may have changed while the question was open.
  const auto held = std::find_if(held_.begin(), held_.end(),
                                 [&](const Held& h) { return h.notes.contains(actor); });
  if (!answer || held == held_.end()) return false;
  if (!*answer) {
    // The refusal covers the whole set and lasts while the set is held, so its other notes are
    // turned down without a question.
    held->refused = true;
    return false;
  }
  // Allowed, they are the document's.
  held_.erase(held);
  Allowed();
  return true;
}

bool DocumentStanding::MayChange(const Node* actor, const Node* target) const {
  const Held* held = HeldFor(actor);
  // Notes not held may change anything; a held one only the notes of its own set, never a null
  // target.
  return held == nullptr || (target != nullptr && held->notes.contains(Number(target)));
}

bool DocumentStanding::MayUsePath(const std::string& what, const std::string& path) {
  const std::optional<std::filesystem::path> file = FilePath();
  if (!file) return Current() == Standing::kOwn;
  const std::optional<bool> recorded = DocumentTrust(Answers()).Find(*file, path);
  // With no record the optional is empty, which also differs from false: an own document is
  // stopped only by a recorded no.
  if (Current() == Standing::kOwn) return recorded != false;
  if (recorded) return *recorded;
  const std::optional<bool> answer = Ask(
      [&] { return Questions::Current().AskToUsePath(document_.GetDocumentName(), what, path); });
  if (!answer) return false;
  // The answers may have changed while the question was open.
  DocumentTrust record(Answers());
  // Recorded for this path alone; answer_ and the document's standing stay as they are.
  record.Remember(*file, path, *answer);
  Answers() = record.ToString();
  return *answer;
}

std::string& DocumentStanding::Answers() {
  // An untitled document's path is its folder's "untitled", which every other
  // document opened untitled from there shares: its answers stay with it.
  return document_.IsSpecified() ? Prefs::Get().trustedDocuments : untitled_;
}

std::optional<std::filesystem::path> DocumentStanding::FilePath() const {
  const SFile file = document_.GetHypertextFile();
  if (!file.IsValid()) return std::nullopt;
  return std::filesystem::path(file.UnixPath());
}

const DocumentStanding::Held* DocumentStanding::HeldFor(const Node* note) const {
  if (note == nullptr || held_.empty()) return nullptr;
  return HeldWith(Number(note));
}

const DocumentStanding::Held* DocumentStanding::HeldWith(std::uint64_t number) const {
  for (const Held& held : held_) {
    if (held.notes.contains(number)) return &held;
  }
  return nullptr;
}

bool DocumentStanding::HoldsAny() const {
  const Hypertext* model = document_.GetHypertext();
  if (model == nullptr) return false;
  for (const Held& held : held_) {
    for (const std::uint64_t number : held.notes) {
      const Node* note = model->FindNode(number);
      // Held numbers whose notes are gone from the model or hidden do not count, so deleting the
      // pasted notes lets the document keep its standing when saved.
      if (note != nullptr && !note->IsHidden()) return true;
    }
  }
  return false;
}

std::optional<bool> DocumentStanding::Ask(const std::function<bool()>& ask) {
  // While the question is open, timers and idle work still run: what they
  // want to run waits ("no" for now) for the one answer instead of stacking a
  // second question whose answer would overwrite it.
  if (asking_) {
    // Remembered so that Allowed, after a yes, redraws for whatever was turned away meanwhile.
    heldBack_ = true;
    return std::nullopt;
  }
  try {
    const StFlag asking(asking_);
    return ask();
  } catch (const Failure&) {
    // Nobody to ask: the answer stays "no" for now, and it asks again.
    return std::nullopt;
  }
}

void DocumentStanding::Allowed() {
  // Does nothing unless something was held back, and clears the mark so that one yes redraws once;
  // after a no the mark stays for a later yes.
  if (!std::exchange(heldBack_, false)) return;
  DocumentEdits::Add();
  document_.RedrawAllViews();
}

DocumentStanding::Receiving::Receiving(DocumentStanding* standing, Standing clip)
    : standing_(standing), clip_(clip) {
  // A count rather than a flag, so overlapping receivings keep MayRun at no until the last one
  // ends.
  if (standing_ != nullptr) ++standing_->receiving_;
}

DocumentStanding::Receiving::~Receiving() {
  if (standing_ != nullptr) --standing_->receiving_;
}

void DocumentStanding::Receiving::Brought(const NodeVector& notes) {
  if (standing_ == nullptr || RunsFreely(clip_) || notes.empty()) return;
  // One set for each call: its notes may change one another and are allowed or refused together.
  // Numbers are stored rather than pointers, so a deleted note leaves nothing dangling.
  Held held;
  for (const Node* note : notes) AddWithDescendants(note, held.notes);
  standing_->held_.push_back(std::move(held));
}
