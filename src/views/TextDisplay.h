// The note text pane as views, text policies and command policies see it,
// without knowing the text engine under it: the text and its selection,
// styles, pictures, editing, find, scrolling and link colours. The note text
// pane implements it; the defaults here are those every implementation shares.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"
#include "model/content/TextSpan.h"
#include "model/links/LinkBundle.h"

class Hypertext;
class LPane;
class Link;
class LinkPainter;
class Node;
class Picture;
class SFile;
class TextPanePictures;
class TextPolicy;

class TextDisplay {
 public:
  virtual ~TextDisplay() = default;

  virtual TextPolicy* GetTextPolicy() const = 0;
  // The pictures and movies placed in the text.
  virtual TextPanePictures* Pictures() const = 0;
  // The text links of the note shown.
  virtual LinkBundle Links() const = 0;
  virtual LinkPainter* GetLinkPainter() const = 0;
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

  // Styles of the selection.
  virtual void FontColorIs(const PColor& color) = 0;
  // Applies the parts of the style that `which` names.
  virtual void SetStyle(std::uint16_t which, const TextStyle& style) = 0;
  // Whether the whole selection has the font, size or face.
  virtual bool ContinuousFont(std::int16_t font) const = 0;
  virtual bool ContinuousSize(std::int16_t size) const = 0;
  virtual bool ContinuousStyle(std::uint8_t face) const = 0;
  // Whether the attribute `tag` of the range [start, end) equals `value`:
  // `continuous` says whether the range has one value, `matches` whether it is
  // that one.
  virtual void MatchAttributes(std::int32_t start, std::int32_t end, std::uint32_t tag,
                               std::uint32_t size, std::uint32_t mask, const void* value,
                               bool* continuous, bool* matches) = 0;
  // Leaves the text from the offset on uncoloured by link colours.
  virtual void DontColor(std::int32_t offset) = 0;

  virtual double ScaleFactor() const = 0;
  virtual bool CanEdit() const = 0;
  virtual bool CanEditContent() const = 0;
  virtual std::int32_t GetTextLength() const = 0;
  // The local point of the offset on its line (`leading` picks the side of a
  // line break) and the line's height.
  virtual void GetPoint(std::int32_t offset, std::int16_t leading, SPoint& where,
                        std::int16_t& lineHeight) const = 0;
  // The local point of the offset.
  virtual SPoint GetPosition(std::int32_t offset) const = 0;
  // The character offset nearest to the local point.
  virtual std::int32_t TextOffset(const SPoint& where) const = 0;
  virtual char32_t GetChar(std::int32_t offset) const = 0;
  virtual void Insert(const std::string& text) = 0;
  virtual Node* Viewing() const = 0;
  virtual Hypertext* GetHypertext() const = 0;

  // Pictures and movies placed at the selection.
  virtual void AddPicture(const Picture& picture, const SPoint& size) = 0;
  // A movie from its stored record, drawn at the size; `id` is its number in
  // its file.
  virtual void AddMovie(const Bytes& movie, const SPoint& size, std::int16_t id) = 0;
  virtual void AddMovie(SFile& file, std::int16_t id) = 0;

  // Editing commands.
  virtual void Copy() = 0;
  virtual void SelectAll() = 0;
  virtual void Delete() = 0;
  virtual void Paste() = 0;
  virtual void FastPaste() { Paste(); }
  virtual void Clear() = 0;

  // Find.
  virtual void SearchFor(const std::string& text, bool caseSensitive) {}
  // Selects the next occurrence (from the start when `fromStart`); whether
  // there was one.
  virtual bool Find(const std::string& text, bool caseSensitive, bool fromStart) = 0;
  // The word at the offset; whether there is one.
  virtual bool FindWordAt(std::int32_t offset, std::string& word, bool wholeWord) = 0;
  // Selects the next occurrence of the `length` bytes; whether there was one.
  virtual bool DoFind(const char* text, std::int32_t length) = 0;

  virtual PColor ActiveLinkColor(const Link* link) const = 0;
  virtual PColor LinkColor(const Link* link) const = 0;
  virtual void BeEditable(bool editable) = 0;
  virtual std::int32_t TopMargin() const = 0;

  // The pane, its drawing and its scrolling.
  // Makes the pane's port current for drawing; whether it could.
  virtual bool FocusDraw(LPane* pane) = 0;
  virtual void UpdatePort() = 0;
  virtual SPoint GetImageSize() const = 0;
  virtual SRect Bounds() const = 0;
  virtual LPane* GetPane() const = 0;
  virtual void ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) = 0;
  virtual void ScrollTo(const SPoint& position) = 0;
  virtual void ScrollBy(const SPoint& delta) = 0;
  virtual SPoint GetScrollPosition() const = 0;
  virtual void ScrollToSelection() = 0;
  virtual void ScrollTextTo(std::int32_t offset) = 0;
  // Sets one attribute on the range [start, end).
  virtual void SetOneAttribute(std::int32_t start, std::int32_t end, std::uint32_t tag,
                               const void* value, std::uint32_t size) = 0;
  virtual void Refresh() = 0;
  virtual void PasteUnformatted() = 0;
};
