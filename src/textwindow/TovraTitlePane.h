// The title strip of the note text window: the note's name over a vertical
// colour gradient with an optional border, in the font and colours the note
// itself names ("TitleFont", "TitleForegroundColor", "TitleBackgroundColor").
// A click edits the name in place; the end of the edit is reported to the
// window with the edited text, which renames the note.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "textwindow/AbstractTitlePane.h"
#include "textwindow/Editor.h"
#include "textwindow/EditorPane.h"
#include "textwindow/TextWindowMessages.h"

class TovraTitlePane : public EditorPane, public AbstractTitlePane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("TTlc");
  // While a note is shown, broadcasts msg_EditEnded as the edit ends and
  // msg_ReturnAfterEdit as it ends with Return, with the edited text.
  static void Register();

  TovraTitlePane(const SPaneInfo& info, const SViewInfo& viewInfo);

  void Set(Node* note, const std::string& attribute) override;
  LPane* View() override { return this; }
  Node* Viewing() const override { return note_; }
  virtual void Viewing(Node* note) { note_ = note; }
  // Style "none" or empty draws none; "raised" bevels; others draw lines.
  virtual void SetBorder(const PColor& color, const std::string& style, int width);
  virtual void DrawBorder(DC* dc, const SRect& rect);

  // Forgets the note shown, then empties the text.
  void Clear() override;
  void SetText(const std::string& text) override { EditorPane::SetText(text); }
  std::string GetText() override { return EditorPane::GetText(); }
  void SetColors(const PColor& foreground, const PColor& background, bool swap) override {
    EditorPane::SetColors(foreground, background, swap);
  }
  void CloseEditor() override { EditorPane::CloseEditor(); }
  bool IsEditing() const override { return EditorPane::IsEditing(); }
  using EditorPane::Align;
  using EditorPane::LeftMargin;
  using EditorPane::TopMargin;
  void Align(int alignment) override { EditorPane::Align(alignment); }
  void Font(const std::string& name) override { EditorPane::Font(name); }
  std::string Font() const override { return EditorPane::Font(); }
  void TextSize(int points) override { EditorPane::TextSize(points); }
  int TextSize() const override { return EditorPane::TextSize(); }
  void TopMargin(int pixels) override { EditorPane::TopMargin(pixels); }
  void LeftMargin(int pixels) override { EditorPane::LeftMargin(pixels); }
  void SetView(HypertextView* view) override { EditorPane::SetView(view); }

  void ListenToMessage(MessageT message, void* ioParam) override;
  // The gradient from the background colour, then the border.
  void DrawBackground(DC* dc, const SRect& rect) override;

 private:
  Node* note_ = nullptr;
  PColor borderColor_ = PColor::White();
  std::string borderStyle_ = "none";
  int borderWidth_ = 0;
};
