/*
 * Shows a pane's hint in a small box and takes it away again, driven by mouse messages. Entering
 * the pane sets a time to show; each later msg_MouseWithin compares the clock with that time and
 * with the time to hide, so nothing happens unless such messages keep coming. Showing first works
 * out the frame and then makes the box from it. Two static pointers, shared by all hints, name the
 * one on the screen and the one waiting, and the destructor clears them.
 */
#include "framework/panes/LHintAttachment.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

#include "foundation/time/STime.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/StringLists.h"
#include "framework/panes/LPane.h"
#include "framework/windows/LWindow.h"

namespace {

constexpr int kFontPixels = 11;
constexpr qreal kCorner = 2;  // a 4 x 4 rounding
const QColor kBackground = QColor::fromRgb(0xDE, 0xDE, 0xDE);
const QColor kShade = QColor::fromRgb(0x6F, 0x6F, 0x6F);

// The box: grey with a dark shade along its bottom and right edges, framed,
// the lines centred.
class HintBox : public QWidget {
 public:
  HintBox(QWidget* parent, QStringList lines) : QWidget(parent), lines_(std::move(lines)) {
    // A box pushed back into the window can lie under the pointer; clicks and moves must still
    // reach the pane beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(LHintAttachment::HintFont());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half pixel puts the one-pixel frame on pixel centres. Taking 2 from the size leaves the
    // last column and row for the shade: in a box 50 wide the frame runs from 0.5 to 48.5 and the
    // shade lies at 49.
    const QRectF box(0.5, 0.5, width() - 2, height() - 2);
    QPainterPath rounded;
    rounded.addRoundedRect(box, kCorner, kCorner);
    painter.fillPath(rounded, kBackground);
    painter.setPen(kShade);
    const qreal right = width() - 1;
    const qreal bottom = height() - 1;
    painter.drawPolyline(QPolygonF({QPointF(1, bottom), QPointF(right - 1, bottom), QPointF(right - 1, bottom - 1),
                                    QPointF(right, bottom - 1), QPointF(right, 1)}));
    painter.setPen(Qt::black);
    painter.drawPath(rounded);
    const std::int32_t lineHeight = LHintAttachment::LineHeight();
    const int ascent = QFontMetrics(font()).ascent();
    for (int line = 0; line < lines_.size(); ++line) {
      // The margin of 2 on each side makes up the kBoxPadding of 4 that CalcHintFrame adds to the
      // text's size.
      const QRect area(2, 2 + line * lineHeight, width() - 4, lineHeight);
      painter.drawText(QPointF(area.left() + (area.width() - QFontMetrics(font()).horizontalAdvance(lines_[line])) / 2.0,
                               area.top() + ascent),
                       lines_[line]);
    }
  }

 private:
  QStringList lines_;
};

// The program is in front: one of its windows is active.
bool ProgramIsFrontmost() { return QApplication::activeWindow() != nullptr; }

}  // namespace

bool LHintAttachment::sViewHints = true;
bool LHintAttachment::sTimesOut = true;
LHintAttachment* LHintAttachment::sCurrentHint = nullptr;
LHintAttachment* LHintAttachment::sPending = nullptr;

LHintAttachment::LHintAttachment(const std::string& text) : text_(text) {}

LHintAttachment::LHintAttachment(ResIDT stringList, std::int16_t index)
    : text_(StringLists::Get(stringList, index)) {}

LHintAttachment::~LHintAttachment() {
  // The box belongs to the window's widget, which may have deleted it already; the QPointer is
  // then null and the delete does nothing.
  delete box_.data();
  if (sCurrentHint == this) sCurrentHint = nullptr;
  if (sPending == this) sPending = nullptr;
}

bool LHintAttachment::WantsTime() {
  // With sTimesOut off, a hint on the screen needs no more time, because only a message can end
  // it.
  return sPending != nullptr || (sCurrentHint != nullptr && sTimesOut);
}

QFont LHintAttachment::HintFont() {
  QFont font = QApplication::font();
  font.setPixelSize(kFontPixels);
  return font;
}

std::int32_t LHintAttachment::LineHeight() {
  const QFontMetrics metrics(HintFont());
  return metrics.ascent() + metrics.descent() + metrics.leading();
}

LPane* LHintAttachment::Host() const { return dynamic_cast<LPane*>(GetOwnerHost()); }

void LHintAttachment::ExecuteSelf(MessageT message, void* ioParam) {
  // Drawing and the host's other messages pass untouched.
  const bool mouseOrKey = message == msg_MouseEntered || message == msg_MouseWithin || message == msg_MouseLeft ||
                          message == msg_Click || message == msg_KeyPress;
  if (!mouseOrKey || Host() == nullptr || !sViewHints) return;
  if (!ProgramIsFrontmost()) {
    // The hint on the screen may belong to another pane, so it is wiped whichever attachment hears
    // the message.
    if (sCurrentHint != nullptr) sCurrentHint->WipeHint();
    if (sPending == this) sPending = nullptr;
    return;
  }
  const SPoint* mouse = static_cast<const SPoint*>(ioParam);
  switch (message) {
    case msg_MouseEntered:
      // Arrival at tick 1000 makes the hint due at 1090. It shows at the first msg_MouseWithin
      // from then on, not at that very tick.
      showTime_ = STime::Ticks() + kShowDelay;
      sPending = this;
      break;
    case msg_MouseWithin:
      if (mouse != nullptr) Within(*mouse);
      break;
    case msg_MouseLeft:
      WipeHint();
      hideTime_ = kNever;
      // Cancels a hint still waiting, so that only a new msg_MouseEntered can bring one up.
      showTime_ = kNotPending;
      if (sPending == this) sPending = nullptr;
      break;
    case msg_Click:
      WipeHint();
      hideTime_ = kNever;
      break;
    default:
      // A key press leaves the hint as it is.
      break;
  }
}

void LHintAttachment::Within(SPoint mouse) {
  const std::uint32_t now = STime::Ticks();
  if (showTime_ != kNotPending && now >= showTime_) Show(mouse);
  // Show has just set hideTime_ to 150 ticks ahead, so a hint shown in this call is not wiped in
  // it: shown at 1090, it goes from 1240 on.
  if (sTimesOut && IsShown() && now >= hideTime_) {
    WipeHint();
    showTime_ = kNotPending;
  }
}

void LHintAttachment::Show(SPoint mouse) {
  // Cleared before drawing, so that a hint that cannot be drawn, such as one with an empty text,
  // is not tried again at each message.
  showTime_ = kNotPending;
  if (sPending == this) sPending = nullptr;
  CalcHintFrame(mouse);
  DrawHint();
}

std::vector<std::string> LHintAttachment::Lines() const {
  // Starts with one line, so an empty text still counts as one. Each break opens another: "a\nb"
  // gives two lines, and "\r\n" counts as two breaks.
  std::vector<std::string> lines(1);
  for (const char c : text_) {
    if (c == '\r' || c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void LHintAttachment::CalcHintFrame(SPoint mouse) {
  LPane* host = Host();
  LWindow* window = host != nullptr ? host->GetContainingWindow() : nullptr;
  // Without a window the frame stays as it was, and DrawHint gives up for the same reason.
  if (window == nullptr) return;
  hideTime_ = sTimesOut ? STime::Ticks() + kTimeOutValue : kNever;
  const QFontMetrics metrics(HintFont());
  std::int32_t widest = 0;
  const std::vector<std::string> lines = Lines();
  for (const std::string& line : lines) {
    widest = std::max<std::int32_t>(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
  }
  std::int32_t w = widest + 1;
  // Makes the width even: a widest line of 40 gives 41, then 42; one of 41 gives 42 at once.
  w += w % 2;
  const std::int32_t h = LineHeight() * std::int32_t(lines.size());
  const SRect bounds = window->GetFrame();
  std::int32_t left = mouse.h;
  std::int32_t top = mouse.v + kBelowMouse;
  std::int32_t right = left + w + kBoxPadding;
  std::int32_t bottom = top + h + kBoxPadding;
  if (left < bounds.Left()) {
    left = bounds.Left() + kWindowMargin;
    right = left + w + kBoxPadding;
  }
  // In a window from 0 to 300, a mouse at 280 and w of 60 give a right edge of 344; the box moves
  // to 234 through 298.
  if (right > bounds.Right()) {
    right = bounds.Right() - kWindowMargin;
    left = right - w - kBoxPadding;
    // A box wider than the window keeps its right edge and is narrowed from the left.
    if (left < bounds.Left()) left = bounds.Left() + kWindowMargin;
  }
  if (bottom > bounds.Bottom()) {
    bottom = bounds.Bottom() - kWindowMargin;
    top = bottom - h - kBoxPadding;
  }
  // Checked last, so a hint taller than the window keeps its first lines in view.
  if (top < bounds.Top()) {
    top = bounds.Top() + kWindowMargin;
    bottom = top + h + kBoxPadding;
  }
  hintFrame_ = SRect(left, top, right, bottom);
}

void LHintAttachment::DrawHint() {
  LPane* host = Host();
  LWindow* window = host != nullptr ? host->GetContainingWindow() : nullptr;
  if (window == nullptr || text_.empty() || hintFrame_.IsEmpty()) return;
  // Wiping the other hint first keeps the screen to one, and must come before sCurrentHint is
  // replaced below.
  if (sCurrentHint != nullptr && sCurrentHint != this) sCurrentHint->WipeHint();
  QStringList lines;
  for (const std::string& line : Lines()) lines << QString::fromStdString(line);
  auto* box = new HintBox(window->GetWidget(), lines);
  box->setGeometry(hintFrame_.Left(), hintFrame_.Top(), hintFrame_.Width(), hintFrame_.Height());
  box->raise();
  box->show();
  box_ = box;
  sCurrentHint = this;
}

void LHintAttachment::WipeHint() {
  if (box_ != nullptr) {
    box_->hide();
    // The box is hidden at once but deleted only when control returns to the event loop, so events
    // still in progress for it stay valid.
    box_->deleteLater();
    box_ = nullptr;
  }
  if (sCurrentHint == this) sCurrentHint = nullptr;
  hintFrame_ = SRect();
}
