/*
 * The value lives in text_ while no field is open and in the field while one is; a non-null field_
 * is what marks the edit as running. SpawnInPlaceEditor copies the text into a new field, and
 * EndEditing copies it back, hides the field and broadcasts the value message. The field's own
 * messages are passed on to the host's listeners.
 */
#include "framework/tables/LInPlaceHostView.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/LCommander.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

LInPlaceHostView::LInPlaceHostView(const SPaneInfo& info, LCommander* commander,
                                   MessageT valueMessage)
    : LView(info), commander_(commander), valueMessage_(valueMessage) {}

LInPlaceHostView::~LInPlaceHostView() {
  // The fields are sub-panes, deleted with the view; they must not call back.
  field_ = nullptr;
}

std::string LInPlaceHostView::GetText() const {
  return field_ != nullptr ? field_->GetText() : text_;
}

void LInPlaceHostView::SetText(const std::string& text) {
  text_ = text;
  if (field_ != nullptr) {
    field_->SetText(text);
    field_->SelectAll();
  }
  Refresh();
}

void LInPlaceHostView::SpawnInPlaceEditor() {
  if (field_ != nullptr || !IsEnabled()) return;
  // At most one closed field waits at a time; the previous one goes before a new one opens.
  delete closedField_;
  closedField_ = nullptr;
  SPaneInfo info;
  info.frame = SRect(0, 0, GetFrame().Width(), GetFrame().Height());
  info.superView = this;
  info.bindings = {true, true, true, true};
  field_ = new LInPlaceEditField(info, this, commander_, fieldMessages_, maxChars_);
  field_->AddListener(this);
  ChooseFontFor(field_);
  field_->SetText(text_);
  field_->FinishCreate();
  field_->SelectAll();
  // The keyboard moves last, once the text and its selection are in place.
  LCommander::SwitchTarget(field_);
}

void LInPlaceHostView::EndEditing() {
  if (field_ == nullptr) return;
  LInPlaceEditField* field = field_;
  // Must come before the switch of target and the hiding: both can take the keyboard from the
  // field, which calls EndEditing again, and the null pointer stops that second call.
  field_ = nullptr;
  text_ = field->GetText();
  if (field->IsTarget()) LCommander::SwitchTarget(commander_);
  field->Hide();
  field->RemoveListener(this);
  delete closedField_;
  // The call may come from the field's own key handler, so deleting it now would pull it from
  // under its caller.
  closedField_ = field;
  Refresh();
  // Sent last, so listeners find the edit closed and GetText giving the new text.
  if (valueMessage_ != msg_Nothing) BroadcastMessage(valueMessage_, this);
}

void LInPlaceHostView::ListenToMessage(MessageT message, void*) {
  // Unset field messages equal msg_Nothing and would otherwise match it below.
  if (message == msg_Nothing) return;
  if (message == fieldMessages_.edited || message == fieldMessages_.backspace ||
      message == fieldMessages_.upArrow || message == fieldMessages_.downArrow) {
    BroadcastMessage(message, this);
  }
}

void LInPlaceHostView::ClickSelf(const SMouseDownEvent&) {
  SpawnInPlaceEditor();
}

void LInPlaceHostView::DrawSelf() {
  if (field_ != nullptr || text_.empty()) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  SRect area = LocalFrame(this);
  area.Inset(2, 1);
  area.Clip(dc.get());
  area.DrawLine(dc.get(), UnicodeString(text_, true), 0, nullptr);
}
