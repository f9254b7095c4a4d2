// The program's editing actions: what the notes ask for through the
// EditingActions seam, built as undoable actions and posted to the document
// of the note concerned. The edits whose actions are not part of the program
// yet do nothing. The settings dialogs of notes, agents and adornments are
// their forms' (NodeSpec, AgentSpec, AdornmentSpec).
#pragma once

#include <memory>
#include <string>

#include "model/seams/EditingActions.h"

class NodeCreateAction;

class NodeEditingActions : public EditingActions {
 public:
  // Installs these actions unless some are installed already.
  static void InstallUnlessInstalled();

  // The note made, or null when the creation was not posted or made none.
  Node* CreateNode(const std::string& name, Node* parent, Node* after) override;
  Node* CreateNode(const std::string& name, Node* parent, Node* after, NoteView* view) override;
  Node* CreateNode(const std::string& name, Node* parent, double x, double y) override;
  void PasteNotes(const std::string& clip, Node* parent, Node* after) override;
  void PasteText(const std::string& text, const Bytes* style, Node* parent, Node* after) override;
  void PasteNote(std::unique_ptr<Node> note, Node* parent, Node* after) override;
  void DeleteNode(Node* note) override;
  void DeleteSelection(const NodeVector& notes) override;
  void DuplicateSelection(const NodeVector& notes) override;
  void EditLink(Link* link, const LinkRecord& record) override;
  void DeleteLink(Link* link) override;

  void Rename(Node* note, const std::string& name) override;

  void MoveNode(Node* note, Node* parent, double x, double y) override;
  void MoveNode(Node* note, Node* parent, Node* after) override;
  // Posted to the document of `parent`, where the copy lives.
  void DuplicateNode(Node* note, Node* parent, double x, double y) override;
  void DuplicateNode(Node* note, Node* parent, Node* after) override;

  void MakeNote(const NoteCreationSpec& form, Node* parent, Node* after, double x,
                double y) override;
  void MakeAgent(const AgentCreationSpec& form, Node* parent, Node* after, double x,
                 double y) override;
  void MakeAdornment(const AdornmentCreationSpec& form, Node* parent, Node* after, double x,
                     double y, double width, double height) override;
  void NoteFromText(Node* note, long start, long length, NoteView* view) override;
  void NoteFromText(Node* parent, Node* after, long start, long length, NoteView* view) override;
  void NoteFromTextInNotes(Node* note, long start, long length) override;
  void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* elder, double x,
                  double y) override;
  void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override;
  void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                       double y) override;
  void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override;
  void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                   double y) override;
  void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override;
  void EditNote(Node* note, bool flag) override;
  void EditAdornment(Node* adornment) override;
  void ModifyAgent(Node* agent) override;

  // The grid clean-up's places, nothing moved.
  std::vector<GridPlace> GridPlaces(Node* container, double spacing) override;
  void ResizeNode(Node* note, double width, double height, const SPoint& from, const SPoint& to,
                  double scale) override;
  bool PromoteChildren(Node* note) override;
  bool DemoteSiblings(Node* note) override;
  bool Hoist(Node* note, NoteView* view) override;
  // Unhoisting is posted to the document of the note the view shows.
  bool Unhoist(NoteView* view) override;
  bool CreateLink(const LinkRecord& record) override;

 private:
  // Posts the creation to the parent's document; the note it made.
  static Node* PostCreation(Node* parent, std::unique_ptr<NodeCreateAction> action);
};
