// A menu for tests of code that fills menus: it keeps each item's text, command,
// enabled state and whether it is a separator, and which item is current.
#pragma once

#include <string>
#include <vector>

#include "foundation/seams/SMenu.h"

class RecordingMenu : public SMenu {
 public:
  struct Item {
    std::string text;
    CommandT command = 0;
    bool enabled = true;
    bool separator = false;
  };

  int GetCount() const override { return int(items.size()); }
  std::string GetString(int index) const override {
    return Valid(index) ? items[std::size_t(index - 1)].text : std::string();
  }
  void Clear() override { items.clear(); }
  void Add(const std::string& text, CommandT command) override { items.push_back({text, command}); }
  void Add(const std::string& text) override {
    items.push_back({text, 0, text != "-", text == "-"});
  }
  void AddSeparator() override { Add("-"); }
  void Disable(int index) override {
    if (Valid(index)) items[std::size_t(index - 1)].enabled = false;
  }
  bool IsEnabled(int index) const override {
    return Valid(index) && items[std::size_t(index - 1)].enabled;
  }
  void SetCurrentItem(int index) override { current = index; }
  int GetCurrentItem() const override { return current; }
  using SMenu::SetCurrentItem;

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Item& item : items) texts.push_back(item.text);
    return texts;
  }

  std::vector<Item> items;
  int current = 0;

 private:
  bool Valid(int index) const { return index >= 1 && index <= GetCount(); }
};
