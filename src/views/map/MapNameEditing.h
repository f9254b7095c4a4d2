// The map pane's in-place name editing: the window's name editor opened over
// a note's title or column cell, its messages followed, and the edit turned
// into an undoable rename or attribute change when it closes. While a name is
// edited the model's layout is off, so the map stays still under the editor;
// every way out of an edit switches it on again.
//
// The pane owns one and hands its editing members to it; the pane stays the
// editor's listener. The face works through the pane's public interface, and
// is its friend only for the viewer's preferences and the invalidation of a
// local rectangle.
#pragma once

#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/commanders/Commands.h"

class DC;
class LayoutInfo;
class MapPane;
class NameEditor;
class Node;
class TextSpan;

class MapNameEditing {
 public:
  explicit MapNameEditing(MapPane& pane);
  MapNameEditing(const MapNameEditing&) = delete;
  MapNameEditing& operator=(const MapNameEditing&) = delete;

  // The editor is the window's (not owned).
  void SetEditor(NameEditor* editor);
  NameEditor* GetEditor() const { return editor_; }
  bool EditingName() const;
  void EditName(Node* note, int column, const std::string& attribute);
  void EditInPlace();
  // Puts the caret under the local point of the edited title.
  void EditAt(const SPoint& point);
  void EditorEOL();
  void ContinueEditing(const TextSpan& span);
  // Ends the edit and posts the change; with `checkMistake`, a new note left
  // without a name goes again.
  void CloseEditor(bool checkMistake);
  // Drops the edit: nothing is posted, layout runs again.
  void CancelEditor();
  // The layout pass while a name is edited.
  void LayoutAroundEditor();
  void FrameEditor(DC* dc);
  void TextWindowForNewNote(Node* note);
  void UpdateTitleRect(Node* note);
  void EditBandLabel(int band);
  // Shows the selected notes' name font in the font panel, when they share one.
  void UpdateFontWindow();
  // The editor's messages, msg_EditEnded ... msg_ControlReturn.
  void ListenToMessage(MessageT message, void* parameter);

 private:
  void EndEditing();
  // The edited value posted as an undoable change, when it changed.
  void PostEditedName(bool checkMistake);
  void DeleteMistakenNote(Node* note, const std::string& newName, const std::string& oldName);
  void EditSelection();
  void OpenEditor(Node* note, int column, const std::string& attribute);
  SRect EditingRect(const LayoutInfo& info, int column, int& indent) const;
  void CloseEditorAndSplit(int position);
  void GrowEditor(LayoutInfo* info);

  MapPane& pane_;
  NameEditor* editor_ = nullptr;
  // A note made to have its text window opened once its name is edited.
  Node* textWindowNote_ = nullptr;
};
