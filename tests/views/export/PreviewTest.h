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

#include <QBuffer>
#include <QImage>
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
    std::ofstream(path, std::ios::binary) << Document();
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

 private:
  static std::string Picture() {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
  }
  static std::string Item(int id, const std::string& name, const std::string& inside) {
    return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
           "</attribute>\n" + inside + "</item>\n";
  }
  static std::string Document() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
           Item(100, "root",
                Item(1, "Garden",
                     "<text >The garden plan</text>\n<pictures ><picture position=\"4\" left=\"0\" top=\"0\" "
                     "right=\"20\" bottom=\"10\" >" +
                         Picture() + "</picture></pictures>\n" + Item(2, "Roses", "<text >Roses need sun</text>\n")) +
                    Item(3, "Tools", "<text >See the garden</text>\n") +
                    Item(4, "Templates",
                         Item(5, "Brief",
                              "<attribute name=\"IsTemplate\" >true</attribute>\n<text >[^title^]</text>\n"))) +
           "<links >\n<link name=\"see\" sourceid=\"3\" sourcecreator=\"me\" sstart=\"8\" slen=\"6\" "
           "style=\"1\" destid=\"1\" destcreator=\"me\" dstart=\"0\" dlen=\"0\" />\n</links>\n</lorrimond>\n";
  }
};
