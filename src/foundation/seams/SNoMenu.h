// The null menu: it stands wherever a menu was asked for and none exists, holds
// no item and ignores every change, so that callers never test for a missing menu.
#pragma once

#include "foundation/seams/SMenu.h"

class SNoMenu : public SMenu {
 public:
  int GetCount() const override { return 0; }
  std::string GetString(int index) const override { return {}; }
  bool IsEnabled(int index) const override { return false; }
};
