// A text display over a plain UTF-16 text, for the link classes' tests: it
// answers characters and length from the text, the document, note, policy,
// pictures and read notes the test gives it, the positions of a grid of 10 by
// 20 pixels (offset n at column n % 10, row n / 10), records the offsets it
// was told not to colour, and is inert otherwise.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "views/TextDisplay.h"

// Backs the text display interface with public fields that a test assigns directly and the getters
// hand back unchanged. Character, length and position queries all work from the same offsets, so a
// link class can go from an offset to a point and back without any layout. Only DontColor stores
// something a test can inspect; the other commands have empty bodies, so the text changes only
// when the test changes it. Queries without a field behind them answer a fixed neutral value.
class StubTextDisplay : public TextDisplay {
 public:
  // The initialiser's inner name is the parameter, the outer one the member, so the argument is
  // moved into the field.
  explicit StubTextDisplay(std::u16string text = {}) : text(std::move(text)) {}

  std::u16string text;
  // Offsets stay in call order with duplicates kept, and nothing here empties the list between
  // calls.
  std::vector<std::int32_t> uncolored;
  // The raw pointers here are borrowed: the test keeps their targets alive, and each getter
  // answers null until its pointer is set.
  Hypertext* document = nullptr;
  Node* viewing = nullptr;
  TextPolicy* policy = nullptr;
  TextPanePictures* pictures = nullptr;
  std::set<const Node*> read;
  bool editable = true;

  TextPolicy* GetTextPolicy() const override { return policy; }
  TextPanePictures* Pictures() const override { return pictures; }
  LinkBundle Links() const override { return {}; }
  LinkPainter* GetLinkPainter() const override { return nullptr; }
  // Stays empty even when the text field is filled; contents are reached through GetChar and
  // GetTextLength.
  std::string Text() const override { return {}; }
  bool HasRead(const Node* note) const override { return read.count(note) > 0; }
  void ColoredTextLinks(const PColor&, const PColor&, const PColor&, bool) override {}
  TextSpan GetSelection() const override { return {}; }
  void Select(const TextSpan&) override {}
  void ExpandSelectionToWordBoundary() override {}
  void FontColorIs(const PColor&) override {}
  void SetStyle(std::uint16_t, const TextStyle&) override {}
  bool ContinuousFont(std::int16_t) const override { return false; }
  bool ContinuousSize(std::int16_t) const override { return false; }
  bool ContinuousStyle(std::uint8_t) const override { return false; }
  // The two bool results are left untouched, so a caller sees whatever it initialised them to.
  void MatchAttributes(std::int32_t, std::int32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                       const void*, bool*, bool*) override {}
  void DontColor(std::int32_t offset) override { uncolored.push_back(offset); }
  double ScaleFactor() const override { return 1.0; }
  bool CanEdit() const override { return editable; }
  bool CanEditContent() const override { return editable; }
  // Counts UTF-16 units, so a surrogate pair counts as two.
  std::int32_t GetTextLength() const override { return std::int32_t(text.size()); }
  void GetPoint(std::int32_t offset, std::int16_t, SPoint& where,
                std::int16_t& lineHeight) const override {
    where = GetPosition(offset);
    lineHeight = 20;
  }
  SPoint GetPosition(std::int32_t offset) const override {
    // Offset 23 is column 3 of row 2, giving h 30 and v 40.
    return SPoint(offset % 10 * 10, offset / 10 * 20);
  }
  std::int32_t TextOffset(const SPoint& where) const override {
    // Integer division maps any point of a cell to its offset: h 37, v 45 gives 2 * 10 + 3 = 23.
    // Nothing is clamped, so h 120 on row 0 gives 12, and the result may lie past the text.
    return where.v / 20 * 10 + where.h / 10;
  }
  // An offset outside the text throws std::out_of_range; a negative one becomes a huge index and
  // throws too.
  char32_t GetChar(std::int32_t offset) const override { return text.at(std::size_t(offset)); }
  void Insert(const std::string&) override {}
  Node* Viewing() const override { return viewing; }
  Hypertext* GetHypertext() const override { return document; }
  void AddPicture(const Picture&, const SPoint&) override {}
  void AddMovie(const Bytes&, const SPoint&, std::int16_t) override {}
  void AddMovie(SFile&, std::int16_t) override {}
  void Copy() override {}
  void SelectAll() override {}
  void Delete() override {}
  void Paste() override {}
  void Clear() override {}
  bool Find(const std::string&, bool, bool) override { return false; }
  bool FindWordAt(std::int32_t, std::string&, bool) override { return false; }
  bool DoFind(const char*, std::int32_t) override { return false; }
  PColor ActiveLinkColor(const Link*) const override { return PColor::Black(); }
  PColor LinkColor(const Link*) const override { return PColor::Black(); }
  void BeEditable(bool) override {}
  std::int32_t TopMargin() const override { return 0; }
  bool FocusDraw(LPane*) override { return false; }
  void UpdatePort() override {}
  SPoint GetImageSize() const override { return {}; }
  SRect Bounds() const override { return SRect(0, 0, 100, 400); }
  LPane* GetPane() const override { return nullptr; }
  void ScrollPinnedImageBy(std::int32_t, std::int32_t, bool) override {}
  void ScrollTo(const SPoint&) override {}
  void ScrollBy(const SPoint&) override {}
  SPoint GetScrollPosition() const override { return {}; }
  void ScrollToSelection() override {}
  void ScrollTextTo(std::int32_t) override {}
  void SetOneAttribute(std::int32_t, std::int32_t, std::uint32_t, const void*,
                       std::uint32_t) override {}
  void Refresh() override {}
  void PasteUnformatted() override {}
};
