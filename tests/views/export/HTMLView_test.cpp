// The HTML view: the note's page in the preview exactly as the export writes
// it, coloured by origin; the panels write the note's export settings, which
// the preview follows; the template pop-up, exporting the page, and the
// window's place among the document's views.
#include "views/export/HTMLView.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QAction>
#include <QMenu>

#include "export/exporters/HTMLExporter.h"
#include "export/templates/ExportElement.h"
#include "foundation/changes/StChanges.h"
#include "framework/text/TextTags.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "support/RecordingOpener.h"
#include "support/ScopedInstall.h"
#include "views/export/PreviewTest.h"
#include "views/text/HTMLPane.h"

namespace fs = std::filesystem;

namespace {

class HTMLViewTest : public PreviewTest {
 protected:
  HTMLView* Open(Node* note) { return HTMLView::Create(model, note, document, false); }

  // Makes the page with an exporter of its own, so comparing it with the preview checks the view
  // against the export and not against itself.
  std::string Exported(Node* note) {
    HTMLExporter exporter(model);
    std::ostringstream page;
    exporter.IsExporting(note);
    exporter.ExportOne(page, note, nullptr);
    return page.str();
  }
  // Clicks hot spot 1 whatever the control is. Get looks the pane up by id as an LControl, so the
  // id must belong to one.
  static void Click(HTMLView* view, PaneIDT pane) {
    view->Get<LControl>(pane)->SimulateHotSpotClick(1);
  }
  static void SwitchTo(HTMLView* view, std::int32_t tab) { view->Get<LControl>(HTMLView::kTabs)->SetValue(tab); }
  static std::string Shown(HTMLView* view) { return view->Preview()->GetText(); }
};

TEST_F(HTMLViewTest, ShowsTheNotesPageAsTheExportWritesItColouredByOrigin) {
  HTMLView* view = Open(garden);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WindowTitle(), "HTML: Garden");
  EXPECT_EQ(view->GetType(), 204);
  const std::string page = Exported(garden);
  EXPECT_NE(page.find("garden <b>plan</b>"), std::string::npos) << page;
  EXPECT_NE(page.find("<img"), std::string::npos) << page;
  EXPECT_EQ(Shown(view), page);

  RGBColor color{};
  // The offset is that of the word "garden" in the page. A failed search would turn into -1; the
  // checks above, that the page holds this text and that the preview equals the page, rule that
  // out when they pass.
  const std::int32_t text = std::int32_t(view->Preview()->GetText().find("garden <b>"));
  view->Preview()->GetOneAttribute(text, TextTag::kColor, &color, sizeof color);
  EXPECT_EQ(PColor(color), HTMLView::ColorOf(ExportElement::kText));
  view->Preview()->GetOneAttribute(0, TextTag::kColor, &color, sizeof color);
  EXPECT_EQ(PColor(color), HTMLView::ColorOf(ExportElement::kLiteral)) << "the template's own text comes first";
  // Colour channels have 16 bits, so 0x8000 is about half of full red.
  EXPECT_EQ(HTMLView::ColorOf(ExportElement::kChildren), PColor(0x8000, 0, 0));
  EXPECT_EQ(HTMLView::ColorOf(ExportElement::kInclude), PColor(0x3000, 0x6000, 0x9000));
  // A number that is no known element falls back to black.
  EXPECT_EQ(HTMLView::ColorOf(99), PColor::Black());
}

TEST_F(HTMLViewTest, PanelsWriteTheNotesSettingsAndThePreviewFollows) {
  HTMLView* view = Open(garden);
  EXPECT_TRUE(view->GetCheckbox(HTMLView::kExportThis));
  // Style markup, written when the user turns to another panel.
  SwitchTo(view, 3);
  view->Get<LEditText>(HTMLView::kBoldStart)->SetText("<strong>");
  // The closing tag's field has the id right after the opening tag's.
  view->Get<LEditText>(HTMLView::kBoldStart + 1)->SetText("</strong>");
  EXPECT_EQ(garden->GetString("HTMLBoldStart"), "<b>") << "nothing is written while the user types";
  SwitchTo(view, 2);
  EXPECT_EQ(garden->GetString("HTMLBoldStart"), "<strong>");
  // The bold run starts at offset 11 of "The garden plan", which is the "p" of "plan", so the new
  // tags enclose that word alone.
  EXPECT_NE(Shown(view).find("<strong>plan</strong>"), std::string::npos) << Shown(view);
  EXPECT_EQ(Shown(view), Exported(garden));

  // A file name changes no page: the preview is not made again.
  SwitchTo(view, 1);
  view->Get<LEditText>(HTMLView::kFileName)->SetText("plan");
  // Writes the typed field without a change of panel, the other way by which typing reaches the
  // note.
  view->RecordChanges();
  EXPECT_EQ(garden->GetString("HTMLExportFileName"), "plan");

  // Check boxes write at once; "export this note" is the inverse of the attribute.
  Click(view, HTMLView::kExportThis);
  // The box starts ticked, so the first click unticks it and sets HTMLDontExport; the second click
  // takes both back.
  EXPECT_TRUE(garden->GetBoolean("HTMLDontExport"));
  Click(view, HTMLView::kExportThis);
  EXPECT_FALSE(garden->GetBoolean("HTMLDontExport"));
  Click(view, HTMLView::kMarkupText);
  // Compared with the box and not with a fixed value, so the check holds whichever way the setting
  // stood before the click.
  EXPECT_EQ(garden->GetBoolean("HTMLMarkupText"), view->GetCheckbox(HTMLView::kMarkupText));
  EXPECT_EQ(Shown(view), Exported(garden));

  // The preview follows the note's text.
  {
    // The batch ends with the enclosing braces, before the preview is read; the read must stay
    // outside them.
    StChanges batch(garden);
    garden->SetText("A new plan");
  }
  EXPECT_NE(Shown(view).find("A new plan"), std::string::npos) << Shown(view);
}

TEST_F(HTMLViewTest, TypedFieldsGoIntoTheNoteThatWasViewed) {
  HTMLView* view = Open(garden);
  SwitchTo(view, 2);
  view->Get<LEditText>(HTMLView::kParagraphStart)->SetText("<p class=\"x\">");
  // Turning to another note must first write the typed field into the note being left. Were the
  // order reversed, the text would land in Roses, which the next checks exclude.
  view->GoTo(model->FindNodeNamed("Roses"), 0, false);
  EXPECT_EQ(garden->GetString("HTMLParagraphStart"), "<p class=\"x\">");
  EXPECT_EQ(model->FindNodeNamed("Roses")->GetString("HTMLParagraphStart"), "<p>")
      << "the new note's own value shows";
  EXPECT_EQ(view->GetEditText(HTMLView::kParagraphStart), "<p>");
}

TEST_F(HTMLViewTest, ATemplateNoteChosenFromThePopupMakesThePage) {
  HTMLView* view = Open(garden);
  auto* popup = view->Get<LPopupButton>(HTMLView::kTemplateMenu);
  // Items count from 1, so 0 can mean "not found", and the assertion below stops the test before
  // SetValue gets it.
  int brief = 0;
  for (int i = 1; i <= popup->CountMenuItems(); ++i) {
    if (popup->GetMenuItemText(i) == "/Templates/Brief") brief = i;
  }
  ASSERT_NE(brief, 0);
  popup->SetValue(brief);
  EXPECT_EQ(garden->GetString("HTMLExportTemplate"), "/Templates/Brief");
  // Brief's template is "[^title^]", and the title of the viewed note takes the place of the tag.
  EXPECT_EQ(Shown(view), "[Garden]");
  EXPECT_EQ(popup->GetValue(), brief);

  // Cancelling the file dialog changes nothing.
  dialogs_->AnswerChooseFiles({});
  // Item 1 opens the file dialog, so its answer has to be waiting before this line. The empty list
  // stands for Cancel.
  popup->SetValue(1);
  EXPECT_EQ(garden->GetString("HTMLExportTemplate"), "/Templates/Brief");
}

TEST_F(HTMLViewTest, ExportWritesThePagePreviewedAskingForAFolderFirst) {
  const fs::path site = user.Home() / "site";
  fs::create_directories(site);
  HTMLView* view = Open(garden);
  dialogs_->AnswerChooseFolder(std::nullopt);
  // With no folder chosen nothing is remembered, so the second click asks again and takes the
  // answer given for it.
  Click(view, HTMLView::kExport);
  EXPECT_TRUE(fs::is_empty(site)) << "no folder chosen, nothing written";
  dialogs_->AnswerChooseFolder(site);
  Click(view, HTMLView::kExport);
  const fs::path page = site / "Garden.html";
  ASSERT_TRUE(fs::exists(page));
  // Compared byte for byte, as Contents reads the file in binary.
  EXPECT_EQ(Contents(page), Shown(view));
  EXPECT_EQ(view->GetPane(HTMLView::kExportFolder)->GetDescriptor(), "site");
}

TEST_F(HTMLViewTest, TheNotesOwnTemplateFileOpensForEditingAndThePageInTheBrowser) {
  ScopedInstall<RecordingOpener, Browser::Opener> opener{std::make_unique<RecordingOpener>()};
  const fs::path site = user.Home() / "site";
  fs::create_directories(site);
  HTMLView* view = Open(garden);
  auto* edit = view->Get<LControl>(HTMLView::kEditTemplate);
  EXPECT_FALSE(edit->IsEnabled()) << "the program's own template is not for editing";
  // Set behind the view's back, so the view is sent to Roses and back again to make it read the
  // note's template anew.
  garden->Set("HTMLExportTemplate", std::string("gone.html"));
  view->GoTo(model->FindNodeNamed("Roses"), 0, false);
  view->GoTo(garden, 0, false);
  const fs::path own = user.Home() / "mine.html";
  std::ofstream(own) << "<^title^>";
  dialogs_->AnswerChooseFiles({own});
  // The document was not made here: it asks once to use the folder's file.
  questions_->AnswerUsePath(true);
  auto* popup = view->Get<LPopupButton>(HTMLView::kTemplateMenu);
  ASSERT_EQ(popup->GetValue(), 1) << "a template that cannot be found shows the first item";
  // The pop-up already stands at 1, so SetValue(1) would be no change of value; triggering the
  // action chooses the item as a user does.
  popup->GetMacMenuH()->actions().at(0)->trigger();
  EXPECT_EQ(garden->GetString("HTMLExportTemplate"), own.string());
  EXPECT_EQ(Shown(view), "<Garden>");
  ASSERT_TRUE(edit->IsEnabled());
  // Local files open once the person agrees, as any address that is no web page.
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  // Answers are laid out just before the click that uses them: editing needs one agreement, while
  // exporting and viewing needs a folder and then an agreement.
  Click(view, HTMLView::kEditTemplate);
  dialogs_->AnswerChooseFolder(site);
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  Click(view, HTMLView::kExportAndView);
  // The order matters: the template was opened by the first click, the exported page by the
  // second.
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"file://" + own.string(), "file://" + (site / "Garden.html").string()}));
  EXPECT_EQ(Contents(site / "Garden.html"), "<Garden>");
}

TEST_F(HTMLViewTest, OnlyNotesWhoseAncestorsExportTheirChildrenCanBeExported) {
  Node* roses = model->FindNodeNamed("Roses");
  EXPECT_TRUE(HTMLView::CanBeExported(roses));
  // Turning off a note's children bars Roses, which lies below Garden, but not Garden itself.
  garden->SetBoolean("HTMLExportChildren", false);
  EXPECT_FALSE(HTMLView::CanBeExported(roses));
  EXPECT_TRUE(HTMLView::CanBeExported(garden));
  EXPECT_FALSE(HTMLView::CanBeExported(nullptr));
  // The window still opens on a note that cannot be exported; it is the export button that is off.
  HTMLView* view = Open(roses);
  EXPECT_FALSE(view->Get<LControl>(HTMLView::kExport)->IsEnabled());
}

TEST_F(HTMLViewTest, OpensThroughTheDocumentsCommandOnTheSelectedNote) {
  EXPECT_EQ(HTMLView::Create(model, nullptr, document, false), nullptr);
  // The command acts on the selection, so Garden is selected before it is given.
  garden->Select(false);
  ASSERT_TRUE(document->ProcessCommand(1509));
  auto* view = dynamic_cast<HTMLView*>(document->FindView(HTMLView::kKind, nullptr));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetParentNode(), garden);
}

}  // namespace
