// The row of ten swatches in the colours panel: the shades of one named colour
// of a document ("darkest red" to "muted red"), drawn as the document's colour
// table resolves each name, over a half-dark ground so that light and dark
// shades both show.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/panes/LPane.h"

class Hypertext;

class ColorSwatchPane : public LPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cuc1");
  static constexpr int kSwatches = 10;
  static constexpr int kBase = 3;
  static constexpr std::int32_t kGap = 3;

  explicit ColorSwatchPane(const SPaneInfo& info);

  // Shows the shades of the name in the document's colours.
  virtual void For(const std::string& name, Hypertext* document);
  // A swatch under the local point, 0 to 9; -1 when none.
  virtual int FindSwatch(SPoint point) const;
  // The document's colour of the swatch's name; grey without a colour table.
  virtual PColor GetColor(int swatch) const;
  // The shade word and the base name ("darker red").
  virtual std::string GetColorName(int swatch) const;
  // The swatch's square in local coordinates.
  virtual SRect GetSwatchRect(int swatch) const;
  virtual bool HasValue() const;
  // The shade word of the swatch with its blank; empty for the base colour.
  static std::string GetPrefix(int swatch);

  const std::string& Name() const { return name_; }

 protected:
  void DrawSelf() override;
  // A press on a swatch that moves away drags the shade's name.
  void ClickSelf(const SMouseDownEvent& event) override;

 private:
  SRect LocalFrame() const;
  // The side of a swatch in a frame of that width.
  static std::int32_t Side(std::int32_t width);

  std::string name_;
  Hypertext* document_ = nullptr;
};
