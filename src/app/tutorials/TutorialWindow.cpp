#include "app/tutorials/TutorialWindow.h"

#include <boost/regex.hpp>

#include "app/tutorials/Tutorial.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"

namespace {

constexpr const char* kBullet = "\xE2\x80\xA2";
constexpr const char* kBlanks = " \t\r\n";

void Build(LView& window, LCommander*) {
  SPaneInfo text;
  text.paneID = TutorialWindow::kTextPane;
  text.frame = SRect(12, 12, 348, 196);
  text.superView = &window;
  new LStaticText(text, " ");
  SPaneInfo next;
  next.paneID = TutorialWindow::kNextButton;
  next.frame = SRect(264, 204, 348, 230);
  next.superView = &window;
  new LPushButton(next, msg_NextStep, "Next");
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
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
  resource.window.bounds = SRect(700, 60, 1060, 300);
  resource.window.layer = SWindowInfo::Layer::kFloating;
  resource.window.resizable = false;
  resource.build = Build;
  resource.broadcasters = {kNextButton};
  WindowResource::Register(kWindowID, resource);
}

TutorialWindow* TutorialWindow::Create(Tutorial* tutorial) {
  auto* window = dynamic_cast<TutorialWindow*>(LWindow::CreateWindow(kWindowID, tutorial));
  ThrowIfNil(window, "the tutorial window is registered");
  UReanimator::LinkListenerToBroadcasters(tutorial, window, kWindowID);
  window->tutorial_ = tutorial;
  window->Tell(" ");
  window->Show();
  return window;
}

TutorialWindow::TutorialWindow(const SWindowInfo& info, LCommander* super) : LWindow(info, super) {}

TutorialWindow::~TutorialWindow() {
  if (tutorial_ != nullptr) tutorial_->Close(this);
}

std::string TutorialWindow::Layout(const std::string& text) {
  std::string laid = text;
  if (laid.find_first_not_of(kBlanks) != std::string::npos) {
    laid.erase(0, laid.find_first_not_of(kBlanks));
    laid.erase(laid.find_last_not_of(kBlanks) + 1);
  }
  laid = ReplaceAll(laid, "\n\n", kBullet);
  static const boost::regex kLineBreak("\n *");
  laid = boost::regex_replace(laid, kLineBreak, " ");
  return ReplaceAll(laid, kBullet, "\r");
}

void TutorialWindow::Tell(const std::string& text) {
  auto* pane = dynamic_cast<LStaticText*>(FindPaneByID(kTextPane));
  if (pane != nullptr) pane->SetText(ReplaceAll(Layout(text), "\r", "\n\n"));
}

std::string TutorialWindow::Told() {
  auto* pane = dynamic_cast<LStaticText*>(FindPaneByID(kTextPane));
  return pane != nullptr ? pane->GetText() : std::string();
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
