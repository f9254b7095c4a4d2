// The menu of a pop-up control (a pop-up button, a bevel button's menu) seen
// as an SMenu, so that the model's menu builders (the sort attributes, the
// colour table) can fill it. Only what those builders use is served.
#pragma once

#include <string>

#include "foundation/seams/SMenu.h"

class LMenuController;

class ControlMenu : public SMenu {
 public:
  explicit ControlMenu(LMenuController& control) : control_(control) {}

  int GetCount() const override;
  std::string GetString(int index) const override;
  void Clear() override;
  void Add(const std::string& text, CommandT command) override;
  void Add(const std::string& text) override;
  void AddSeparator() override;
  void Insert(const std::string& text, CommandT command, int afterIndex) override;
  void Remove(int index) override;
  void Disable(int index) override;
  void Enable(int index, bool on) override;
  void SetMark(int index, char16_t mark) override;
  void SetCurrentItem(int index) override;
  int GetCurrentItem() const override;
  using SMenu::SetCurrentItem;
  using SMenu::Remove;

 private:
  LMenuController& control_;
};
