// Colours the text of a pane's text links (link colour, or the visited colour
// once the destination was read) and takes the colour away again, leaving text
// the user coloured alone. While the user edits, coloured links are hidden for
// a moment so that typing does not spread the link colour.
#pragma once

#include <cstdint>

#include "foundation/drawing/PColor.h"
#include "model/content/TextSpan.h"

class Link;
class TextDisplay;
class TextPolicy;

class LinkPainter {
 public:
  // The pause after an edit before link colours may come back, in ticks.
  static constexpr std::uint32_t kEditingPause = 119;
  // The engine's attribute tag of a run's text colour, and its size.
  static constexpr std::uint32_t kColorTag = 0x636F6C72;  // 'colr'
  static constexpr std::uint32_t kColorSize = 6;

  // Paints through the display (not owned).
  explicit LinkPainter(TextDisplay* display) : display_(display) {}
  virtual ~LinkPainter() = default;
  LinkPainter(const LinkPainter&) = delete;
  LinkPainter& operator=(const LinkPainter&) = delete;

  // Shows the coloured links again when the policy always shows them.
  virtual void RefreshColoredTextLinks();
  virtual void ShowColoredTextLinks();
  virtual void HideColoredTextLinks();
  virtual bool LinkColorsAreHidden() const { return hidden_; }
  virtual void LinkColorsAreHidden(bool hidden) { hidden_ = hidden; }
  // Colours one anchor: hiding gives it the text colour unless the user
  // coloured it otherwise (then false); showing gives it the visited colour
  // when its flag says the destination was read, else the link colour.
  virtual bool ColorTextSpan(const TextSpan& span, const PColor& text, const PColor& link,
                             const PColor& visited, bool show);
  virtual void HideLinkColorsWhileEditing();
  virtual bool ShowLinkColorsNow() const { return false; }
  virtual TextPolicy* GetTextPolicy() const;
  // Colours every link anchor of the display, shown or not.
  virtual void ColoredTextLinks(bool show);
  virtual PColor ActiveLinkColor() const;
  virtual PColor LinkColor() const;

  // The tick before which link colours stay hidden after an edit.
  std::uint32_t Deadline() const { return deadline_; }

 private:
  // Whether the whole span has the colour.
  bool HasColor(const TextSpan& span, const PColor& color) const;
  bool AlwaysShows() const;

  TextDisplay* display_;
  bool hidden_ = false;
  std::uint32_t deadline_ = 0;
};
