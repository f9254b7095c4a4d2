// The application's colour, border colour and style menus as the menu
// configuration fills them: what the program installs as the model's
// SharedColorMenus when it starts.
#pragma once

#include <string>

#include "model/document/SharedColorMenus.h"

class ApplicationColorMenus : public SharedColorMenus {
 public:
  // Installs a new one; the menu configuration read from now on fills the
  // application's menus.
  static void Install();

  void ClearColorMenu() override;
  void AddMenuColor(const std::string& name) override;
  void ClearStyleColors() override;
  void ClearBorderColors() override;
  void AddStyleColor(const std::string& name) override;
  void AddBorderColor(const std::string& name) override;
  void UpdateBorderMenu() override;
};
