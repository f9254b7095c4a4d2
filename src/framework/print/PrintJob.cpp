/*
 * Pages are drawn by a QPainter opened on a QPrinter and scaled so that one drawing unit is one
 * point. Settings go to the printer first; the first BeginPage then opens the painter on it, later
 * calls start new sheets, and EndDocument closes it. A layout chosen in the page setup is kept
 * outside the jobs, and each new job copies it into its own printer. The first failure sets a flag
 * that makes later BeginPage calls return false at once.
 */
#include "framework/print/PrintJob.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <climits>
#include <optional>

#include "foundation/core/InstallPoint.h"
#include "foundation/seams/Warn.h"

namespace {

// The desktop's print dialog, modal.
class DesktopPrintDialog : public PrintJob::Dialog {
 public:
  // The job runs the dialog itself because the printer the dialog must change is private to it.
  bool Confirm(PrintJob& job, int pageCount) override { return job.RunDesktopDialog(pageCount); }
};

std::unique_ptr<PrintJob::Dialog> MakeDesktopDialog() { return std::make_unique<DesktopPrintDialog>(); }

// What the page setup chose last; none before it is first confirmed.
std::optional<QPageLayout>& ChosenLayout() {
  static std::optional<QPageLayout> layout;
  return layout;
}

InstallPoint<PrintJob::Dialog>& DialogPoint() {
  static InstallPoint<PrintJob::Dialog> point(&MakeDesktopDialog);
  return point;
}

}  // namespace

std::unique_ptr<PrintJob::Dialog> PrintJob::Dialog::Install(std::unique_ptr<Dialog> dialog) {
  return DialogPoint().Install(std::move(dialog));
}

PrintJob::Dialog* PrintJob::Dialog::Installed() { return DialogPoint().Installed(); }

// A temporary printer carries the layout into Qt's dialog and back out. On cancel the caller's
// layout stays as it was.
bool PrintJob::Dialog::SetUpPage(QPageLayout& layout, QWidget* over) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(layout);
  QPageSetupDialog dialog(&printer, over);
  if (dialog.exec() != QDialog::Accepted) return false;
  layout = printer.pageLayout();
  return true;
}

PrintJob::PrintJob() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  if (ChosenLayout().has_value()) printer_->setPageLayout(*ChosenLayout());
}

// A temporary job supplies the starting layout: the last choice, or the printer's default when
// there is none. The choice is stored only on confirmation, and jobs that already exist keep the
// layout they were built with.
bool PrintJob::SetUpPage() {
  QPageLayout layout = PrintJob().PageLayout();
  if (!Dialog::Installed()->SetUpPage(layout, QApplication::activeWindow())) return false;
  ChosenLayout() = layout;
  return true;
}

QPageLayout PrintJob::PageLayout() const { return printer_->pageLayout(); }

// A painter still open is closed before its printer goes.
PrintJob::~PrintJob() {
  if (painter_.isActive()) painter_.end();
}

bool PrintJob::Confirm(int pageCount) { return Dialog::Installed()->Confirm(*this, pageCount); }

bool PrintJob::RunDesktopDialog(int pageCount) {
  QPrintDialog dialog(printer_.get());
  // The range needs at least one page, so a count of 0 or less is offered as 1 to 1.
  dialog.setMinMax(1, pageCount < 1 ? 1 : pageCount);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  return dialog.exec() == QDialog::Accepted;
}

void PrintJob::SetPageRange(int from, int to) { printer_->setFromTo(from, to); }

void PrintJob::PrintToPdf(const std::string& file) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromStdString(file));
}

void PrintJob::SetPaper(double width, double height, double margin) {
  printer_->setPageLayout(QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                                     QPageLayout::Point));
}

QRect PrintJob::AdjustedPaperRect() const {
  const QPageLayout layout = printer_->pageLayout();
  // Moving the sheet by the printable page's offset puts that page at (0, 0). With margins of 36
  // points the paper's top left becomes (-36, -36).
  return layout.fullRectPoints().translated(-layout.paintRectPoints().topLeft());
}

QRect PrintJob::AdjustedPageRect() const {
  const QRect page = printer_->pageLayout().paintRectPoints();
  return QRect(0, 0, page.width(), page.height());
}

int PrintJob::Resolution() const {
  const int resolution = printer_->resolution();
  return resolution > 0 ? resolution : 72;
}

// Printers that make PDF list only 72 while printing finer: the printer's
// own resolution counts as offered, so the job never gets coarser. A job
// that is printing already keeps the resolution its pages are made at.
int PrintJob::UseHighestResolution() {
  QList<int> offered = printer_->supportedResolutions();
  // The added entry also keeps the list from being empty, which the dereference of max_element
  // below relies on.
  offered.append(printer_->resolution());
  const int highest = *std::max_element(offered.begin(), offered.end());
  if (highest != printer_->resolution() && !painter_.isActive()) printer_->setResolution(highest);
  return Resolution();
}

int PrintJob::FirstPage() const {
  return printer_->fromPage() > 0 ? printer_->fromPage() : 1;
}

// Since "all" comes back as INT_MAX, a loop over the pages must also stop at the document's own
// page count.
int PrintJob::LastPage() const {
  return printer_->toPage() > 0 ? printer_->toPage() : INT_MAX;
}

bool PrintJob::BeginPage() {
  if (failed_) return false;
  if (begun_) {
    if (!printer_->newPage()) return Fail();
  } else {
    begun_ = true;
    if (!painter_.begin(printer_.get())) return Fail();
  }
  // The painter lives on from page to page, so without the reset each page's scale would multiply
  // the last one's. At 600 dots per inch the scale is 600 / 72, about 8.33, and 72 points cover
  // 600 dots.
  painter_.resetTransform();
  const double scale = printer_->resolution() / 72.0;
  painter_.scale(scale, scale);
  return true;
}

bool PrintJob::EndDocument() {
  // The painter is inactive when no page was begun or the document has already been ended, so a
  // second call answers false.
  if (!painter_.isActive()) return false;
  const bool ended = painter_.end();
  if (!ended) Fail();
  return ended && !failed_;
}

// Answers false so that a caller can return it directly. The flag is tested before it is set,
// which limits the warning to the first failure.
bool PrintJob::Fail() {
  if (!failed_) warn("Unable to print: the printer did not take the pages.");
  failed_ = true;
  return false;
}
