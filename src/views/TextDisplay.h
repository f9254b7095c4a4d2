// The note text pane as views, text policies and command policies see it,
// without knowing the text engine under it: the text and its selection,
// editing, find, scrolling and link colours. The note text pane implements it;
// the defaults here are those every implementation shares.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/content/TextSpan.h"

class Hypertext;
class LPane;
class Link;
class Node;
class TextPolicy;

class TextDisplay {
 public:
  virtual ~TextDisplay() = default;

  virtual TextPolicy* GetTextPolicy() const = 0;
  // The whole text, UTF-8.
  virtual std::string Text() const = 0;
  // Shows the text of the note.
  virtual void ForNode(Node* note) {}
  // Whether the reader has read the note (its links show as visited).
  virtual bool HasRead(const Node* note) const = 0;
  virtual void ColoredTextLinks(const PColor& link, const PColor& visited, const PColor& active,
                                bool always) = 0;

  // The selection.
  virtual TextSpan GetSelection() const = 0;
  virtual std::string SelectedText() const { return {}; }
  virtual std::string SelectedWord() const { return {}; }
  virtual void Select(const TextSpan& span) = 0;
  virtual void ExpandSelectionToWordBoundary() = 0;
  virtual void FontColorIs(const PColor& color) = 0;

  virtual double ScaleFactor() const = 0;
  virtual bool CanEdit() const = 0;
  virtual bool CanEditContent() const = 0;
  virtual std::int32_t GetTextLength() const = 0;
  // The character offset nearest to the local point.
  virtual std::int32_t TextOffset(SPoint where) const = 0;
  virtual char32_t GetChar(std::int32_t offset) const = 0;
  virtual void Insert(const std::string& text) = 0;
  virtual Node* Viewing() const = 0;
  virtual Hypertext* GetHypertext() const = 0;

  // Editing commands.
  virtual void Copy() = 0;
  virtual void SelectAll() = 0;
  virtual void Delete() = 0;
  virtual void Paste() = 0;
  virtual void FastPaste() { Paste(); }
  virtual void Clear() = 0;
  virtual void PasteUnformatted() = 0;

  // Find.
  virtual void SearchFor(const std::string& text, bool caseSensitive) {}
  // Selects the next occurrence (from the start when `fromStart`); whether
  // there was one.
  virtual bool Find(const std::string& text, bool caseSensitive, bool fromStart) = 0;
  // The word at the offset; whether there is one.
  virtual bool FindWordAt(std::int32_t offset, std::string& word, bool wholeWord) = 0;

  virtual PColor ActiveLinkColor(const Link* link) const = 0;
  virtual PColor LinkColor(const Link* link) const = 0;
  virtual void BeEditable(bool editable) = 0;
  virtual std::int32_t TopMargin() const = 0;

  // The pane and its scrolling.
  virtual LPane* GetPane() const = 0;
  virtual SRect Bounds() const = 0;
  virtual SPoint GetImageSize() const = 0;
  virtual void ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) = 0;
  virtual void ScrollTo(SPoint position) = 0;
  virtual void ScrollBy(SPoint delta) = 0;
  virtual SPoint GetScrollPosition() const = 0;
  virtual void ScrollToSelection() = 0;
  virtual void ScrollTextTo(std::int32_t offset) = 0;
  virtual void Refresh() = 0;
};
