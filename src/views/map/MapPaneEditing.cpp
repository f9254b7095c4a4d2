// The pane's in-place name editing members, handed to its MapNameEditing.
#include "views/map/MapNameEditing.h"
#include "views/map/MapPane.h"

// nameEditing_ must be set before the editing members are called, since they use it without a
// test.
void MapPane::SetEditor(NameEditor* editor) {
  nameEditing_->SetEditor(editor);
}

NameEditor* MapPane::GetEditor() const {
  return nameEditing_->GetEditor();
}

bool MapPane::EditingName() const {
  return nameEditing_->EditingName();
}

void MapPane::EditName(Node* note, int column, const std::string& attribute) {
  nameEditing_->EditName(note, column, attribute);
}

void MapPane::EditInPlace() {
  nameEditing_->EditInPlace();
}

void MapPane::EditorEOL() {
  nameEditing_->EditorEOL();
}

void MapPane::CloseEditor(bool checkMistake) {
  nameEditing_->CloseEditor(checkMistake);
}

void MapPane::CancelEditor() {
  nameEditing_->CancelEditor();
}

void MapPane::TextWindowForNewNote(Node* note) {
  nameEditing_->TextWindowForNewNote(note);
}

void MapPane::UpdateTitleRect(Node* note) {
  nameEditing_->UpdateTitleRect(note);
}

void MapPane::UpdateFontWindow() {
  nameEditing_->UpdateFontWindow();
}

// The viewer tells of its end; everything else comes from the name editor.
void MapPane::ListenToMessage(MessageT message, void* parameter) {
  // This message is consumed here whichever view it names, so the name editor never hears of a
  // destroyed view through the pane.
  if (message == msg_ViewDestroyed) {
    // Comparing the pointers keeps viewer_ when some other view ends. Once it is null, members
    // that test it, such as MenuSelect and HandleKeyPress, leave the viewer out instead of using a
    // dead pointer.
    if (parameter == viewer_) viewer_ = nullptr;
  } else {
    nameEditing_->ListenToMessage(message, parameter);
  }
}
