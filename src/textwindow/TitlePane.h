// The plain title strip of a text window: the viewed note's name drawn in
// one font on one colour, sized to the strip's height. It is not editable.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/panes/LView.h"
#include "textwindow/AbstractTitlePane.h"

class DC;
class SFont;

class TitlePane : public LView, public AbstractTitlePane, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("TTlp");
  static void Register();

  TitlePane(const SPaneInfo& info, const SViewInfo& viewInfo);

  virtual void SetFont(int number) { fontNumber_ = number; }
  void Align(int alignment) override { alignment_ = alignment; }
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() override { return text_; }
  void SetView(HypertextView*) override {}
  void CloseEditor() override {}
  // Three quarters of the strip's height.
  int TextSize() const override;
  // The font by number at TextSize, selected into the context.
  virtual SFont ChooseFont(DC* dc) const;
  // The attribute's text of the note (of the original of an alias); empty
  // without a note. Redraws when the text changes.
  void Set(Node* note, const std::string& attribute) override;
  void Clear() override;
  // Redraws unless both colours are the ones it has.
  void SetColors(const PColor& foreground, const PColor& background, bool swap) override;
  PColor GetForeground() const { return foreground_; }
  PColor GetBackground() const { return background_; }

 protected:
  void DrawSelf() override;

 private:
  PColor foreground_ = PColor::White();
  PColor background_ = PColor::Black();
  int fontNumber_ = 1;
  int alignment_ = 0;
  std::string text_;
};
