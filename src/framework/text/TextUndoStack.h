// The engine's own undo: steps of a kind (TextUndoKind), each a list of
// operations undone in reverse order: a replaced range (the text it held and
// the length put in its place) or a change of character or paragraph formats.
// A typing step grows while the user types on at its end; a step of
// Backspaces or forward deletes grows while they continue. Undone steps can be
// redone until the next edit.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocumentFragment>
#include <cstdint>
#include <utility>
#include <vector>

class TextEngine;

struct TextFormatSnapshot {
  // Each format runs from its offset to the next one's (or the snapshot's end).
  std::vector<std::pair<std::int32_t, QTextCharFormat>> chars;
  // The formats of the paragraphs from the one holding the start.
  std::vector<QTextBlockFormat> blocks;
};

struct TextUndoOp {
  std::int32_t start = 0;
  std::int32_t end = 0;
  bool formatsOnly = false;
  // A replacement: what the range held, and what was put in (length now,
  // fragment once undone).
  QTextDocumentFragment removed;
  std::int32_t removedLength = 0;
  std::int32_t insertedLength = 0;
  QTextDocumentFragment inserted;
  // A change of formats over start ... end.
  TextFormatSnapshot before;
  TextFormatSnapshot after;
};

class TextUndoStack {
 public:
  explicit TextUndoStack(TextEngine& engine) : engine_(engine) {}

  // Records a replacement of start ... end (still in the text) by insertedLength
  // units; call before the change.
  void RecordReplace(std::int16_t kind, std::int32_t start, std::int32_t end, std::int32_t insertedLength);
  // Snapshots the formats of a range; call before and after the change.
  TextFormatSnapshot Snapshot(std::int32_t start, std::int32_t end, bool blocks) const;
  void RecordFormats(std::int16_t kind, std::int32_t start, std::int32_t end, TextFormatSnapshot before,
                     TextFormatSnapshot after);
  // Ends the growing step, so that the next edit starts a step of its own.
  void EndRun() { open_ = false; }
  bool TypingRunOpen() const;

  bool Undo();
  bool Redo();
  void Clear();
  // 1: the next undo; -1: the next redo; kNone when there is none.
  std::int16_t KindAt(std::int32_t index) const;

  // Steps recorded between Begin and End become one step of the kind.
  void BeginGroup();
  void EndGroup(std::int16_t kind);

 private:
  struct Step {
    std::int16_t kind = 0;
    std::vector<TextUndoOp> ops;
    std::int32_t selStart = 0;
    std::int32_t selEnd = 0;
  };

  Step& Open(std::int16_t kind);
  void Apply(TextUndoOp& op, bool undo);
  void Restore(const TextFormatSnapshot& snapshot, std::int32_t start, std::int32_t end);

  TextEngine& engine_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  bool open_ = false;
  int groupDepth_ = 0;
  std::size_t groupStart_ = 0;
};
