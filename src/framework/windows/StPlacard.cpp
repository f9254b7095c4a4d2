/*
 * Ties a placard window to a scope: the constructor makes it, and the destructor hides and deletes
 * it and puts the port's colours back. Moving the bar and drawing it are separate steps, so
 * SetValue flushes the window at once, while Bump holds the drawing back by elapsed ticks.
 */
#include "framework/windows/StPlacard.h"

#include "foundation/core/Failure.h"
#include "framework/windows/CPlacard.h"
#include "framework/controls/LProgressBar.h"
#include "framework/windows/StandardWindows.h"
#include "platform/Port.h"

StPlacard::StPlacard()
    : port_(&Port::Current()), foreground_(port_->foreground), background_(port_->background) {
  // No super commander is given, so the window belongs to this object, which has to delete it here
  // when the cast fails.
  LWindow* window = LWindow::CreateWindow(kPlacardWindowID, nullptr);
  placard_.reset(dynamic_cast<CPlacard*>(window));
  if (placard_ == nullptr) {
    delete window;
    throw Failure::Code(kNilPointer, "window 1000 is no placard");
  }
}

// The delegated constructor has finished by the time ShowWith runs, so if that throws, the
// destructor still hides the placard and restores the colours.
StPlacard::StPlacard(const std::string& title) : StPlacard() {
  placard_->ShowWith(title);
}

StPlacard::StPlacard(const char* title) : StPlacard(std::string(title != nullptr ? title : "")) {}

StPlacard::~StPlacard() {
  if (placard_ != nullptr) placard_->Hide();
  placard_.reset();
  // The port may have changed its colours while the placard drew; it gets
  // them back, when it is still the port.
  if (&Port::Current() == port_) {
    port_->foreground = foreground_;
    port_->background = background_;
  }
}

void StPlacard::SetRange(std::int32_t min, std::int32_t max) {
  LProgressBar* bar = placard_->GetProgressBar();
  bar->SetMinValue(min);
  bar->SetMaxValue(max);
  SetValue(min);
}

void StPlacard::SetValue(std::int32_t value) {
  placard_->GetProgressBar()->SetValue(value);
  placard_->FlushPortBuffer();
}

void StPlacard::SetTitle(const std::string& title) {
  placard_->ShowWith(title);
}

void StPlacard::ChangeTitle(const std::string& title) {
  placard_->ChangeTitle(title);
}

void StPlacard::Subtitle(const std::string& text) {
  placard_->Subtitle(text);
}

void StPlacard::Bump(std::int32_t delta) {
  LProgressBar* bar = placard_->GetProgressBar();
  bar->SetValue(bar->GetValue() + delta);
  // The value has already moved, so a skipped drawing loses nothing: four bumps of 1 within 15
  // ticks show as one step of 4 at the next drawing.
  if (placard_->TicksSinceRedraw() < kBumpInterval) return;
  placard_->FlushPortBuffer();
  placard_->UpdatePort();
  placard_->NoteRedraw();
}

void StPlacard::SetIndeterminate(bool on) {
  placard_->GetProgressBar()->SetIndeterminateFlag(on);
}

void StPlacard::Start() {
  placard_->GetProgressBar()->Start();
}

void StPlacard::Stop() {
  placard_->GetProgressBar()->Stop();
}

void StPlacard::Tick() {
  placard_->GetProgressBar()->SpendTime(EventRecord::Null());
}

void StPlacard::Update() {
  placard_->FlushPortBuffer();
}
