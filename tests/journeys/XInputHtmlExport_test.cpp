// A long HTML export stopped by the key its progress names, pressed through
// the X server: the progress says the key whole, and once the export stops
// the person is told the site is incomplete. A folder's path typed whole into
// the export's folder dialog is the folder written to, also after its parent
// was chosen the time before.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"

namespace fs = std::filesystem;

namespace {

using XInputHtmlExport = XInputJourney;

// The progress's title while an export shows it; null otherwise.
QLabel* ExportTitle() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text().startsWith(QStringLiteral("Exporting "))) return label;
    }
  }
  return nullptr;
}

std::size_t PagesIn(const fs::path& site) {
  std::size_t pages = 0;
  for (const auto& entry : fs::recursive_directory_iterator(site)) {
    if (entry.path().extension() == ".html") ++pages;
  }
  return pages;
}

// The files under the folder, one a line, as paths inside it.
std::string Listed(const fs::path& folder) {
  std::string listed;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    listed += "\n" + fs::relative(entry.path(), folder).string();
  }
  return listed;
}

}  // namespace

TEST_F(XInputHtmlExport, TheKeyTheProgressNamesStopsTheExportAndThePersonIsTold) {
  constexpr int kNotes = 800;
  std::vector<SmallNote> notes;
  for (int note = 0; note < kNotes; ++note) notes.push_back({"Shelf " + std::to_string(note)});
  const fs::path file = WriteSmallDocument("Library", notes);
  ASSERT_NE(OpenInFront(file), nullptr);
  const fs::path site = person.Files() / "Library site";
  fs::create_directories(site);

  // While the progress shows, the person reads it and presses the key.
  std::string title;
  bool whole = false;
  bool pressed = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QLabel* shown = ExportTitle();
    if (pressed || shown == nullptr) return;
    pressed = true;
    title = shown->text().toStdString();
    // The lines it wraps into fit its height.
    whole = shown->heightForWidth(shown->width()) <= shown->height();
    XServer::Key("ctrl+period");
  });
  watch.start(20);
  person.WillChooseFile(site);
  person.WillAcknowledgeMessage();
  ASSERT_TRUE(person.ChooseMenuItem("File", "Export as HTML\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  watch.stop();

  ASSERT_TRUE(pressed) << "no progress showed";
  EXPECT_NE(title.find("Ctrl+Period"), std::string::npos) << title;
  EXPECT_TRUE(whole) << "the progress's title is cut: " << title;
  const std::size_t pages = PagesIn(site);
  EXPECT_LT(pages, std::size_t(kNotes)) << "the key did not stop the export";
  const std::vector<std::string> messages = person.Messages();
  ASSERT_EQ(messages.size(), 1u) << "the person was not told the export stopped";
  EXPECT_NE(messages[0].find("stopped"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("incomplete"), std::string::npos) << messages[0];
}

TEST_F(XInputHtmlExport, TheFolderWhosePathIsTypedIsTheOneWritten) {
  const fs::path file = WriteSmallDocument("Garden", {{"Beans"}, {"Carrots"}});
  ASSERT_NE(OpenInFront(file), nullptr);
  const fs::path pages = person.Files() / "Garden pages";
  const fs::path site = pages / "site";
  fs::create_directories(site);
  for (const fs::path& folder : {pages, site}) {
    SCOPED_TRACE(folder.string());
    person.WillAnswer([&folder](QWidget& dialog) {
      if (qobject_cast<QFileDialog*>(&dialog) == nullptr) return false;
      XServer::Type(QString::fromStdString(folder.string()));
      XServer::Key("Return");
      return true;
    });
    ASSERT_TRUE(person.ChooseMenuItem("File", "Export as HTML\u2026"));
    ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
    EXPECT_TRUE(Person::WaitUntil([&] { return fs::exists(folder / "Beans.html"); }))
        << "the pages went elsewhere: " << Listed(pages);
  }
  EXPECT_EQ(PagesIn(site), PagesIn(pages) / 2) << "the second export did not write into the folder typed";
}
