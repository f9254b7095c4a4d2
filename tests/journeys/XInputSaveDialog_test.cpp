// The desktop's save dialog answers the person's own keys through the X
// server: a new document saved under a name typed without an extension is
// written as a document, its name ending in ".lrd", the dialog offering the
// document's type.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QWidget>
#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "foundation/files/SFile.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"

namespace {

using XInputSaveDialog = XInputJourney;

}  // namespace

TEST_F(XInputSaveDialog, ANameTypedWithoutAnExtensionIsSavedAsADocument) {
  person.WillClickOnStartScreen("Start Lorrimond");
  ASSERT_TRUE(person.Start());
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(XServer::BringToFront(ShownWindowOf(*document)));

  const std::filesystem::path typed = person.Files() / "garden";
  QStringList filters;
  bool typedIntoTheField = false;
  person.WillAnswer([&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr) return false;
    filters = dialog->nameFilters();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr) {
      ADD_FAILURE() << "the save dialog shows no file name field";
      XServer::Key("Escape");
      return true;
    }
    XServer::Click(field, QPoint(field->width() / 2, field->height() / 2));
    XServer::Key("ctrl+a");
    XServer::Type(QString::fromStdString(typed.string()));
    typedIntoTheField = Person::WaitUntil([&] { return field->text().toStdString() == typed.string(); });
    XServer::Key("Return");
    return true;
  });
  XServer::Key("ctrl+s");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(typedIntoTheField) << "the typed name did not reach the file name field";
  EXPECT_TRUE(filters.contains(QStringLiteral("Lorrimond document (*.lrd)")))
      << "the dialog offers " << filters.join(QStringLiteral(", ")).toStdString();

  const std::filesystem::path saved = person.Files() / "garden.lrd";
  EXPECT_TRUE(Person::WaitUntil([&] { return std::filesystem::exists(saved); })) << "nothing was saved as " << saved;
  EXPECT_FALSE(std::filesystem::exists(typed)) << "the document was saved without its extension";
  EXPECT_TRUE(document->SameFile(SFile::At(saved)));
}
