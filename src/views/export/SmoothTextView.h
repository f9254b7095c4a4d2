// The text export preview: a window, titled "Text: " and a note's name, that
// shows in a read-only pane exactly the text the text export writes of a
// chosen set of notes (the whole document, the viewed note with its
// descendants, the notes along a reading path, or the selected notes), lets
// the user choose the document's text template from a pop-up, open the
// note's own template file, and write the same export to a file. It follows
// the notes it shows as they change; it changes no note but through the
// template the user chooses.
#pragma once

#include <string>

#include "model/notes/NodeVector.h"
#include "views/HypertextView.h"

class HTMLPane;
class TextExporter;

class SmoothTextView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Csmo");
  static constexpr ResIDT kWindow = 250;
  static constexpr int kKind = 205;
  static constexpr PaneIDT kPreview = 2000;
  // The mode buttons, one on at a time, and the controls beside them; each
  // broadcasts its own number.
  static constexpr PaneIDT kWholeDocument = 100;
  static constexpr PaneIDT kNoteAndContents = 101;
  static constexpr PaneIDT kAlongPath = 102;
  static constexpr PaneIDT kSelectedNotes = 105;
  static constexpr PaneIDT kPathMenu = 103;
  static constexpr PaneIDT kTemplateMenu = 104;
  static constexpr PaneIDT kEditTemplate = 108;
  static constexpr PaneIDT kExportToFile = 200;
  // A name longer than this many bytes does not title the note's button.
  static constexpr std::size_t kLongestButtonName = 15;

  // Registers the window class (and its pane) and its maker ("SmoothTextView").
  static void Register();
  // The window on the note, shown when asked; null for a null note, 'nilP'
  // when the window cannot be made.
  static SmoothTextView* Create(Hypertext* model, Node* note, LCommander* commander, bool show);

  SmoothTextView(const SWindowInfo& info, LCommander* super);
  ~SmoothTextView() override;

  std::string WindowTitle() const override;
  void DoGoTo(Node* note, long anchor) override;
  // Lists the window with the document; the selection stays as it is.
  void DoSelect(Node* note, bool extend) override;
  void DoRedraw(const Node* note) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  void MouseWheel(long delta) override;
  // "TextExportViewFont" and its size.
  std::string ViewFont() const override;
  int ViewFontSize() const override;

  HTMLPane* Preview() const { return preview_; }
  // The notes the current mode exports, as last shown.
  const NodeVector& ExportedNotes() const { return exported_; }

 protected:
  void FinishCreateSelf() override;

 private:
  // Shows the export of the note in the chosen mode.
  void Text(Node* note);
  // The exporter's mode and path from the buttons and the path pop-up.
  void SetMode(TextExporter& exporter);
  void UpdatePathMenu();
  void UpdatePanels();
  // A mode button was clicked: it stays on and the others go off.
  void ChooseMode(PaneIDT button);
  void BuildTemplateMenu(Node* note);
  void ChooseTemplate();
  void EditTemplate();
  void ExportToFile();
  Node* ViewedNote() const;

  HTMLPane* preview_ = nullptr;
  NodeVector exported_;
};
