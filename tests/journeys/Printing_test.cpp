// The outline and the map printed to PDF through the desktop's print dialog:
// the notes' names are text in the PDF and the pages are white. Then the
// document saved and opened again.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kToFile = "Print to File (PDF)";

// Prints to the file through the print dialog as a person fills it in.
Person::Answer PrintTo(const fs::path& pdf) {
  // The path is captured by value because the answer runs later, when the dialog shows, long after
  // PrintTo has returned.
  return [pdf](QWidget& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    // Both fields are looked up before anything is clicked, so a dialog that lacks either one is
    // refused untouched.
    if (printers == nullptr || name == nullptr) return false;
    const int toFile = printers->findText(QString::fromLatin1(kToFile));
    if (toFile < 0) return false;
    if (printers->currentIndex() != toFile) {
      // The list has to be open before its entry can be clicked. visualRect gives viewport
      // coordinates, which is why the click goes to the viewport and not to the view.
      QTest::mouseClick(printers, Qt::LeftButton, {}, printers->rect().center());
      Person::WaitUntil([printers] { return printers->view()->isVisible(); });
      const QRect item = printers->view()->visualRect(printers->model()->index(toFile, 0));
      QTest::mouseClick(printers->view()->viewport(), Qt::LeftButton, {}, item.center());
    }
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    // Selecting all first makes the typed path replace the name already in the field instead of
    // joining it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QString::fromStdString(pdf.string()));
    return Person::ClickButton(&dialog, "Print");
  };
}

// Returns only standard output and ignores the exit code. A program that can't start yields an
// empty string, so callers notice a failure only by what is missing.
std::string Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

// The first page, drawn by poppler.
QImage FirstPage(const fs::path& pdf) {
  // pdftoppm adds ".png" to the name it is given, and -singlefile keeps it from adding a page
  // number: "map.pdf" is drawn to "map-page.png". At 20 dpi a page of 8.5 by 11 inches becomes 170
  // by 220 pixels.
  const fs::path picture = pdf.parent_path() / (pdf.stem().string() + "-page");
  Output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                    QString::fromStdString(pdf.string()),
                                    QString::fromStdString(picture.string())});
  return QImage(QString::fromStdString(picture.string() + ".png"));
}

// Allows each channel to fall 5 short of 255; alpha is not looked at.
bool White(QRgb colour) {
  return qRed(colour) >= 250 && qGreen(colour) >= 250 && qBlue(colour) >= 250;
}

}  // namespace

TEST_F(Journey, TheOutlineAndTheMapPrintToPDFAsTextOnWhitePages) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils";
  const fs::path file = person.Files() / "Projects.lrd";
  // The test works on a copy, since it saves the document at the end.
  fs::copy_file(fs::path(TEST_DOCUMENTS) / "Projects.lrd", file);
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  const Node* first = document->GetHypertext()->Root()->Son();
  ASSERT_NE(first, nullptr);
  const std::string outline = Outline(document->GetHypertext()->Root());
  const std::string outlineWindow = person.FrontWindowTitle();

  struct Printed {
    const char* view;
    fs::path pdf;
  };
  for (const Printed& printed : {Printed{"outline", person.Files() / "outline.pdf"},
                                 Printed{"map", person.Files() / "map.pdf"}}) {
    SCOPED_TRACE(printed.view);
    if (std::string(printed.view) == "map") {
      ASSERT_TRUE(person.ChooseMenuItem("View", "Map"));
      // Ctrl+P goes to the window in front, so the map must have replaced the outline there first.
      ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineWindow; }));
    }
    // Lined up before the key press, so that it is ready when the dialog shows.
    person.WillAnswer(PrintTo(printed.pdf));
    person.CommandKey('p');
    ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(printed.pdf) && fs::file_size(printed.pdf) > 0; }))
        << "nothing was printed";
    ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
    // A file that is no longer empty may still be growing, hence the short pause before it is
    // read.
    Person::Wait(std::chrono::milliseconds(200));

    const std::string text = Output(QStringLiteral("pdftotext"),
                                 {QString::fromStdString(printed.pdf.string()), QStringLiteral("-")});
    EXPECT_NE(text.find(first->Name()), std::string::npos)
        << "the PDF holds no text \"" << first->Name() << "\": " << text;
    const QImage page = FirstPage(printed.pdf);
    ASSERT_FALSE(page.isNull()) << "the PDF could not be drawn";
    // These are the last pixel indices, so the corners tested lie one pixel inside the edge: for
    // 170 by 220 pixels, x is 1 or 168 and y is 1 or 218.
    const int w = page.width() - 1, h = page.height() - 1;
    for (const QPoint corner : {QPoint(1, 1), QPoint(w - 1, 1), QPoint(1, h - 1), QPoint(w - 1, h - 1)}) {
      EXPECT_TRUE(White(page.pixel(corner))) << "the page is " << QColor(page.pixel(corner)).name().toStdString()
                                             << " at " << corner.x() << "," << corner.y();
    }
  }

  // Must come before Reopen, which closes documents without saving.
  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), outline);
}
