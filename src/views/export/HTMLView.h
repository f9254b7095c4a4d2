// The HTML view: a window, titled "HTML: " and a note's name, showing in a
// read-only pane the page the HTML export makes of that note, each piece
// coloured by the kind of template element that wrote it, above four panels
// of the note's export settings (export, paragraph markup, style markup,
// network). Every control writes straight into the viewed note, undoably
// by nothing: check boxes at once, fields when the user switches panels,
// goes to another note, exports or closes the window. From it the user
// chooses the note's template, the export folder, and exports the page (and
// opens it in the browser). The preview follows the note's text.
#pragma once

#include <string>

#include "export/templates/AbstractHTMLView.h"
#include "views/HypertextView.h"

class HTMLPane;
class PColor;

class HTMLView : public HypertextView, public AbstractHTMLView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Chtm");
  static constexpr ResIDT kWindow = 249;
  static constexpr int kKind = 204;
  static constexpr PaneIDT kPreview = 2000;
  static constexpr PaneIDT kTabs = 90;
  static constexpr PaneIDT kPanels = 91;
  static constexpr int kPanelCount = 4;
  // The export panel; each control broadcasts its own number.
  static constexpr PaneIDT kExportThis = 100;
  static constexpr PaneIDT kMarkupText = 101;
  static constexpr PaneIDT kFileName = 102;
  static constexpr PaneIDT kExtension = 103;
  static constexpr PaneIDT kTemplateMenu = 104;
  static constexpr PaneIDT kExportFolder = 105;
  static constexpr PaneIDT kRefresh = 106;
  static constexpr PaneIDT kExportChildren = 107;
  static constexpr PaneIDT kEditTemplate = 109;
  static constexpr PaneIDT kQuoteHTML = 110;
  static constexpr PaneIDT kExport = 200;
  static constexpr PaneIDT kExportAndView = 201;
  // The paragraph panel.
  static constexpr PaneIDT kFirstParagraphStart = 1000;
  static constexpr PaneIDT kFirstParagraphEnd = 1001;
  static constexpr PaneIDT kParagraphStart = 1002;
  static constexpr PaneIDT kParagraphEnd = 1003;
  static constexpr PaneIDT kBefore = 1005;
  static constexpr PaneIDT kAfter = 1006;
  static constexpr PaneIDT kIndentedStart = 1008;
  static constexpr PaneIDT kIndentedEnd = 1009;
  // The network panel.
  static constexpr PaneIDT kViewInBrowser = 1100;
  static constexpr PaneIDT kURL = 1101;
  static constexpr PaneIDT kChannelTemplate = 1103;
  static constexpr PaneIDT kItemTemplate = 1104;
  static constexpr PaneIDT kAutoFetch = 1105;
  // The style panel: bold, italic, underline and strike, start and end.
  static constexpr PaneIDT kBoldStart = 1200;

  // Registers the window class (and its pane) and its maker ("HTMLView").
  static void Register();
  // The window on the note, shown when asked; null for a null note, 'nilP'
  // when the window cannot be made.
  static HTMLView* Create(Hypertext* model, Node* note, LCommander* commander, bool show);

  HTMLView(const SWindowInfo& info, LCommander* super);
  ~HTMLView() override;

  // The colour of a piece by the kind of element that wrote it.
  static PColor ColorOf(int kind);
  // The export sink: each piece appended in its colour.
  void Add(const ExportElement* element, const std::string& text) override;

  std::string WindowTitle() const override;
  void DoGoTo(Node* note, long anchor) override;
  void DoRedraw(const Node* note) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  void MouseWheel(long delta) override;
  void DoAttemptClose() override;

  // Saves the fields into the viewed note; the preview follows when a markup
  // or network value changed.
  void RecordChanges();
  // The note's page can be exported: it is exportable and every ancestor
  // below the root exports its children.
  static bool CanBeExported(const Node* note);
  HTMLPane* Preview() const { return preview_; }

 protected:
  void FinishCreateSelf() override;

 private:
  // Shows the note's page in the preview.
  void HTML(Node* note);
  void Redraw(Node* note) { RefreshLayout(note); }
  void UpdatePanels();
  void ListenToPanels();
  void SwitchPanel(MessageT message, void* ioParam);
  // A check box's value into the attribute, listening stopped meanwhile.
  void SetFromBox(const char* attribute, PaneIDT box, bool inverse);
  void BuildTemplateMenu(Node* note);
  void ChooseTemplate();
  void EditTemplate();
  bool ChooseExportFolder();
  void ExportNow(bool view);
  // The attribute becomes the value; false when it held it already.
  bool DoSet(const std::string& name, const std::string& value);
  bool DoSet(const std::string& name, bool value);
  Node* ViewedNote() const;

  HTMLPane* preview_ = nullptr;
};
