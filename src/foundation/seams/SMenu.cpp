#include "foundation/seams/SMenu.h"

#include "foundation/text/PString.h"

namespace {
std::unique_ptr<SMenu::Maker>& InstalledMaker() {
  static std::unique_ptr<SMenu::Maker> maker;
  return maker;
}
}  // namespace

std::unique_ptr<SMenu::Maker> SMenu::InstallMaker(std::unique_ptr<Maker> maker) {
  std::swap(InstalledMaker(), maker);
  return maker;
}

bool SMenu::HasMaker() {
  return InstalledMaker() != nullptr;
}

std::unique_ptr<SMenu> SMenu::Create(short menuId) {
  return HasMaker() ? InstalledMaker()->Create(menuId) : nullptr;
}

std::unique_ptr<SMenu> SMenu::FromMenuBar(short menuId) {
  return HasMaker() ? InstalledMaker()->FromMenuBar(menuId) : nullptr;
}

int SMenu::IndexOf(const std::string& text) const {
  const int count = GetCount();
  for (int index = 1; index <= count; ++index) {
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
  const PString cut(text);
  return std::string(reinterpret_cast<const char*>(cut.p_str() + 1), cut.size());
}
