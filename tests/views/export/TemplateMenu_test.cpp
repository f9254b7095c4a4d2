// The template pop-up: the first item, the document's template notes, the
// files beside the document's template and the program's own, each group
// behind a line; only what belongs to a template folder is listed.
#include "views/export/TemplateMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QMenu>

#include "export/templates/STemplateFile.h"
#include "framework/controls/LPopupButton.h"
#include "views/export/PreviewTest.h"

namespace fs = std::filesystem;

namespace {

// Each test builds a TemplateMenu in an inner block and reads the result back from the pop-up once
// that object has gone out of scope, so what is checked is what stays in the control.
class TemplateMenuTest : public PreviewTest {
 protected:
  TemplateMenuTest() {
    window = MakeWindow(SRect(100, 100, 400, 200));
    // The tests never hand this pop-up to TemplateMenu, only a pane over the same window and the
    // id 104, so the two ids must agree.
    popup = new LPopupButton(Info(104, SRect(10, 10, 200, 30), window), 104, {});
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    // Menu items count from 1, and a dividing line reads back as an empty string.
    for (int i = 1; i <= popup->CountMenuItems(); ++i) items.push_back(popup->GetMenuItemText(i));
    return items;
  }
  // A folder of templates for the document: two of its own, one named as a
  // program's template, and what does not belong there.
  fs::path TemplateFolder() {
    const fs::path folder = user.Home() / "site templates";
    fs::create_directories(folder / "parts");
    fs::create_directories(user.Home() / "elsewhere");
    // "plain" has no extension and is still expected in the menu; the name with the line break is
    // not.
    for (const char* name : {"page.html", "plain", "bad\nname.html"}) std::ofstream(folder / name) << "^title^";
    std::ofstream(folder / "Notes.lrd") << "<lorrimond />";
    std::ofstream(user.Home() / "elsewhere" / "secret.html") << "secret";
    // The link's name would pass just as page.html does, so only its target outside the folder can
    // rule it out. This overload throws if the link already exists, so call the function once for
    // each home folder.
    fs::create_symlink(user.Home() / "elsewhere" / "secret.html", folder / "escape.html");
    return folder;
  }

  LWindow* window = nullptr;
  LPopupButton* popup = nullptr;
};

TEST_F(TemplateMenuTest, ListsTemplateNotesFilesBesideTheDocumentsTemplateAndTheProgramsOwn) {
  const fs::path folder = TemplateFolder();
  document->GetPreferences().SetExportTemplate(SFile::At(folder / "page.html"));
  garden->Set("HTMLExportTemplate", std::string("/Templates/Brief"));
  EPane owner(window);
  {
    TemplateMenu menu(garden, owner, 104, "HTMLExportTemplate", TemplateMenu::kChooseFile);
    menu.AddTemplateFiles(SFile::At(folder / "page.html"));
    // The groups appear in the order they are added. The program's files come after the
    // document's, so it is the program's "plain" that repeats a name and is disabled.
    menu.AddBuiltInTemplates(SFile::StandardHTMLTemplateFolder());
    menu.Finish(garden->GetString("HTMLExportTemplate"));
  }
  EXPECT_EQ(Items(), (std::vector<std::string>{TemplateMenu::kChooseFile, "", "/Templates/Brief", "", "page.html",
                                                "plain", "", "plain"}))
      << "no link out of the folder, no name with a line break, no document, no folder";
  EXPECT_EQ(popup->GetValue(), 3) << "the note's template is the one in force";
  EXPECT_TRUE(popup->IsEnabled());
  QMenu* items = popup->GetMacMenuH();
  // Qt's actions count from 0, so action 7 is item 8, the program's "plain", and action 5 is item
  // 6, the one beside the document's template.
  EXPECT_FALSE(items->actions().at(7)->isEnabled()) << "the program's plain repeats a name: disabled";
  EXPECT_TRUE(items->actions().at(5)->isEnabled());
}

TEST_F(TemplateMenuTest, TitlesWithTheTemplateFileOrElseTheFirstItem) {
  EPane owner(window);
  // Brief is the note the other test finds in the menu; without the flag the notes' group and its
  // line both drop out.
  model->FindNodeNamed("Brief")->SetBoolean("IsTemplate", false);
  {
    TemplateMenu menu(garden, owner, 104, "HTMLExportTemplate", TemplateMenu::kChooseFile);
    menu.AddTemplateFiles(STemplateFile::HTMLTemplate(model));
    menu.AddBuiltInTemplates(SFile::StandardHTMLTemplateFolder());
    menu.Finish("plain");
  }
  EXPECT_EQ(Items(), (std::vector<std::string>{TemplateMenu::kChooseFile, "", "plain"}))
      << "no template notes; the document's template is the program's, listed once";
  EXPECT_EQ(popup->GetValue(), 3);
  {
    TemplateMenu menu(garden, owner, 104, "HTMLExportTemplate", TemplateMenu::kChooseFile);
    // No files are added this time, and the name matches no item, so the value falls back to item
    // 1. Three items would mean the earlier build was still there.
    menu.Finish("no such template");
  }
  EXPECT_EQ(popup->GetValue(), 1);
  EXPECT_EQ(Items().size(), 2u) << "every build starts from an empty menu";
}

}  // namespace
