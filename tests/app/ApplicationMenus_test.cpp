// The menu bar's keys as the program registers them: each is listed in the
// user guide, and no two commands share one.
#include "app/ApplicationMenus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "framework/menus/MenuKeys.h"
#include "platform/MenuShortcut.h"

namespace {

// Registers the program's menus, turns each registered key into its portable shortcut text and
// looks that text up in the guide's HTML. A guide that cannot be read gives an empty string, which
// the test stops on before it checks any key.
std::string Guide() {
  std::ifstream in(std::filesystem::path(LORRIMOND_DOC) / "Lorrimond User Guide.html");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string KeyText(const MenuKeys::Key& key) {
  return MenuShortcut::For(key.key, key.glyph, key.modifiers).toString(QKeySequence::PortableText).toStdString();
}

TEST(ApplicationMenusTest, TheGuideListsEveryKeyAndNoTwoCommandsShareOne) {
  ApplicationMenus::Register();
  const std::string guide = Guide();
  ASSERT_FALSE(guide.empty());
  std::map<std::string, CommandT> owners;
  for (const MenuKeys::Key& key : MenuKeys::Registered()) {
    const std::string text = KeyText(key);
    ASSERT_FALSE(text.empty()) << key.command;
    // The tags make the match exact: a bare "Ctrl+S" would also be found inside "Ctrl+Shift+S".
    EXPECT_NE(guide.find("<kbd>" + text + "</kbd>"), std::string::npos) << text << " is not in the guide";
    // emplace keeps the first command for a text, so a clash can name both.
    const auto [owner, added] = owners.emplace(text, key.command);
    EXPECT_TRUE(added) << text << " is the key of " << owner->second << " and of " << key.command;
  }
}

}  // namespace
