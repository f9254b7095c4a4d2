// A static text: a caption or message that the program sets, wrapped to the
// pane's width. The text is shown as plain text, whatever it holds.
#pragma once

#include <string>

#include "framework/controls/LControlPane.h"

class QLabel;

class LStaticText : public LControlPane {
 public:
  LStaticText(const SPaneInfo& info, const std::string& text);

  std::string GetText() const;
  void SetText(const std::string& text);
  std::string GetDescriptor() const override { return GetText(); }
  void SetDescriptor(const std::string& text) override { SetText(text); }

 private:
  QLabel* Label() const;
};
