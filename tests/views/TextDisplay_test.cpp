#include "views/TextDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "model/content/PicList.h"

namespace {

// A text pane that keeps every default and counts the calls a default could
// make; the rest is inert.
class DefaultsPane : public TextDisplay {
 public:
  int pastes = 0;
  int changes = 0;

  TextPolicy* GetTextPolicy() const override { return nullptr; }
  TextPanePictures* Pictures() const override { return nullptr; }
  LinkBundle Links() const override { return {}; }
  LinkPainter* GetLinkPainter() const override { return nullptr; }
  std::string Text() const override { return "alpha beta"; }
  bool HasRead(const Node*) const override { return false; }
  void ColoredTextLinks(const PColor&, const PColor&, const PColor&, bool) override {}
  TextSpan GetSelection() const override { return {0, 5, false}; }
  void Select(const TextSpan&) override { ++changes; }
  void ExpandSelectionToWordBoundary() override {}
  void FontColorIs(const PColor&) override {}
  void SetStyle(std::uint16_t, const TextStyle&) override {}
  bool ContinuousFont(std::int16_t) const override { return false; }
  bool ContinuousSize(std::int16_t) const override { return false; }
  bool ContinuousStyle(std::uint8_t) const override { return false; }
  void MatchAttributes(std::int32_t, std::int32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                       const void*, bool*, bool*) override {}
  void DontColor(std::int32_t) override {}
  double ScaleFactor() const override { return 1.0; }
  bool CanEdit() const override { return true; }
  bool CanEditContent() const override { return true; }
  std::int32_t GetTextLength() const override { return 10; }
  void GetPoint(std::int32_t, std::int16_t, SPoint&, std::int16_t&) const override {}
  SPoint GetPosition(std::int32_t) const override { return {}; }
  std::int32_t TextOffset(const SPoint&) const override { return 0; }
  char32_t GetChar(std::int32_t) const override { return U'a'; }
  void Insert(const std::string&) override { ++changes; }
  Node* Viewing() const override { return nullptr; }
  Hypertext* GetHypertext() const override { return nullptr; }
  void AddPicture(const Picture&, const SPoint&) override {}
  void AddMovie(const Bytes&, const SPoint&, std::int16_t) override {}
  void AddMovie(SFile&, std::int16_t) override {}
  void Copy() override {}
  void SelectAll() override {}
  void Delete() override {}
  void Paste() override { ++pastes; }
  void Clear() override {}
  bool Find(const std::string&, bool, bool) override { return ++changes, false; }
  bool FindWordAt(std::int32_t, std::string&, bool) override { return false; }
  bool DoFind(const char*, std::int32_t) override { return ++changes, false; }
  PColor ActiveLinkColor(const Link*) const override { return PColor::Black(); }
  PColor LinkColor(const Link*) const override { return PColor::Black(); }
  void BeEditable(bool) override {}
  std::int32_t TopMargin() const override { return 0; }
  bool FocusDraw(LPane*) override { return false; }
  void UpdatePort() override {}
  SPoint GetImageSize() const override { return {}; }
  SRect Bounds() const override { return {}; }
  LPane* GetPane() const override { return nullptr; }
  void ScrollPinnedImageBy(std::int32_t, std::int32_t, bool) override {}
  void ScrollTo(const SPoint&) override {}
  void ScrollBy(const SPoint&) override {}
  SPoint GetScrollPosition() const override { return {}; }
  void ScrollToSelection() override { ++changes; }
  void ScrollTextTo(std::int32_t) override {}
  void SetOneAttribute(std::int32_t, std::int32_t, std::uint32_t, const void*,
                       std::uint32_t) override {}
  void Refresh() override { ++changes; }
  void PasteUnformatted() override {}
};

TEST(TextDisplayTest, TheDefaultsSelectNothingAndFindNothing) {
  DefaultsPane pane;

  // The selection covers "alpha", yet the base offers no text of it.
  EXPECT_EQ(pane.SelectedText(), "");
  EXPECT_EQ(pane.SelectedWord(), "");

  pane.ForNode(nullptr);
  pane.SearchFor("beta", true);
  EXPECT_EQ(pane.Text(), "alpha beta");
  EXPECT_EQ(pane.changes, 0);
  EXPECT_EQ(pane.pastes, 0);
}

TEST(TextDisplayTest, FastPastePastesOncePerCall) {
  DefaultsPane pane;

  pane.FastPaste();
  EXPECT_EQ(pane.pastes, 1);
  pane.FastPaste();
  EXPECT_EQ(pane.pastes, 2);
}

}  // namespace
