/*
 * Supplies the cycle the Inspector's panels share. Install binds the document and calls Build,
 * which enables the controls and has the subclass fill them from the selection; the subclass's
 * edits go out through PostEdit. The selection is asked of the document each time and never
 * stored, so the document pointer is the only state kept here.
 */
#include "palettes/inspector/InspectorViewPanel.h"

#include "actions/menus/ColorMenus.h"
#include "framework/commanders/LAction.h"
#include "framework/commanders/StDontListen.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"

InspectorViewPanel::InspectorViewPanel(const SPaneInfo& info, const SViewInfo& viewInfo,
                                       LCommander* commander)
    : LView(info, viewInfo), EPane(this), LCommander(commander) {}

void InspectorViewPanel::Install(LBroadcaster* inspector, Hypertext* document) {
  // Goes first because Build reads the selection through this document. The call is virtual, so
  // subclasses can pass the document on to their colour menus.
  if (document != nullptr) ForHypertext(document);
  if (inspector != nullptr) inspector->AddListener(this);
  Build();
}

void InspectorViewPanel::Build() {
  // Filling a control can make it send its message; if the panel heard that, showing a value would
  // post an edit.
  StDontListen quiet(this);
  const NodeVector selection = Selection();
  EnableAllControls(!selection.empty());
  BuildSelf(selection);
}

NodeVector InspectorViewPanel::Selection() const {
  // Having no document or no selection object counts as an empty selection.
  SelectionPolicy* selection = document_ != nullptr ? document_->Selection() : nullptr;
  return selection != nullptr ? selection->GetSelectedCells() : NodeVector();
}

void InspectorViewPanel::SetColorMenu(const std::string& attribute, ColorMenus& menus) {
  const NodeVector selection = Selection();
  std::string value = selection.SharedValue(attribute);
  // Only the first note is asked about the default. An empty shared value is left empty, so it
  // isn't shown as "normal".
  if (!value.empty() && !selection.empty() && selection.at(0)->UsesDefault(attribute)) value = "normal";
  menus.Set(value);
}

void InspectorViewPanel::ListenTo(PaneIDT paneID) {
  // A pane that is absent or is no broadcaster is skipped silently.
  if (auto* broadcaster = dynamic_cast<LBroadcaster*>(GetPane(paneID))) broadcaster->AddListener(this);
}

void InspectorViewPanel::EnableControls(std::initializer_list<PaneIDT> controls, bool enable) {
  for (const PaneIDT control : controls) EnablePane(control, enable);
}

void InspectorViewPanel::PostEdit(std::unique_ptr<LAction> action) {
  // Without a selection the action is not posted and is destroyed on return.
  if (!Selection().empty()) PostAction(std::move(action));
}

void InspectorViewPanel::Show() {
  if (LView* super = GetSuperView()) {
    const SRect frame = GetFrame();
    const SRect room = super->GetFrame();
    // Resizes by the difference: a 384 by 252 panel in a 500 by 400 room grows by 116 and 148.
    ResizeFrameBy(room.Width() - frame.Width(), room.Height() - frame.Height(), false);
  }
  LView::Show();
}
