/*
 * Shows in a pane the text a TextExporter makes for the viewed note, and writes the same export to
 * a file on request. Going to a note sets the parent and title, has Text refill the pane and
 * exported_, then brings the panels up to date. IsLayoutNeeded later tests changed notes against
 * exported_. Text and ExportToFile both take their mode through SetMode, so the preview and the
 * file follow the same buttons. Code that writes to the controls holds a StDontListen, so that its
 * own changes do not come back as user choices.
 */
#include "views/export/SmoothTextView.h"

#include <array>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "export/exporters/TextExporter.h"
#include "export/paths/Path.h"
#include "export/paths/PathMap.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/STemplateFile.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "foundation/files/SFile.h"
#include "framework/commanders/StDontListen.h"
#include "framework/controls/LPopupButton.h"
#include "model/document/ShownNames.h"
#include "views/ViewOnNote.h"
#include "framework/menus/SMacControlMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "views/export/PreviewWindows.h"
#include "views/export/TemplateMenu.h"
#include "views/text/HTMLPane.h"

namespace {
// The note attribute the template menu marks its item by; choosing a file writes it.
constexpr const char* kTextTemplateAttribute = "TextExportTemplate";

// SetMode reads the buttons and ChooseMode sets them from one table of these pairs.
struct ModeButton {
  PaneIDT button;
  int mode;
};
// In the order they are asked which is on.
constexpr std::array<ModeButton, 4> kModeButtons = {{{SmoothTextView::kWholeDocument, TextExporter::kDocument},
                                                     {SmoothTextView::kNoteAndContents, TextExporter::kDescendants},
                                                     {SmoothTextView::kSelectedNotes, TextExporter::kSelection},
                                                     {SmoothTextView::kAlongPath, TextExporter::kPath}}};

// Compares pointers, so another note with the same name does not count.
bool Contains(const NodeVector& notes, const Node* note) {
  for (const Node* listed : notes) {
    if (listed == note) return true;
  }
  return false;
}
}  // namespace

// The preview windows are registered first, so that the maker finds its window's resource.
void SmoothTextView::Register() {
  PreviewWindows::Register();
  ViewWindows::Register("SmoothTextView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document, true);
  });
}

SmoothTextView* SmoothTextView::Create(Hypertext* model, Node* note, LCommander* commander, bool show) {
  if (note == nullptr) return nullptr;
  return CreateViewOnNote<SmoothTextView>(kWindow, commander, model, note, show, "the text export window");
}

SmoothTextView::SmoothTextView(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {
  SetType(kKind);
}

SmoothTextView::~SmoothTextView() = default;

void SmoothTextView::FinishCreateSelf() {
  preview_ = ThrowIfNil(Get<HTMLPane>(kPreview), "the preview pane 2000");
  preview_->SetViewer(this);
  SetLatentSub(preview_);
  // One mode is on from the start, the same one SetMode falls back to.
  SetCtlValue(kWholeDocument, 1);
}

// Throws when no note is viewed, so user actions stop here instead of passing null on.
Node* SmoothTextView::ViewedNote() const {
  return ThrowIfNil(GetParentNode(), "the viewed note");
}

std::string SmoothTextView::WindowTitle() const {
  const Node* note = GetParentNode();
  return "Text: " + (note != nullptr ? ShownNames::Of(*note) : std::string());
}

std::string SmoothTextView::ViewFont() const {
  return GetPreferences() != nullptr ? GetPreferences()->GetString("TextExportViewFont") : std::string();
}

int SmoothTextView::ViewFontSize() const {
  return GetPreferences() != nullptr ? GetPreferences()->GetTextExportViewFontSize() : 0;
}

void SmoothTextView::DoSelect(Node* note, bool extend) {
  if (HypertextDoc* document = GetDocument()) document->AddView(this);
}

// An alias is replaced by its original before anything is stored. The parent is set before the
// title, since WindowTitle reads it back. The anchor is not used.
void SmoothTextView::DoGoTo(Node* note, long anchor) {
  if (note == nullptr) return;
  note = note->GetOriginal();
  SetParent(note);
  SetWindowTitle();
  Text(note);
  UpdatePanels();
}

// The export is one text, so any redraw rebuilds it whole, whichever note changed.
void SmoothTextView::DoRedraw(const Node* note) {
  if (GetParentNode() != nullptr) DoGoTo(GetParentNode(), 0);
}

// A text change counts for any exported note, a selection change just in selection mode, and a
// structure change just for the viewed note while its contents are shown.
bool SmoothTextView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr) return true;
  if ((mask & kChangeText) != 0 && Contains(exported_, note)) return true;
  if ((mask & kChangeSelection) != 0 && GetCtlValue(kSelectedNotes) != 0) return true;
  return note == GetParentNode() && (mask & kChangeStructure) != 0 && GetCtlValue(kNoteAndContents) != 0;
}

void SmoothTextView::Text(Node* note) {
  // Cleared before the early returns, so that an empty preview never keeps an old list.
  exported_.clear();
  if (preview_ == nullptr) return;
  preview_->Clear();
  if (note == nullptr || GetHypertext() == nullptr) return;
  note->UpdateFromNetwork(false);
  TextExporter exporter(GetHypertext());
  // Must come before ChooseNodes and FileText, which work by the mode set here.
  SetMode(exporter);
  exported_ = exporter.ChooseNodes(note);
  preview_->Append(exporter.FileText(note), PColor::Black());
  preview_->Cleanup();
}

void SmoothTextView::SetMode(TextExporter& exporter) {
  StDontListen quiet(this);
  int mode = TextExporter::kDocument;
  std::string path;
  // The first button found on wins: with kNoteAndContents and kAlongPath both on, the mode is
  // kDescendants. With none on it stays kDocument.
  for (const ModeButton& choice : kModeButtons) {
    if (GetCtlValue(choice.button) == 0) continue;
    mode = choice.mode;
    break;
  }
  EnablePane(kPathMenu, mode == TextExporter::kPath);
  if (mode == TextExporter::kPath) {
    // Refilled before the choice is read, so the path comes from the document's present paths.
    UpdatePathMenu();
    path = GetPopupButtonChoice(kPathMenu);
    // The untitled path's name is a menu label; the exporter gets an empty name for it.
    if (path == Path::untitled) path.clear();
  }
  exporter.SetMode(mode, path);
}

void SmoothTextView::UpdatePathMenu() {
  LPopupButton* popup = GetPopupButton(kPathMenu);
  if (popup == nullptr || GetHypertext() == nullptr) return;
  StDontListen quiet(this);
  PathMap paths;
  paths.FromHypertext(GetHypertext());
  // Read before Clear empties the menu, so the user's choice can be selected again by name.
  const std::string chosen = GetPopupButtonChoice(kPathMenu);
  SMacControlMenu menu(*popup);
  menu.Clear();
  for (const auto& [name, path] : paths) menu.Add(path->Name());
  if (chosen.empty()) {
    SelectPopupButtonChoice(kPathMenu, 1);
  } else {
    SelectPopupButtonChoice(kPathMenu, chosen);
  }
}

void SmoothTextView::UpdatePanels() {
  Node* note = GetParentNode();
  // For a hidden note the panels stay as they were.
  if (note == nullptr || note->IsHidden()) return;
  StDontListen quiet(this);
  UpdatePathMenu();
  const std::string name = note->Name();
  // Counted in bytes: "Reading journal" has 15 and gives "Reading journal and contents", while a
  // name of 16 gives "Selected note and contents".
  SetTitle(kNoteAndContents, (name.size() > kLongestButtonName ? "Selected note" : name) + " and contents");
  BuildTemplateMenu(note);
}

void SmoothTextView::ChooseMode(PaneIDT button) {
  {
    // The inner block ends the guard before the layout, so it covers just the button changes.
    StDontListen quiet(this);
    for (const ModeButton& choice : kModeButtons) SetCtlValue(choice.button, choice.button == button ? 1 : 0);
  }
  RefreshLayout(ViewedNote());
}

// The popup is titled with the template the text export uses: the
// document's, which a choice here sets.
void SmoothTextView::BuildTemplateMenu(Node* note) {
  StDontListen quiet(this);
  Hypertext* document = GetHypertext();
  // The order matters: the constructor empties the pop-up, the Add calls append groups, and
  // FinishText comes last because it searches the items present.
  TemplateMenu menu(note, *this, kTemplateMenu, kTextTemplateAttribute, TemplateMenu::kChooseFile);
  const SFile documentTemplate = STemplateFile::TextTemplate(document);
  menu.AddTemplateFiles(documentTemplate);
  menu.AddBuiltInTemplates(SFile::StandardTextTemplateFolder());
  const std::string path = GetPreferences() != nullptr ? GetPreferences()->GetExportTextTemplateFilePath() : "";
  // A preference that names a template note titles the menu with its path; otherwise the document
  // template's file name does.
  menu.FinishText(menu.TemplateNoteExists(path) ? path : documentTemplate.Name());
  const SFile own = ExportTemplate::TextExportTemplateFor(note);
  // Editing is off for a template lying directly in the program's standard folder.
  EnablePane(kEditTemplate, own.Exists() && own.Parent() != SFile::StandardTextTemplateFolder());
}

// The text export has one template for every note, the document's: a
// choice here becomes the document's text template.
void SmoothTextView::ChooseTemplate() {
  Node* note = ViewedNote();
  Prefs* prefs = GetPreferences();
  if (prefs == nullptr) return;
  {
    StDontListen quiet(this);
    const std::string chosen = GetPopupButtonChoice(kTemplateMenu);
    // Item 1 is the one that asks for a file, told by its position and not its text.
    if (GetCurrentMenuItem(kTemplateMenu) == 1) {
      SFile file = note->GetFile(kTextTemplateAttribute);
      if (!file.ChooseTextFile()) {
        // The pop-up still shows the item that asks for a file, so a cancelled choice rebuilds it
        // to show the template in force.
        BuildTemplateMenu(note);
        return;
      }
      note->SetFile(kTextTemplateAttribute, file.UnixPath());
      prefs->SetExportTextTemplate(file.UnixPath());
    } else if (TemplateMenu(note, *this, 0, kTextTemplateAttribute, {}).TemplateNoteExists(chosen)) {
      // A template note is stored by its path as chosen. The TemplateMenu made with pop-up 0
      // serves just for this test.
      prefs->SetExportTextTemplate(chosen);
    } else {
      // The item is a bare file name, so it is resolved to a full path before it is stored.
      prefs->SetExportTextTemplate(STemplateFile::TextTemplate(GetHypertext(), chosen).UnixPath());
    }
  }
  // Rebuilt after the preference is set, so the title and the edit button follow the new template.
  BuildTemplateMenu(note);
  RefreshLayout(note);
}

void SmoothTextView::EditTemplate() {
  const SFile own = ExportTemplate::TextExportTemplateFor(ViewedNote());
  // Checked again, since the file may have gone since the button was enabled.
  if (own.Exists()) Browser::Launch(own.UnixPath());
}

void SmoothTextView::ExportToFile() {
  Node* note = ViewedNote();
  TextExporter exporter(GetHypertext());
  SetMode(exporter);
  // Nothing is written when Prepare returns false.
  if (exporter.Prepare(true)) exporter.DoExport(note);
}

void SmoothTextView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kWholeDocument:
    case kNoteAndContents:
    case kAlongPath:
    case kSelectedNotes:
      // Called for its throw alone: with no viewed note, it stops before any button changes.
      ViewedNote();
      ChooseMode(PaneIDT(message));
      return;
    case kPathMenu:
      // The path plays no part in the other modes, so they need no new layout.
      if (GetCtlValue(kAlongPath) != 0) RefreshLayout(ViewedNote());
      return;
    case kTemplateMenu:
      ChooseTemplate();
      return;
    case kEditTemplate:
      EditTemplate();
      return;
    case kExportToFile:
      ExportToFile();
      return;
    default:
      HypertextView::ListenToMessage(message, ioParam);
  }
}

void SmoothTextView::MouseWheel(long delta) {
  // The sign is turned: a delta of 30 scrolls by -30.
  if (preview_ != nullptr) preview_->ScrollPinnedImageBy(0, std::int32_t(-delta), true);
}
