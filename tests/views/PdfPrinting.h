// Printing in tests: a print dialog that sends the job to a PDF file on US
// Letter paper with quarter-inch margins (the adjusted paper rectangle is
// (-18, -18) to (594, 774) points), with a page range or a cancel; and what
// the file holds: its pages, their size, a page rendered by pdftoppm.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <boost/regex.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "framework/print/PrintJob.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

class PdfPrintDialog : public PrintJob::Dialog {
 public:
  bool Confirm(PrintJob& job, int pageCount) override {
    offered = pageCount;
    ++shown;
    job.PrintToPdf(file.string());
    job.SetPaper(612, 792, 18);
    job.SetPageRange(from, to);
    return confirm;
  }

  std::filesystem::path file;
  bool confirm = true;
  int from = 0;  // 0 to 0: all pages
  int to = 0;
  int offered = -1;
  int shown = 0;
};

// The PDF a print produced.
class PrintedPdf {
 public:
  explicit PrintedPdf(const std::filesystem::path& file) : file_(file) {
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists() const { return !bytes_.empty(); }
  // Page objects, not the page tree.
  int Pages() const {
    static const boost::regex page(R"(/Type\s*/Page(?![a-zA-Z]))");
    return static_cast<int>(std::distance(
        boost::sregex_iterator(bytes_.begin(), bytes_.end(), page), boost::sregex_iterator()));
  }
  // The first page's media box in whole points, "0 0 612 792" for US Letter.
  std::string MediaBox() const {
    static const boost::regex box(R"(/MediaBox\s*\[\s*([^\]]*?)\s*\])");
    boost::smatch match;
    if (!boost::regex_search(bytes_, match, box)) return {};
    std::istringstream numbers(match[1].str());
    std::string whole;
    for (double number; numbers >> number;) {
      whole += (whole.empty() ? "" : " ") + std::to_string(static_cast<long>(std::lround(number)));
    }
    return whole;
  }
  // Page `page` (from 1) at 72 dots per inch, one pixel a point, or at
  // `dpi` (pdftoppm).
  QImage Render(int page, int dpi = 72) const {
    const std::filesystem::path out = file_.parent_path() / "page";
    const QStringList arguments{"-png", "-r", QString::number(dpi), "-singlefile", "-f", QString::number(page),
                               "-l", QString::number(page), QString::fromStdString(file_.string()),
                               QString::fromStdString(out.string())};
    if (QProcess::execute("pdftoppm", arguments) != 0) return QImage();
    return QImage(QString::fromStdString(out.string() + ".png"));
  }
  // The text of every page as pdftotext finds it: only what was printed as
  // text, never words inside a picture.
  std::string Text() const {
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(file_.string()), "-"});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().toStdString();
  }

 private:
  std::filesystem::path file_;
  std::string bytes_;
};

// The fake dialog installed for one test, printing into a fresh folder.
struct PdfPrintScope {
  PdfPrintScope() { dialog->file = folder / "printed.pdf"; }
  PrintedPdf Printed() const { return PrintedPdf(dialog->file); }
  // Readies the next print: no file from an earlier one, and the dialog
  // confirmed or cancelled with the page range from..to (0..0: all pages).
  void Next(bool confirm = true, int from = 0, int to = 0) {
    std::filesystem::remove(dialog->file);
    dialog->confirm = confirm;
    dialog->from = from;
    dialog->to = to;
  }

  TemporaryFolder folder;
  ScopedInstall<PdfPrintDialog, PrintJob::Dialog> dialog;
};
