/*
 * Shows the page exported from one note and edits that note's export settings. DoGoTo is the
 * centre: it saves the old note's fields, makes the new note the parent node, has the exporter
 * write the page into the preview through Add, and refills the panels. ListenToMessage turns
 * control messages into saved attributes, template choices or exports, relying on controls that
 * send their own pane number. The tables of pane and attribute pairs are shared by UpdatePanels,
 * which reads the note into the controls, and RecordChanges, which writes the fields back, so an
 * entry added to a field table is handled both ways.
 */
#include "views/export/HTMLView.h"

#include <sstream>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "export/exporters/HTMLExporter.h"
#include "export/files/ExportFolder.h"
#include "export/templates/ExportElement.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/STemplateFile.h"
#include "foundation/seams/Warn.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "foundation/files/SFile.h"
#include "framework/commanders/StDontListen.h"
#include "model/document/ShownNames.h"
#include "views/ViewOnNote.h"
#include "framework/panes/LMultiPanelView.h"
#include "model/document/Hypertext.h"
#include "model/document/StInscribeAllViews.h"
#include "model/notes/Node.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "views/export/PreviewWindows.h"
#include "views/export/TemplateMenu.h"
#include "views/text/HTMLPane.h"

namespace {
constexpr const char* kTemplateAttribute = "HTMLExportTemplate";
// The export panel gives its folder button this same title when it is built; UpdatePanels puts it
// back while no valid folder is set.
constexpr const char* kNoFolder = "--choose a folder--";

// Ties a control to the note attribute it shows; the pane must be of the kind its table is read
// with, a check box or a text field.
struct Control {
  PaneIDT pane;
  const char* attribute;
};
// The check boxes written at once, on their click.
constexpr Control kDontExport{HTMLView::kExportThis, "HTMLDontExport"};
// kDontExport stays out of this table because its box shows the opposite of its attribute and
// needs the inverse write.
constexpr Control kImmediateBoxes[] = {{HTMLView::kExportChildren, "HTMLExportChildren"},
                                       {HTMLView::kMarkupText, "HTMLMarkupText"},
                                       {HTMLView::kQuoteHTML, "HTMLQuoteHTML"}};
// The fields whose change does not change the page.
constexpr Control kFileFields[] = {{HTMLView::kFileName, "HTMLExportFileName"},
                                   {HTMLView::kExtension, "HTMLExportExtension"}};
// The fields and boxes whose change shows in the page.
constexpr Control kMarkupFields[] = {
    {1200, "HTMLBoldStart"},      {1201, "HTMLBoldEnd"},       {1202, "HTMLItalicStart"},
    {1203, "HTMLItalicEnd"},      {1204, "HTMLUnderlineStart"}, {1205, "HTMLUnderlineEnd"},
    {1206, "HTMLStrikeStart"},    {1207, "HTMLStrikeEnd"},     {HTMLView::kURL, "URL"},
    {HTMLView::kChannelTemplate, "RSSChannelTemplate"},        {HTMLView::kItemTemplate, "RSSItemTemplate"},
    {HTMLView::kFirstParagraphStart, "HTMLFirstParagraphStart"},
    {HTMLView::kFirstParagraphEnd, "HTMLFirstParagraphEnd"},
    {HTMLView::kParagraphStart, "HTMLParagraphStart"},      {HTMLView::kParagraphEnd, "HTMLParagraphEnd"},
    {HTMLView::kBefore, "HTMLExportBefore"},                {HTMLView::kAfter, "HTMLExportAfter"},
    {HTMLView::kIndentedStart, "HTMLIndentedParagraphStart"},
    {HTMLView::kIndentedEnd, "HTMLIndentedParagraphEnd"}};
// RecordChanges saves these together with the fields. kViewInBrowser is also in kHeard, so a click
// on it saves at once; kAutoFetch is not, and waits for the next save.
constexpr Control kMarkupBoxes[] = {{HTMLView::kViewInBrowser, "ViewInBrowser"},
                                    {HTMLView::kAutoFetch, "AutoFetch"}};
// The panes the window hears once its panels are made.
constexpr PaneIDT kHeard[] = {HTMLView::kExportThis,   HTMLView::kExportChildren, HTMLView::kEditTemplate,
                              HTMLView::kMarkupText,   HTMLView::kQuoteHTML,      HTMLView::kTemplateMenu,
                              HTMLView::kExportFolder, HTMLView::kExport,         HTMLView::kExportAndView,
                              HTMLView::kViewInBrowser, HTMLView::kURL,           HTMLView::kRefresh};
}  // namespace

// The window and panel descriptions are registered first, then the maker that builds a window from
// them by name.
void HTMLView::Register() {
  PreviewWindows::Register();
  ViewWindows::Register("HTMLView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document, true);
  });
}

HTMLView* HTMLView::Create(Hypertext* model, Node* note, LCommander* commander, bool show) {
  if (note == nullptr) return nullptr;
  return CreateViewOnNote<HTMLView>(kWindow, commander, model, note, show, "the HTML view window");
}

HTMLView::HTMLView(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {
  SetType(kKind);
}

HTMLView::~HTMLView() = default;

void HTMLView::FinishCreateSelf() {
  preview_ = ThrowIfNil(Get<HTMLPane>(kPreview), "the preview pane 2000");
  preview_->SetViewer(this);
  auto* panels = ThrowIfNil(Get<LMultiPanelView>(kPanels), "the panels 91");
  panels->SetSwitchMessage(kTabs);
  AddListener(panels);
  // The order must match the titles of the tabs control: Export, Paragraphs, Styles, Network.
  const ResIDT resources[kPanelCount] = {PreviewWindows::kExportPanel, PreviewWindows::kParagraphPanel,
                                         PreviewWindows::kStylePanel, PreviewWindows::kNetworkPanel};
  for (const ResIDT resource : resources) panels->AddPanel(resource);
  // Panels are numbered from 1. Counting down from 4 visits them all and leaves the export panel
  // on show.
  for (int panel = kPanelCount; panel >= 1; --panel) panels->SwitchToPanel(panel);
  ListenToPanels();
}

void HTMLView::ListenToPanels() {
  for (const PaneIDT pane : kHeard) ListenTo(pane);
}

// For commands that need a note: it throws on null, where RecordChanges and UpdatePanels simply
// return.
Node* HTMLView::ViewedNote() const {
  return ThrowIfNil(GetParentNode(), "the viewed note");
}

// Kinds without a case of their own, kCode among them, come out black.
PColor HTMLView::ColorOf(int kind) {
  switch (kind) {
    case ExportElement::kText:
      return PColor(0, 0, 0xCCCC);
    case ExportElement::kChildren:
      return PColor(0x8000, 0, 0);
    case ExportElement::kInclude:
      return PColor(0x3000, 0x6000, 0x9000);
    case ExportElement::kLiteral:
      return PColor(0x6000, 0x6000, 0x6000);
    default:
      return PColor::Black();
  }
}

// Line breaks stay as the export writes them: the pane breaks lines at
// either kind, and so shows the page's very bytes.
void HTMLView::Add(const ExportElement* element, const std::string& text) {
  // Text without an element is coloured as kCode, which means black; text that comes before the
  // preview exists is dropped.
  if (preview_ != nullptr) preview_->Append(text, ColorOf(element != nullptr ? element->Type() : ExportElement::kCode));
}

std::string HTMLView::WindowTitle() const {
  const Node* note = GetParentNode();
  return "HTML: " + (note != nullptr ? ShownNames::Of(*note) : std::string());
}

void HTMLView::DoGoTo(Node* note, long anchor) {
  if (note == nullptr) return;
  // The comparison and SetParent both use the original, so going to another note with the same
  // original counts as staying.
  note = note->GetOriginal();
  const bool moved = note != GetParentNode();
  if (moved) {
    // This must come before SetParent: the fields still hold the old note's values, and DoSet
    // writes to the current parent node, so saving later would put them into the new note.
    if (GetParentNode() != nullptr) RecordChanges();
    note->UpdateFromNetwork(false);
  }
  SetParent(note);
  SetWindowTitle();
  HTML(note);
  // Staying on the same note rebuilds the page but leaves the controls alone, so a redraw does not
  // overwrite typing that has not been saved.
  if (moved) UpdatePanels();
}

void HTMLView::DoRedraw(const Node* note) {
  if (GetParentNode() != nullptr) DoGoTo(GetParentNode(), 0);
}

// A null note stands for a change that concerns any view. Changes carrying neither of the two bits
// do not rebuild the page here, which is why the view's own attribute writes call Redraw
// themselves.
bool HTMLView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  return note == nullptr || (note == GetParentNode() && (mask & (kChangeHidden | kChangeText)) != 0);
}

void HTMLView::HTML(Node* note) {
  if (preview_ == nullptr) return;
  // Cleared before the checks, so that a missing note or document leaves an empty preview and not
  // the previous page.
  preview_->Clear();
  if (note == nullptr || GetHypertext() == nullptr) return;
  StInscribeAllViews inscribe(GetDocument());
  HTMLExporter exporter(GetHypertext());
  std::ostringstream page;
  exporter.IsExporting(note);
  // Passing this view makes the exporter send its pieces to Add, which fills the preview; what
  // collects in the stream is not used.
  exporter.ExportOne(page, note, this);
  exporter.IsExporting(nullptr);
  preview_->Cleanup();
}

bool HTMLView::CanBeExported(const Node* note) {
  if (note == nullptr || !note->CanBeExported()) return false;
  // For a note under root, A and B, first B and then A are asked and the root is not. The
  // qualified call uses Tree's own IsRoot, whatever a derived class defines.
  for (const Node* parent = note->Father(); parent != nullptr && !parent->Tree::IsRoot(); parent = parent->Father()) {
    if (!parent->GetBoolean("HTMLExportChildren")) return false;
  }
  return true;
}

void HTMLView::UpdatePanels() {
  Node* note = GetParentNode();
  if (note == nullptr || note->IsHidden()) return;
  // Without this, filling the controls could be heard as clicks and typing, and be written back to
  // the note while the panels are half filled.
  StDontListen quiet(this);
  // The box reads "Export this note" while the attribute says not to, hence the negation;
  // SetFromBox undoes it with its inverse flag.
  SetCheckbox(kDontExport.pane, !note->GetBoolean(kDontExport.attribute));
  for (const Control& box : kImmediateBoxes) SetCheckbox(box.pane, note->GetBoolean(box.attribute));
  for (const Control& box : kMarkupBoxes) SetCheckbox(box.pane, note->GetBoolean(box.attribute));
  for (const Control& field : kFileFields) SetEditText(field.pane, note->GetString(field.attribute));
  for (const Control& field : kMarkupFields) SetEditText(field.pane, note->GetString(field.attribute));
  const bool exportable = CanBeExported(note);
  EnablePane(kExport, exportable);
  EnablePane(kExportAndView, exportable);
  BuildTemplateMenu(note);
  const ExportFolder folder(GetHypertext());
  SetTitle(kExportFolder, folder.IsValid() ? folder.Name() : kNoFolder);
}

void HTMLView::RecordChanges() {
  Node* note = GetParentNode();
  if (note == nullptr) return;
  // The results are ignored on purpose: a new file name or extension is stored but gives no reason
  // to redraw the page.
  for (const Control& field : kFileFields) DoSet(field.attribute, GetEditText(field.pane));
  bool changed = false;
  // DoSet stands on the left of the || so that it runs for each field; the other way round, the
  // first change would stop the remaining fields from being saved.
  for (const Control& field : kMarkupFields) changed = DoSet(field.attribute, GetEditText(field.pane)) || changed;
  for (const Control& box : kMarkupBoxes) changed = DoSet(box.attribute, GetCtlValue(box.pane) != 0) || changed;
  if (changed) Redraw(note);
}

bool HTMLView::DoSet(const std::string& name, const std::string& value) {
  Node* note = GetParentNode();
  // Comparing first means that saving untouched panels writes nothing to the note and causes no
  // redraw.
  if (note == nullptr || note->GetString(name) == value) return false;
  note->Set(name.c_str(), value);
  return true;
}

// Take care with overloads: a string literal given as the value picks this one, because a pointer
// converts to bool more readily than to std::string.
bool HTMLView::DoSet(const std::string& name, bool value) {
  Node* note = GetParentNode();
  if (note == nullptr || note->GetBoolean(name) == value) return false;
  note->SetBoolean(name, value);
  return true;
}

void HTMLView::SetFromBox(const char* attribute, PaneIDT box, bool inverse) {
  Node* note = ViewedNote();
  {
    StDontListen quiet(this);
    // With inverse set, a ticked box gives true != true, which is false, so ticking "Export this
    // note" clears HTMLDontExport.
    note->SetBoolean(attribute, (GetCtlValue(box) != 0) != inverse);
  }
  // The inner block has ended, so the window is listening again by the time the page is rebuilt.
  Redraw(note);
}

void HTMLView::BuildTemplateMenu(Node* note) {
  StDontListen quiet(this);
  TemplateMenu menu(note, *this, kTemplateMenu, kTemplateAttribute, TemplateMenu::kChooseFile);
  menu.AddTemplateFiles(STemplateFile::HTMLTemplate(GetHypertext()));
  menu.AddBuiltInTemplates(SFile::StandardHTMLTemplateFolder());
  menu.Finish(note->GetString(kTemplateAttribute));
  const SFile own = ExportTemplate::ExportTemplateFor(note);
  // Editing is offered for an existing file, not a folder, and not for one lying directly in the
  // program's own template folder.
  EnablePane(kEditTemplate, own.Exists() && !own.IsDirectory() && own.Parent() != SFile::StandardHTMLTemplateFolder());
}

// Handles three kinds of choice: the first item asks for a file, the name of a template note is
// stored as a name, and anything else is taken as a template file and stored by its path.
void HTMLView::ChooseTemplate() {
  Node* note = ViewedNote();
  {
    StDontListen quiet(this);
    const std::string chosen = GetPopupButtonChoice(kTemplateMenu);
    // Item 1 is the choose-a-file entry that the pop-up is built with, so it is recognised by
    // position and not by title.
    if (GetCurrentMenuItem(kTemplateMenu) == 1) {
      SFile file = note->GetFile(kTemplateAttribute);
      if (!file.ChooseTextFile()) {
        // After a cancelled dialog the pop-up still shows the choose-a-file item; rebuilding it
        // returns it to the template the note has.
        BuildTemplateMenu(note);
        return;
      }
      note->SetFile(kTemplateAttribute, file.UnixPath());
      // A document with no template file of its own (the program's are not)
      // takes this one, whose folder then holds the templates its notes may
      // name: a note's own path names a file only inside that folder.
      Prefs* prefs = GetPreferences();
      const SFile current = prefs != nullptr ? prefs->GetExportTemplateFile() : SFile::NoFile();
      const bool own = current.Exists() && !current.IsDirectory() && !SFile::IsAppplicationPath(current.UnixPath());
      if (prefs != nullptr && !own) prefs->SetExportTemplate(file);
    } else if (TemplateMenu(note, *this, 0, kTemplateAttribute, {}).TemplateNoteExists(chosen)) {
      // Notes are tried before files, so a template note wins over a template file of the same
      // name.
      note->Set(kTemplateAttribute, chosen);
    } else {
      note->SetFile(kTemplateAttribute, STemplateFile::HTMLTemplate(GetHypertext(), chosen).UnixPath());
    }
  }
  // Brings the pop-up's choice and the state of the Edit Template button in line with the
  // attribute just written.
  BuildTemplateMenu(note);
  Redraw(note);
}

void HTMLView::EditTemplate() {
  const SFile own = ExportTemplate::ExportTemplateFor(ViewedNote());
  // Checked again on the click, because the file may have gone since the button was enabled.
  if (own.Exists() && !own.IsDirectory()) Browser::Launch(own.UnixPath());
}

// False means that no folder was chosen; the button's title then stays as it was.
bool HTMLView::ChooseExportFolder() {
  ExportFolder folder(GetHypertext());
  if (!folder.Choose()) return false;
  SetTitle(kExportFolder, folder.Name());
  return true;
}

void HTMLView::ExportNow(bool view) {
  Node* note = ViewedNote();
  // The fields are saved first so that the exported file, and its name, follow what the panels
  // show. They stay saved even if the export is given up below.
  RecordChanges();
  // The folder dialog appears only when no valid folder is set; cancelling it ends the export
  // without a message.
  if (!ExportFolder(GetHypertext()).IsValid() && !ChooseExportFolder()) return;
  StInscribeAllViews inscribe(GetDocument());
  HTMLExporter exporter(note->GetHypertext());
  if (!exporter.Prepare(false)) {
    if (!exporter.FolderProblem().empty()) warn(exporter.FolderProblem());
    return;
  }
  exporter.IsExporting(note);
  // With no view passed, the page goes to its file and the preview is left alone.
  exporter.ExportToFile(note, nullptr);
  exporter.IsExporting(nullptr);
  // A failed write is reported and ends the method, so the browser does not open a missing or
  // outdated page.
  if (exporter.FailedWrites() > 0) {
    warn(exporter.FailedWritesMessage());
    return;
  }
  if (!view) return;
  const SFile page = exporter.ExportFile(exporter.FileNameFor(note));
  if (page.Exists()) Browser::Launch(page.UnixPath());
}

void HTMLView::SwitchPanel(MessageT message, void* ioParam) {
  // The panel view listens to this window, so passing the tab message on is what makes it change
  // panels.
  BroadcastMessage(message, ioParam);
  // This must precede UpdatePanels, which refills the fields from the note and would wipe out
  // typing not yet saved.
  RecordChanges();
  UpdatePanels();
  ListenToPanels();
}

void HTMLView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kTabs:
      // Called for its check alone: it throws when there is no note, before anything is switched.
      ViewedNote();
      SwitchPanel(message, ioParam);
      return;
    case kExportThis:
      SetFromBox(kDontExport.attribute, kExportThis, true);
      return;
    case kExportChildren:
    case kMarkupText:
    case kQuoteHTML:
      for (const Control& box : kImmediateBoxes) {
        // The message is the number of the clicked box, which finds the attribute in the table.
        if (box.pane == PaneIDT(message)) SetFromBox(box.attribute, box.pane, false);
      }
      return;
    case kTemplateMenu:
      ChooseTemplate();
      return;
    case kExportFolder:
      ViewedNote();
      ChooseExportFolder();
      return;
    case kRefresh:
      // Rebuilds the page from the stored values; text typed in the fields is not saved first.
      Redraw(ViewedNote());
      return;
    case kEditTemplate:
      EditTemplate();
      return;
    case kExport:
      ExportNow(false);
      return;
    case kExportAndView:
      ExportNow(true);
      return;
    case kViewInBrowser:
    case kURL:
      ViewedNote();
      RecordChanges();
      return;
    default:
      HypertextView::ListenToMessage(message, ioParam);
  }
}

void HTMLView::DoAttemptClose() {
  // Saved while the panes still exist and can be read, before the base class goes on with closing.
  RecordChanges();
  HypertextView::DoAttemptClose();
}

void HTMLView::MouseWheel(long delta) {
  if (preview_ != nullptr) preview_->ScrollPinnedImageBy(0, std::int32_t(-delta), true);
}
