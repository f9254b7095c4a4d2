/*
 * Holds a note's style runs, converts them to and from a Mac style handle through MacStyleHandle,
 * and changes fonts, sizes and colours run by run.
 */
#include "model/content/TStyle.h"

#include <stdexcept>
#include <string>

#include "model/seams/DocumentPrefs.h"
#include "model/content/MacStyleHandle.h"

std::unique_ptr<AbstractTextStyle> TStyle::Clone() const {
  return std::make_unique<TStyle>(*this);
}

std::size_t TStyle::GetStyleDataSize() const {
  // Builds the whole handle just to measure it.
  return MakeMacHandle().size();
}

void TStyle::FromHandle(const Bytes* handle) {
  runs_ = MacStyleHandle(handle).AsStyleVector();
}

Bytes TStyle::MakeMacHandle() const {
  return MacStyleHandle::CreateMacStyleHandle(runs_);
}

void TStyle::TranslateFonts(const DocumentPrefs& prefs) {
  for (StyleElement& run : runs_) run.SetFont(prefs.TranslateFont(run.Font()));
}

void TStyle::ScaleBy(double factor) {
  // Each call rounds, so scaling does not undo itself: 13 by 0.5 gives 7, and 7 by 2 gives 14.
  for (StyleElement& run : runs_) run.SetSize(StyleElement::Scaled(run.Size(), factor));
}

void TStyle::TranslateColor(const PColor& from, const PColor& to) {
  for (StyleElement& run : runs_) {
    if (run.Color() == from) run.SetColor(to);
  }
}

const StyleElement& TStyle::GetStyle(int i) const {
  if (i < 0 || i >= GetCount())
    throw std::out_of_range("style run " + std::to_string(i) + " of " + std::to_string(GetCount()));
  return runs_[std::size_t(i)];
}

int TStyle::GetStyleFont(int i) const {
  // A bad index gives font 0 here, where GetStyle throws.
  return i < 0 || i >= GetCount() ? 0 : runs_[std::size_t(i)].Font();
}

void TStyle::SetStyleElement(int i, const StyleElement& element) {
  if (i >= 0 && i < GetCount())
    runs_[std::size_t(i)] = element;
  else if (i == GetCount())
    runs_.push_back(element);
}
