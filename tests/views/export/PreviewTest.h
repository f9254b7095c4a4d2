// The fixture of the export previews' tests: a document of the program's own
// format read from a file, under a test application, for a user whose folders
// are fresh, with the preview windows registered.
//
//   Garden        text "The garden plan" (plan in bold), a picture
//     Roses       text "Roses need sun"
//   Tools         text "See the garden", a text link "see" to Garden
//   Templates
//     Brief       template "[^title^]"
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/ViewWindows.h"
#include "foundation/files/SFile.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/GardenDocument.h"
#include "support/IsolatedUser.h"
#include "support/StyleRuns.h"
#include "views/export/HTMLView.h"
#include "views/export/SmoothTextView.h"

class PreviewTest : public PaneTest {
 protected:
  PreviewTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    AgentActionLanguage::Install();
    HTMLView::Register();
    SmoothTextView::Register();
    const std::filesystem::path path = user.Home() / "Garden.lrd";
    std::ofstream(path, std::ios::binary) << garden_document::WithTemplate();
    SFile file = SFile::At(path);
    document = TovraDoc::Create(&application, file, false);
    document->Testing(true);
    model = document->GetHypertext();
    garden = Named("Garden");
    garden->GetContent().SetStyle({style_runs::StyleRun(0, 1, 12), style_runs::StyleRun(11, 1, 12, PColor::Black(),
                                                                                         StyleElement::kBold)});
  }
  ~PreviewTest() override {
    if (!application.GetSubCommanders().empty()) delete document;
    ViewWindows::Register("HTMLView", {});
    ViewWindows::Register("SmoothTextView", {});
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    ActionLanguage::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  Node* Named(const std::string& name) const { return model->FindNodeNamed(name); }

  static std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  IsolatedUser user;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* garden = nullptr;
};
