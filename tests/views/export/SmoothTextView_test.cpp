// The text export preview: in each of its four modes the pane shows exactly
// what the text export writes, and writing to a file writes those bytes;
// the mode buttons act as one choice, the path pop-up lists the document's
// paths, the template pop-up sets the document's text template, and the
// preview follows the notes it shows.
#include "views/export/SmoothTextView.h"

#include <gtest/gtest.h>

#include "export/exporters/TextExporter.h"
#include "foundation/changes/StChanges.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LPopupButton.h"
#include "model/document/SelectionPolicy.h"
#include "views/export/PreviewTest.h"
#include "views/text/HTMLPane.h"

namespace fs = std::filesystem;

namespace {

class SmoothTextViewTest : public PreviewTest {
 protected:
  SmoothTextView* Open(Node* note) { return SmoothTextView::Create(model, note, document, false); }
  static std::string Shown(SmoothTextView* view) { return view->Preview()->GetText(); }
  static void Click(SmoothTextView* view, PaneIDT pane) { view->Get<LControl>(pane)->SimulateHotSpotClick(1); }
  std::string Written(SmoothTextView* view, const std::string& name) {
    const fs::path file = user.Home() / name;
    // The answer must be waiting before the click, which opens the save dialog.
    dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{file});
    Click(view, SmoothTextView::kExportToFile);
    // A missing file gives a text of its own, so it cannot be mistaken for an empty export.
    return fs::exists(file) ? Contents(file) : "(no file)";
  }
  std::string Expected(int mode, const std::string& path, Node* note) {
    // A fresh exporter each time, so no mode or path carries over from the case before.
    TextExporter exporter(model);
    exporter.SetMode(mode, path);
    return exporter.FileText(note);
  }
};

TEST_F(SmoothTextViewTest, EachModeShowsWhatTheExportWritesToItsFile) {
  SmoothTextView* view = Open(garden);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WindowTitle(), "Text: Garden");
  EXPECT_EQ(view->GetType(), 205);
  // Tools is selected while the view is on Garden, so the selection mode must follow the selection
  // and not the view's note.
  model->FindNodeNamed("Tools")->Select(false);
  // The selected-notes case has to stay last, because the checks after the loop rely on that mode
  // being in force.
  const struct {
    PaneIDT button;
    int mode;
    std::string mustShow;
  } cases[] = {
      {SmoothTextView::kWholeDocument, TextExporter::kDocument, "Roses need sun"},
      {SmoothTextView::kNoteAndContents, TextExporter::kDescendants, "The garden plan"},
      {SmoothTextView::kAlongPath, TextExporter::kPath, "See the garden"},
      {SmoothTextView::kSelectedNotes, TextExporter::kSelection, "See the garden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Click(view, c.button);
    EXPECT_TRUE(view->GetCheckbox(c.button));
    // Only the path mode needs a path name; "see" is the type of the document's one text link.
    const std::string expected = Expected(c.mode, c.mode == TextExporter::kPath ? "see" : "", garden);
    // Guards the comparisons below: two empty texts would be equal and prove nothing.
    EXPECT_NE(expected.find(c.mustShow), std::string::npos) << expected;
    EXPECT_EQ(Shown(view), expected);
    // The button's id is part of the file name, so each mode writes a new file and cannot pass on
    // the bytes of an earlier one.
    EXPECT_EQ(Written(view, "export " + std::to_string(c.button) + ".txt"), expected);
  }
  EXPECT_EQ(Shown(view).find("The garden plan"), std::string::npos) << "the selection is Tools alone";
  EXPECT_FALSE(view->GetCheckbox(SmoothTextView::kWholeDocument)) << "one mode at a time";
  // Clicking the mode already in force must not turn it off, as a plain check box would, or no
  // mode would be left.
  Click(view, SmoothTextView::kSelectedNotes);
  EXPECT_TRUE(view->GetCheckbox(SmoothTextView::kSelectedNotes)) << "the mode in force stays on";
}

TEST_F(SmoothTextViewTest, ThePathPopupListsTheDocumentsPathsAndCountsInThePathModeOnly) {
  SmoothTextView* view = Open(garden);
  auto* paths = view->Get<LPopupButton>(SmoothTextView::kPathMenu);
  EXPECT_FALSE(paths->IsEnabled());
  Click(view, SmoothTextView::kAlongPath);
  EXPECT_TRUE(paths->IsEnabled());
  ASSERT_EQ(paths->CountMenuItems(), 1);
  EXPECT_EQ(paths->GetMenuItemText(1), "see");
  // No path was picked: entering the mode already uses the first item, "see".
  EXPECT_EQ(Shown(view), Expected(TextExporter::kPath, "see", garden));
  Click(view, SmoothTextView::kNoteAndContents);
  EXPECT_FALSE(paths->IsEnabled());
  EXPECT_EQ(view->Get<LControl>(SmoothTextView::kNoteAndContents)->GetDescriptor(), "Garden and contents");
}

TEST_F(SmoothTextViewTest, ABuiltInTemplateChosenBecomesTheDocumentsTextTemplate) {
  SmoothTextView* view = Open(garden);
  auto* popup = view->Get<LPopupButton>(SmoothTextView::kTemplateMenu);
  int brief = 0;
  for (int i = 1; i <= popup->CountMenuItems(); ++i) {
    if (popup->GetMenuItemText(i) == "/Templates/Brief") brief = i;
  }
  ASSERT_NE(brief, 0);
  popup->SetValue(brief);
  // No mode was clicked, yet all five notes appear, parents before children, each as its title in
  // brackets. The template note is exported like the others.
  EXPECT_EQ(Shown(view), "[Garden][Roses][Tools][Templates][Brief]");
  EXPECT_EQ(popup->GetValue(), brief) << "the popup shows the template in force";
  // The choice goes into the document's preferences, whereas the HTML view writes its template
  // into the note.
  EXPECT_EQ(document->GetPreferences().GetExportTextTemplateFilePath(), "/Templates/Brief");
  int outline = 0;
  for (int i = 1; i <= popup->CountMenuItems(); ++i) {
    if (popup->GetMenuItemText(i) == "outline") outline = i;
  }
  ASSERT_NE(outline, 0);
  // Items are searched for again after the first choice, so this position is right even if the
  // menu was rebuilt.
  popup->SetValue(outline);
  EXPECT_NE(Shown(view).find("Roses need sun"), std::string::npos) << Shown(view);
  EXPECT_EQ(popup->GetMenuItemText(popup->GetValue()), "outline");
}

TEST_F(SmoothTextViewTest, FollowsTheExportedNotesAndLeavesTheSelectionAlone) {
  Node* tools = model->FindNodeNamed("Tools");
  tools->Select(false);
  SmoothTextView* view = Open(garden);
  EXPECT_EQ(model->Selection()->GetFirstSelectedCell(), tools) << "opening the window selects nothing";
  // Narrows the export to Garden and what it contains, which leaves Tools outside; the next two
  // edits depend on that.
  Click(view, SmoothTextView::kNoteAndContents);
  {
    StChanges batch(tools);
    tools->SetText("Not exported");
  }
  // Tools is still selected here, so this also shows that the selection has no say in this mode.
  EXPECT_EQ(Shown(view).find("Not exported"), std::string::npos);
  Node* roses = model->FindNodeNamed("Roses");
  {
    StChanges batch(roses);
    roses->SetText("Roses need rain");
  }
  EXPECT_NE(Shown(view).find("Roses need rain"), std::string::npos) << Shown(view);
  // The two are Garden and Roses.
  EXPECT_EQ(view->ExportedNotes().size(), 2u);
}

TEST_F(SmoothTextViewTest, OpensThroughTheDocumentsCommandsOnTheSelectedNote) {
  EXPECT_EQ(SmoothTextView::Create(model, nullptr, document, false), nullptr);
  garden->Select(false);
  // Starts false, so the check below passes only if the status call sets it.
  bool enabled = false, usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  document->ProcessCommandStatus(1510, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  ASSERT_TRUE(document->ProcessCommand(1510));
  auto* view = dynamic_cast<SmoothTextView*>(document->FindView(SmoothTextView::kKind, nullptr));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetParentNode(), garden);
}

}  // namespace
