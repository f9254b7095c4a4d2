/*
 * Records edits as steps on two stacks and replays them against the engine's document. A
 * replacement is recorded before the change, while the old text can still be copied; undoing it
 * copies the inserted text into the operation just before removing it, and that copy is what a
 * redo puts back. Open decides whether an edit joins the top step. Inside a group each record
 * makes its own step, and the outermost EndGroup merges them.
 */
#include "framework/text/TextUndoStack.h"

#include <QTextBlock>
#include <QTextCursor>

#include "framework/text/TextEngine.h"
#include "framework/text/TextTags.h"

namespace {

bool Grows(std::int16_t kind) {
  return kind == TextUndoKind::kTyping || kind == TextUndoKind::kBackspace ||
         kind == TextUndoKind::kForwardDelete;
}

}  // namespace

// The top step is reused only when the run is open, the kind matches and no group is active;
// otherwise a new step saves the current selection for Undo to restore. A new edit discards the
// redo steps, since their offsets fit only the text as it was.
TextUndoStack::Step& TextUndoStack::Open(std::int16_t kind) {
  redo_.clear();
  if (!open_ || undo_.empty() || undo_.back().kind != kind || groupDepth_ > 0) {
    Step step;
    step.kind = kind;
    engine_.GetSelection(step.selStart, step.selEnd);
    undo_.push_back(std::move(step));
  }
  open_ = Grows(kind) && groupDepth_ == 0;
  return undo_.back();
}

void TextUndoStack::RecordReplace(std::int16_t kind, std::int32_t start, std::int32_t end,
                                  std::int32_t insertedLength) {
  const bool continuing = open_ && !undo_.empty() && undo_.back().kind == kind && !undo_.back().ops.empty();
  if (continuing && kind == TextUndoKind::kTyping && start == end) {
    TextUndoOp& last = undo_.back().ops.back();
    // Typing one unit at 5 and then one at 6 stays one operation: start 5 plus length 1 is 6, so
    // the length becomes 2.
    if (last.start + last.insertedLength == start) {
      last.insertedLength += insertedLength;
      redo_.clear();
      return;
    }
  }
  Step& step = Open(kind);
  TextUndoOp op;
  op.start = start;
  op.end = end;
  op.removedLength = end - start;
  op.insertedLength = insertedLength;
  if (end > start) {
    QTextCursor cursor(&engine_.Document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    op.removed = QTextDocumentFragment(cursor);
  }
  step.ops.push_back(std::move(op));
}

TextFormatSnapshot TextUndoStack::Snapshot(std::int32_t start, std::int32_t end, bool blocks) const {
  TextFormatSnapshot snapshot;
  snapshot.chars = engine_.Pieces(start, end);
  if (!blocks) return snapshot;
  const QTextDocument& document = engine_.Document();
  // The last character decides the last paragraph: for 0 ... 4 over "one", a break and "two",
  // offset 3 is still in the first, so the second is left out. An empty range takes the paragraph
  // at start.
  const QTextBlock last = document.findBlock(std::max(start, end - 1));
  for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
    snapshot.blocks.push_back(block.blockFormat());
    if (block == last) break;
  }
  return snapshot;
}

void TextUndoStack::RecordFormats(std::int16_t kind, std::int32_t start, std::int32_t end,
                                  TextFormatSnapshot before, TextFormatSnapshot after) {
  // Closing the run first makes Open start a new step even when the kind matches.
  open_ = false;
  Step& step = Open(kind);
  TextUndoOp op;
  op.start = start;
  op.end = end;
  op.formatsOnly = true;
  op.before = std::move(before);
  op.after = std::move(after);
  step.ops.push_back(std::move(op));
}

bool TextUndoStack::TypingRunOpen() const {
  return open_ && !undo_.empty() && undo_.back().kind == TextUndoKind::kTyping;
}

void TextUndoStack::Restore(const TextFormatSnapshot& snapshot, std::int32_t start, std::int32_t end) {
  for (std::size_t i = 0; i < snapshot.chars.size(); ++i) {
    const std::int32_t to = i + 1 < snapshot.chars.size() ? snapshot.chars[i + 1].first : end;
    engine_.SetFormat(snapshot.chars[i].first, to, snapshot.chars[i].second);
  }
  QTextBlock block = engine_.Document().findBlock(start);
  for (const auto& format : snapshot.blocks) {
    if (!block.isValid()) break;
    QTextCursor(block).setBlockFormat(format);
    block = block.next();
  }
}

void TextUndoStack::Apply(TextUndoOp& op, bool undo) {
  if (op.formatsOnly) {
    QTextCursor edit(&engine_.Document());
    edit.beginEditBlock();
    Restore(undo ? op.before : op.after, op.start, op.end);
    engine_.Rewrap(op.start, op.end);
    edit.endEditBlock();
    engine_.FormatsChanged();
    return;
  }
  if (undo) {
    QTextCursor cursor(&engine_.Document());
    cursor.setPosition(op.start);
    cursor.setPosition(op.start + op.insertedLength, QTextCursor::KeepAnchor);
    op.inserted = QTextDocumentFragment(cursor);
    engine_.RawRemove(op.start, op.start + op.insertedLength);
    engine_.RawInsertFragment(op.start, op.removed, op.removedLength);
  } else {
    engine_.RawRemove(op.start, op.start + op.removedLength);
    engine_.RawInsertFragment(op.start, op.inserted, op.insertedLength);
  }
}

bool TextUndoStack::Undo() {
  open_ = false;
  if (undo_.empty()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // Last operation first, since each one's offsets fit the text as it stood then: after c and b
  // are deleted backwards from abc, b returns at 1 and then c at 2.
  for (auto op = step.ops.rbegin(); op != step.ops.rend(); ++op) Apply(*op, true);
  engine_.SetSelection(step.selStart, step.selEnd);
  redo_.push_back(std::move(step));
  return true;
}

bool TextUndoStack::Redo() {
  open_ = false;
  if (redo_.empty()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  for (auto& op : step.ops) Apply(op, false);
  if (!step.ops.empty()) {
    const TextUndoOp& last = step.ops.back();
    // The caret lands after the text put in; redone formats leave their range selected.
    const std::int32_t end = last.formatsOnly ? last.end : last.start + last.insertedLength;
    engine_.SetSelection(last.formatsOnly ? last.start : end, end);
  }
  undo_.push_back(std::move(step));
  return true;
}

void TextUndoStack::Clear() {
  undo_.clear();
  redo_.clear();
  open_ = false;
}

std::int16_t TextUndoStack::KindAt(std::int32_t index) const {
  // With three steps, 1 reads undo_[2] and 3 reads undo_[0]; 0 and 4 give kNone.
  if (index > 0 && std::size_t(index) <= undo_.size()) return undo_[undo_.size() - std::size_t(index)].kind;
  if (index < 0 && std::size_t(-index) <= redo_.size()) return redo_[redo_.size() - std::size_t(-index)].kind;
  return TextUndoKind::kNone;
}

void TextUndoStack::BeginGroup() {
  if (groupDepth_++ == 0) groupStart_ = undo_.size();
  open_ = false;
}

void TextUndoStack::EndGroup(std::int16_t kind) {
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  if (undo_.size() <= groupStart_) return;
  // Only the outermost end gets here, so its kind wins. The group's first step is the base because
  // it holds the selection from before the group.
  Step merged = std::move(undo_[groupStart_]);
  merged.kind = kind;
  for (std::size_t i = groupStart_ + 1; i < undo_.size(); ++i) {
    for (auto& op : undo_[i].ops) merged.ops.push_back(std::move(op));
  }
  undo_.resize(groupStart_);
  undo_.push_back(std::move(merged));
  open_ = false;
}
