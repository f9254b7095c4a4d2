/*
 * Shows a tutorial's texts in a floating window described by a registered resource, so Register
 * has to run before Create. Making the window runs Build, which gives the text and the button the
 * pane IDs that FinishCreateSelf and EnableNextButton look up later. Create then links the button
 * to the tutorial and hands the window its tutorial. Each text passes through Layout, replaces the
 * old one whole and is styled afresh, and the destructor tells the tutorial that its window is
 * going.
 */
#include "app/tutorials/TutorialWindow.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <boost/regex.hpp>
#include <cmath>

#include "app/tutorials/Tutorial.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "framework/text/TextTags.h"
#include "views/text/WTextView.h"

namespace {

// Watches the desktop's activations for the tutorial's window. Whenever one
// of the program's document windows comes in front, the window is raised, as
// a floating window stays in front of them: the page stays readable over the
// windows the scenes open. When the person brings the window itself in front,
// it takes the keys, so that Close (Ctrl+W) closes it; a palette is never
// deactivated, so its own activation does not run again.
class FloatAbove : public QObject {
 public:
  // The filter sits on the application, so it sees the events of every object in the program;
  // QObject's destructor takes it off again.
  explicit FloatAbove(TutorialWindow* window) : window_(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The isWidgetType test is what makes the static_cast below valid. Every path returns false,
    // so the event still reaches its own receiver.
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    QWidget* frame = window_->GetMacWindow();
    if (!widget->isWindow() || !frame->isVisible()) return false;
    if (widget == frame) {
      window_->RestoreTarget();
      return false;
    }
    const LWindow* window = LWindow::FetchWindowObject(widget);
    if (window != nullptr && window->GetLayer() == SWindowInfo::Layer::kRegular) frame->raise();
    return false;
  }

 private:
  TutorialWindow* window_;
};

constexpr const char* kBullet = "\xE2\x80\xA2";
constexpr const char* kBlanks = " \t\r\n";

constexpr std::int32_t kWidth = 360;
constexpr std::int32_t kHeight = 240;
// 240 - 36 = 204: the text takes the top 196 units, then come a gap of 8, the 26 of the button and
// 10 below it.
constexpr std::int32_t kButtonTop = kHeight - 36;
// The text's style and paragraphs, in points.
constexpr std::int16_t kTextSize = 9;
constexpr double kSideIndent = 12;
constexpr double kSpaceBefore = 8;

// Points as 16.16 fixed point, rounded to the nearest unit: 12 points give 786432.
TextFixed Fixed(double points) { return TextFixed(std::lround(points * 65536.0)); }

// The text scrolls above the Next button; both follow the window's size.
void Build(LView& window, LCommander* commander) {
  auto* scroller = new LScrollerView({.frame = SRect(0, 0, kWidth, kButtonTop - 8),
                                      .bindings = {true, true, true, true},
                                      .superView = &window});
  auto* text = new WTextView({.paneID = TutorialWindow::kTextPane,
                              .frame = SRect(0, 0, kWidth, kButtonTop - 8),
                              .bindings = {true, true, true, true},
                              .superView = scroller},
                             SViewInfo{}, STextViewInfo{}, commander);
  scroller->InstallView(text);
  new LPushButton({.paneID = TutorialWindow::kNextButton,
                   .frame = SRect(kWidth - 96, kButtonTop, kWidth - 12, kButtonTop + 26),
                   .bindings = {false, false, true, true},
                   .superView = &window},
                  msg_NextStep, "Next");
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement is not itself replaced. The text
  // looked for must not be empty, as it would match without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void TutorialWindow::Register() {
  URegistrar::RegisterClass<TutorialWindow>(class_ID);
  WindowResource resource;
  resource.classID = class_ID;
  resource.window.title = "Tutorial";
  resource.window.bounds = SRect(700, 60, 700 + kWidth, 60 + kHeight);
  resource.window.layer = SWindowInfo::Layer::kFloating;
  resource.window.resizable = true;
  resource.window.minimumWidth = 200;
  resource.window.minimumHeight = 120;
  resource.build = Build;
  resource.broadcasters = {kNextButton};
  WindowResource::Register(kWindowID, resource);
}

TutorialWindow* TutorialWindow::Create(Tutorial* tutorial) {
  auto* window = dynamic_cast<TutorialWindow*>(LWindow::CreateWindow(kWindowID, tutorial));
  ThrowIfNil(window, "the tutorial window is registered");
  UReanimator::LinkListenerToBroadcasters(tutorial, window, kWindowID);
  // Set only once the window is known to exist; until then the destructor has no tutorial to call.
  window->tutorial_ = tutorial;
  window->Tell(" ");
  window->Show();
  return window;
}

TutorialWindow::TutorialWindow(const SWindowInfo& info, LCommander* super) : LWindow(info, super) {}

void TutorialWindow::FinishCreateSelf() {
  text_ = dynamic_cast<WTextView*>(FindPaneByID(kTextPane));
  if (text_ != nullptr) text_->FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
  // As a member, the filter is destroyed after the destructor's body and before the LWindow base,
  // so it does not outlive the window it points to.
  floatAbove_ = std::make_unique<FloatAbove>(this);
}

TutorialWindow::~TutorialWindow() {
  if (tutorial_ != nullptr) tutorial_->Close(this);
}

std::string TutorialWindow::Layout(const std::string& text) {
  std::string laid = text;
  // Text of blanks alone skips the trimming, which keeps the " " that Create tells.
  if (laid.find_first_not_of(kBlanks) != std::string::npos) {
    laid.erase(0, laid.find_first_not_of(kBlanks));
    laid.erase(laid.find_last_not_of(kBlanks) + 1);
  }
  // Paragraph ends are marked before single line breaks are joined; the other way round, both
  // breaks of a blank line would turn into spaces. "One\n   two\n\nThree" becomes "One\n
  // two•Three", then "One two•Three", then "One two\rThree".
  laid = ReplaceAll(laid, "\n\n", kBullet);
  static const boost::regex kLineBreak("\n *");
  laid = boost::regex_replace(laid, kLineBreak, " ");
  return ReplaceAll(laid, kBullet, "\r");
}

void TutorialWindow::Tell(const std::string& text) {
  if (text_ == nullptr) return;
  // The text is read-only to the user, so the flag is cleared while this call replaces and styles
  // it.
  StFeatureFlag writable(text_, TextFeature::kReadOnly, TextFeature::kClear);
  text_->Put(0, text_->GetTextLength(), Layout(text), TextFlavor::kUTF8, 0, {});
  // Style and ruler cover the range from 0 to the current length, so they must follow Put.
  DefaultStyle();
  DefaultRuler();
  // DefaultStyle leaves the whole text selected; this drops that selection and puts the caret at
  // the top.
  text_->SetTextSelection(0, 0);
  text_->AdjustImageToText();
  text_->Refresh();
}

std::string TutorialWindow::Told() { return text_ != nullptr ? text_->GetText() : std::string(); }

void TutorialWindow::DefaultStyle() {
  TextStyleRecord style;
  style.font = SFont::kApplicationFont;
  style.face = 0;
  style.size = kTextSize;
  text_->SetTextSelection(0, text_->GetTextLength());
  text_->SetStyle(TextStyleMode::kFont | TextStyleMode::kFace | TextStyleMode::kSize, style);
}

void TutorialWindow::DefaultRuler() {
  // The first indent and the space after are not set here but are named in the mask below, so they
  // are written with the ruler's initial values.
  TextRuler ruler;
  ruler.leftIndent = Fixed(kSideIndent);
  ruler.rightIndent = Fixed(kSideIndent);
  ruler.spaceBefore = Fixed(kSpaceBefore);
  text_->SetRuler(0, text_->GetTextLength(),
                  TextStyleMode::kLeftIndent | TextStyleMode::kRightIndent | TextStyleMode::kFirstIndent |
                      TextStyleMode::kSpaceBefore | TextStyleMode::kSpaceAfter,
                  ruler);
}

void TutorialWindow::EnableNextButton(bool enable) {
  LPane* next = FindPaneByID(kNextButton);
  if (next == nullptr) return;
  if (enable) {
    next->Enable();
  } else {
    next->Disable();
  }
  UpdatePort();
}
