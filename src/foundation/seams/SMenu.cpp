/*
 * Reaches the installed Maker for new menus and builds the conveniences of SMenu on its virtual
 * primitives. Lookups by text or command yield an item number, and 0 ends the operation without a
 * change.
 */
#include "foundation/seams/SMenu.h"

#include "foundation/core/InstallPoint.h"
#include "foundation/text/PString.h"

namespace {
InstallPoint<SMenu::Maker>& Point() {
  static InstallPoint<SMenu::Maker> point(install_point::Required{});
  return point;
}
const RequiredService required("SMenu::Maker", Point);
}  // namespace

std::unique_ptr<SMenu::Maker> SMenu::Maker::Install(std::unique_ptr<Maker> maker) {
  return Point().Install(std::move(maker));
}

SMenu::Maker* SMenu::Maker::Installed() {
  return Point().Installed();
}

std::unique_ptr<SMenu> SMenu::Create(short menuId) {
  // Looked up on each call, so a newly installed maker serves the next menu.
  Maker* maker = Maker::Installed();
  return maker != nullptr ? maker->Create(menuId) : nullptr;
}

std::unique_ptr<SMenu> SMenu::FromMenuBar(short menuId) {
  Maker* maker = Maker::Installed();
  return maker != nullptr ? maker->FromMenuBar(menuId) : nullptr;
}

int SMenu::IndexOf(const std::string& text) const {
  const int count = GetCount();
  for (int index = 1; index <= count; ++index) {
    // Item numbers start at 1, which leaves 0 free to mean not found; of items with equal texts
    // the first wins.
    if (GetString(index) == text) return index;
  }
  return 0;
}

void SMenu::SetCommandText(CommandT command, const std::string& text) {
  if (const int index = FindCommand(command); index != 0) SetText(index, text);
}

void SMenu::SetCurrentItem(const std::string& text) {
  if (const int index = IndexOf(text); index != 0) SetCurrentItem(index);
}

void SMenu::Enable(int index, bool on) {
  if (on)
    Enable(index);
  else
    Disable(index);
}

std::string SMenu::MenuText(const std::string& text) {
  // A Pascal string starts with its length byte, so the text begins one byte in and its size must
  // be passed along.
  const PString cut(text);
  return std::string(reinterpret_cast<const char*>(cut.p_str() + 1), cut.size());
}
