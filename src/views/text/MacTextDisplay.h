// The text display over one note text pane: the face through which the link
// and picture helpers and the text window reach the pane without knowing its
// text engine. It adds nothing of its own but the choice of link colours;
// everything else forwards to the pane or the pane's engine. The pane makes
// and destroys it.
#pragma once

#include "views/TextDisplay.h"

class QnsWTextView;

class MacTextDisplay : public TextDisplay {
 public:
  explicit MacTextDisplay(QnsWTextView* pane) : pane_(*pane) {}

  TextPolicy* GetTextPolicy() const override;
  TextPanePictures* Pictures() const override;
  LinkBundle Links() const override;
  LinkPainter* GetLinkPainter() const override;
  std::string Text() const override;
  void ForNode(Node* note) override;
  bool HasRead(const Node* note) const override;
  void ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                        bool show) override;
  TextSpan GetSelection() const override;
  std::string SelectedText() const override;
  std::string SelectedWord() const override;
  void Select(const TextSpan& span) override;
  void ExpandSelectionToWordBoundary() override;
  void FontColorIs(const PColor& color) override;
  void SetStyle(std::uint16_t which, const TextStyle& style) override;
  bool ContinuousFont(std::int16_t font) const override;
  bool ContinuousSize(std::int16_t size) const override;
  bool ContinuousStyle(std::uint8_t face) const override;
  void MatchAttributes(std::int32_t start, std::int32_t end, std::uint32_t tag, std::uint32_t size,
                       std::uint32_t mask, const void* value, bool* continuous,
                       bool* matches) override;
  void DontColor(std::int32_t offset) override;
  double ScaleFactor() const override;
  bool CanEdit() const override;
  bool CanEditContent() const override;
  std::int32_t GetTextLength() const override;
  void GetPoint(std::int32_t offset, std::int16_t leading, SPoint& where,
                std::int16_t& lineHeight) const override;
  SPoint GetPosition(std::int32_t offset) const override;
  std::int32_t TextOffset(const SPoint& where) const override;
  char32_t GetChar(std::int32_t offset) const override;
  void Insert(const std::string& text) override;
  Node* Viewing() const override;
  Hypertext* GetHypertext() const override;
  void AddPicture(const Picture& picture, const SPoint& size) override;
  void AddMovie(const Bytes& movie, const SPoint& size, std::int16_t id) override;
  void AddMovie(SFile& file, std::int16_t id) override;
  void Copy() override;
  void SelectAll() override;
  void Delete() override;
  void Paste() override;
  void FastPaste() override;
  void Clear() override;
  bool Find(const std::string& text, bool caseSensitive, bool wrap) override;
  bool FindWordAt(std::int32_t offset, std::string& word, bool byWhitespace) override;
  bool DoFind(const char* text, std::int32_t length) override;
  // The policy's active link colour.
  PColor ActiveLinkColor(const Link* link) const override;
  // The policy's visited colour when the destination was read, else its link colour.
  PColor LinkColor(const Link* link) const override;
  void BeEditable(bool editable) override;
  std::int32_t TopMargin() const override;
  // Focuses the display's own pane, whatever pane is named.
  bool FocusDraw(LPane* pane) override;
  void UpdatePort() override;
  SPoint GetImageSize() const override;
  SRect Bounds() const override;
  LPane* GetPane() const override;
  void ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) override;
  void ScrollTo(const SPoint& position) override;
  void ScrollBy(const SPoint& delta) override;
  SPoint GetScrollPosition() const override;
  void ScrollToSelection() override;
  void ScrollTextTo(std::int32_t offset) override;
  void SetOneAttribute(std::int32_t start, std::int32_t end, std::uint32_t tag, const void* value,
                       std::uint32_t size) override;
  void Refresh() override;
  void PasteUnformatted() override;

 private:
  QnsWTextView& pane_;
};
