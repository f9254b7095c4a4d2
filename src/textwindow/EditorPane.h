// A label showing a one-line text (or a grey hint when empty) in its own
// font, colours, margins and alignment, that the user edits in place: a click
// puts the window's Editor (found by pane ID) exactly over the label and gives
// it the keyboard; when the editor ends the edit the label takes the edited
// text. The editor's messages reach the label's listeners with the label as
// argument. The note text window's title strip derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "model/content/TextSpan.h"
#include "textwindow/TextWindowMessages.h"

class DC;
class Editor;
class HypertextView;
class SFont;

class EditorPane : public LView, public EPane, public LListener, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Todp");
  static constexpr PaneIDT kDefaultEditorID = 2200;

  // Registers the editor's and the label's classes.
  static void Register();

  EditorPane(const SPaneInfo& info, const SViewInfo& viewInfo);
  ~EditorPane() override;

  // While editing, the editor shows the text at once.
  virtual void SetText(const std::string& text);
  // While editing, the editor's text.
  virtual std::string GetText();
  virtual void Clear() { SetText(std::string()); }
  // 0 left, 1 centred, -1 right.
  virtual void Align(int alignment) { alignment_ = alignment; }
  virtual int Align() const { return alignment_; }
  virtual void Select(std::int32_t start, std::int32_t end);
  virtual void SetView(HypertextView* view) { view_ = view; }
  // Starts an edit of the viewed note's name over the label; nothing without
  // an editor or without a viewed note.
  virtual void Edit();
  // Ends any edit: the label takes the editor's text.
  virtual void CloseEditor();
  void ListenToMessage(MessageT message, void* ioParam) override;
  virtual void TextSize(int points) { textSize_ = points; }
  // The size set, or three quarters of the pane's height when it is 0.
  virtual int TextSize() const;
  // Shrinks the text size a point at a time (not below 9) until the text,
  // wrapped to the width after the left margin, fits the pane's height.
  virtual void AdjustFontSizeToFit();
  virtual void Font(const std::string& name) { font_ = name; }
  virtual std::string Font() const { return font_; }
  // With swap on, the editor shows the background colour on the foreground.
  virtual void SetColors(const PColor& foreground, const PColor& background, bool swap);
  virtual PColor GetBackgroundColor() const { return background_; }
  virtual PColor GetForegroundColor() const { return foreground_; }
  bool SwapsColors() const { return swapColors_; }
  virtual void LeftMargin(int pixels) { leftMargin_ = pixels; }
  virtual void TopMargin(int pixels) { topMargin_ = pixels; }
  virtual void HasFrame(bool frame) { hasFrame_ = frame; }
  virtual bool IsEditing() const { return editor_ != nullptr && editing_; }
  // While editing, the editor's selection; otherwise the empty span at 0.
  virtual TextSpan Selection();
  virtual void SetHint(const std::string& hint) { hint_ = hint; }
  // Listens to the editor with that pane ID in the window instead.
  virtual void SetEditorPaneID(PaneIDT paneID);
  virtual SFont ChooseFont() const;
  virtual SFont ChooseFont(DC* dc) const;
  virtual int LeftMargin() const { return leftMargin_; }
  virtual int TopMargin() const { return topMargin_; }
  // The look of the label's text: its size and colour in the chosen font.
  virtual TextBoxStyle CreateStyle(int size, const PColor& color) const;
  virtual void DrawBackground(DC* dc, const SRect& rect);

  Editor* GetEditor() const { return editor_; }
  HypertextView* GetView() const { return view_; }

 protected:
  void FinishCreateSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void DrawSelf() override;

 private:
  Editor* FindEditor() const;

  std::string text_;
  Editor* editor_ = nullptr;
  bool editing_ = false;
  std::string font_ = "Lucida Grande";
  PColor foreground_ = PColor::Black();
  PColor background_ = PColor::Black();
  int alignment_ = 0;
  int textSize_ = 0;
  int leftMargin_ = 12;
  int topMargin_ = 0;
  bool hasFrame_ = false;
  PaneIDT editorPaneID_ = kDefaultEditorID;
  std::string hint_;
  HypertextView* view_ = nullptr;
  bool swapColors_ = true;
};
