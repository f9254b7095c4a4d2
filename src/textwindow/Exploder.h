// The Explode command: splits the text of one note into new notes. The text
// is cut into pieces of about N characters (ending at word boundaries), at
// each occurrence of a delimiter, at each paragraph or at each tab; each
// piece becomes a note named from its first sentence, first two sentences or
// first paragraph, that text optionally cut from the piece. The note itself
// stays as it was: a copy of it named "Exploded Text" becomes its last child
// and the pieces become that copy's children, in text order. Pieces travel
// with their styles and pictures from text pane to text pane (the engine's
// text, style and object flavours), never through the clipboard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/commanders/Commands.h"

class HypertextView;
class Node;
class QnsWTextView;
class TextSpace;

class Exploder {
 public:
  static constexpr ResIDT kDialog = 232;
  static constexpr long kDefaultChunkSize = 500;
  // How the pieces are named.
  enum Naming { kFirstSentence = 1, kFirstTwoSentences = 2, kFirstParagraph = 3 };

  // The explode dialog and the hidden text window the pieces go through.
  static void Register();

  explicit Exploder(HypertextView* view) : view_(view) {}
  virtual ~Exploder() = default;

  // Asks how, then explodes; nothing for a null or read-only note.
  virtual void DoExplode(Node* note);
  // The explode itself: pieces of `size` characters when the delimiter is
  // empty, else cut at the delimiter (kept in each piece unless skipped).
  virtual void Do(Node* note, long size, const std::string& delimiter, bool skip, int naming, bool cut);
  // The dialog; false on Cancel.
  virtual bool AskToExplode(long& size, std::string& delimiter, bool& skip, int& naming, bool& cut);
  // "\n" and "\r" become a return, "\t" a tab, a backslash before another
  // character that character; a backslash at the end stays.
  static std::string ProcessSpecialExplodeChars(const std::string& text);
  // The offset of the last period of the run of periods at the position.
  static std::size_t HandleEllipsis(const std::string& text, std::size_t position);

  virtual void MakeNameFor(Node* note, int naming, bool cut);
  virtual std::string FirstSentenceOf(Node* note, bool cut);
  virtual std::string FirstTwoSentencesOf(Node* note, bool cut);
  virtual std::string FirstParagraphOf(Node* note, bool cut);
  // Deletes [start, start + length) of the note's text (UTF-16 offsets).
  virtual void CutText(Node* note, std::int32_t start, std::int32_t length);
  // Appends the selection of the pane to the note's text.
  virtual void CopySelectedText(QnsWTextView* pane, Node* note);

  // The cursor that walks a note's text piece by piece in a hidden window.
  class Chunker {
   public:
    Chunker(HypertextView* view, Node* note);
    // Empties the note's text and closes the window.
    virtual ~Chunker();
    Chunker(const Chunker&) = delete;
    Chunker& operator=(const Chunker&) = delete;

    QnsWTextView* Text() const;
    std::int32_t Start() const { return start_; }
    std::int32_t End() const { return end_; }
    std::int32_t Last() const;
    void TargetString(const std::string& target);
    bool HasTarget() const { return !target_.empty(); }
    void SkipDelimiter(bool skip) { skip_ = skip; }
    void ChunkSize(long size) { chunkSize_ = size; }
    // Selects the next piece; answers its end.
    std::int32_t Next();
    // Past the piece (and what separates it from the next).
    void Advance();
    // Past an empty piece.
    void Bump();
    bool IsWhiteSpace() const;

   private:
    std::int32_t GetFixedChunk();
    void Normalize();

    TextSpace* window_;
    std::int32_t start_ = 0;
    std::int32_t end_ = 0;
    // The text as the engine writes it, paragraph breaks as returns (its own
    // search stops at the breaks).
    std::u16string text_;
    std::u16string target_;
    bool skip_ = false;
    long chunkSize_ = kDefaultChunkSize;
  };

 private:
  // The name up to and including the terminator at `end` (bytes), cut from
  // the note up to the first non-blank after it when asked.
  std::string NameUpTo(Node* note, const std::string& text, std::size_t end, bool cut);

  HypertextView* view_;
};
