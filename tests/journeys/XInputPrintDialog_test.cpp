// The desktop's print dialog answers the person's own keys through the X
// server: a file name typed into its output file field is where the outline
// is printed.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "views/map/MapPane.h"

namespace {

using XInputPrintDialog = XInputJourney;

}  // namespace

TEST_F(XInputPrintDialog, AFileNameTypedIntoTheOutputFieldIsWhereThePrintGoes) {
  const std::filesystem::path file = WriteSmallDocument("Shelf", {{"Atlas"}});
  ASSERT_NE(OpenInFront(file), nullptr);

  const std::filesystem::path printed = person.Files() / "Shelf printed.pdf";
  bool typedIntoTheField = false;
  person.WillAnswer([&](QWidget& modal) {
    if (!modal.inherits("QPrintDialog")) return false;
    QWidget* dialog = &modal;
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->isVisible() && edit->isEnabled() && edit->objectName() == QStringLiteral("filename")) field = edit;
    }
    if (field == nullptr) {
      ADD_FAILURE() << "the print dialog shows no output file field";
      XServer::Key("Escape");
      return true;
    }
    XServer::Click(field, QPoint(field->width() / 2, field->height() / 2));
    XServer::Key("ctrl+a");
    XServer::Type(QString::fromStdString(printed.string()));
    typedIntoTheField = Person::WaitUntil([&] { return field->text().toStdString() == printed.string(); });
    XServer::Key("Return");
    return true;
  });
  XServer::Key("ctrl+p");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(typedIntoTheField) << "the typed name did not reach the output file field";
  EXPECT_TRUE(Person::WaitUntil([&] {
    return std::filesystem::exists(printed) && std::filesystem::file_size(printed) > 0;
  })) << "nothing was printed to " << printed;
}
