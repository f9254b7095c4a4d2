// The style runs of a note's text, in text order, as the model keeps them: at
// 100 % size and with the default text colour as black.
#pragma once

#include <vector>

#include "model/content/AbstractTextStyle.h"

class TStyle : public AbstractTextStyle {
 public:
  TStyle() = default;
  explicit TStyle(std::vector<StyleElement> runs) : runs_(std::move(runs)) {}

  std::unique_ptr<AbstractTextStyle> Clone() const override;
  std::size_t GetStyleDataSize() const override;
  void FromHandle(const Bytes* handle) override;
  Bytes MakeMacHandle() const override;
  void TranslateFonts(const DocumentPrefs& prefs) override;
  void ScaleBy(double factor) override;
  void TranslateColor(const PColor& from, const PColor& to) override;
  bool HasStyle() const override { return !runs_.empty(); }
  int GetCount() const override { return int(runs_.size()); }
  const StyleElement& GetStyle(int i) const override;
  int GetStyleFont(int i) const override;
  StyleElement GetStyleElement(int i) const override { return GetStyle(i); }
  void SetStyleElement(int i, const StyleElement& element) override;

 private:
  std::vector<StyleElement> runs_;
};
