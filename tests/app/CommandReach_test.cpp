// Every command that a handler of the program obeys is sent by something a
// person can use: a menu item (of the menu bar, a window's menus or a context
// menu) or the code behind a key or a button. The handled commands are read
// from the sources at test time (the command tables and the switches of the
// files that obey commands, with the numbers of the commands headers), so that
// a handler added without a way to reach it fails here, naming its command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/AppTest.h"
#include "document/ViewFactory.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "model/document/Hypertext.h"
#include "views/ViewMaker.h"

namespace {

namespace fs = std::filesystem;

// What no item needs to send, and why.
struct Exclusion {
  const char* command;
  const char* reason;
};
const Exclusion kExclusions[] = {
    {"cmd_Wheel", "the desktop's wheel events scroll the panes themselves"},
    {"cmd_WheelShift", "the desktop's wheel events scroll the panes themselves"},
    {"cmd_WheelHorizontal", "the desktop's wheel events scroll the panes themselves"},
    {"cmd_WheelHorizontalShift", "the desktop's wheel events scroll the panes themselves"},
    {"cmd_FirstMultiMap", "the earlier product's multi-maps: no window of this program shows them"},
    {"cmd_FirstMultiMap + 1", "the earlier product's multi-maps: no window of this program shows them"},
    {"cmd_FirstMultiMap + 2", "the earlier product's multi-maps: no window of this program shows them"},
    {"cmd_LastMultiMap", "the earlier product's multi-maps: no window of this program shows them"},
    {"cmd_PromoteChildrenOf", "Promote Children for a note that code gives; the item sends the form for the selection"},
    {"cmd_DemoteSiblingsOf", "Demote Siblings for a note that code gives; the item sends the form for the selection"},
    {"cmd_SelectAllEnabled", "the text panes' second number of Select All; the Edit menu's reaches them"},
    {"cmd_Preferences", "the framework's number of Preferences; the File menu's item sends the program's own"},
    {"cmd_ViewsSubmenu", "the status of a views submenu that this menu bar does not have"},
};

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> Sources(const char* extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(LORRIMOND_SOURCES)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

// The commands headers' definitions: name to the text of its value.
std::map<std::string, std::string> Definitions() {
  static const std::regex definition(
      R"(constexpr\s+(?:CommandT|int)\s+(cmd_\w+)\s*=\s*([^;]+);)");
  std::map<std::string, std::string> definitions;
  for (const fs::path& header : Sources(".h")) {
    const std::string text = Read(header);
    for (std::sregex_iterator at(text.begin(), text.end(), definition), end; at != end; ++at) {
      definitions[(*at)[1]] = (*at)[2];
    }
  }
  return definitions;
}

// The number a command's text stands for: a number, a four-character code,
// another command, or another command plus a number. Nothing for other forms.
std::optional<CommandT> Value(std::string text, const std::map<std::string, std::string>& definitions,
                              int depth = 0) {
  static const std::regex number(R"(\s*(-?\d+)\s*)");
  static const std::regex code(R"re(\s*(?:CommandT\()?MakeFourCharCode\("(.{4})"\)\)?\s*)re");
  static const std::regex name(R"(\s*(?:\w+::)*(cmd_\w+)\s*(?:\+\s*(\d+))?\s*)");
  std::smatch match;
  if (depth > 8) return std::nullopt;
  if (std::regex_match(text, match, number)) return CommandT(std::stol(match[1]));
  if (std::regex_match(text, match, code)) {
    const std::string c = match[1];
    return CommandT((std::uint32_t(std::uint8_t(c[0])) << 24) | (std::uint8_t(c[1]) << 16) |
                    (std::uint8_t(c[2]) << 8) | std::uint8_t(c[3]));
  }
  if (!std::regex_match(text, match, name)) return std::nullopt;
  const auto defined = definitions.find(match[1]);
  if (defined == definitions.end()) return std::nullopt;
  const std::optional<CommandT> base = Value(defined->second, definitions, depth + 1);
  if (!base) return std::nullopt;
  return *base + (match[2].matched ? CommandT(std::stol(match[2])) : 0);
}

// Each command named in the files that match: its text, as written.
std::set<std::string> Named(const std::regex& pattern, bool onlyHandlers) {
  std::set<std::string> names;
  for (const fs::path& source : Sources(".cpp")) {
    const std::string text = Read(source);
    if (onlyHandlers && text.find("ObeyCommand") == std::string::npos) continue;
    for (std::sregex_iterator at(text.begin(), text.end(), pattern), end; at != end; ++at) {
      names.insert(std::regex_replace(std::string((*at)[1]), std::regex(R"(^(\w+::)+|\s)"), ""));
    }
  }
  return names;
}

// The commands that the handlers obey: the cases of their switches, the rows
// of their tables and the commands they compare with.
std::set<std::string> HandledNames() {
  static const std::regex handled(
      R"((?:case\s+|\{\s*|command\s*==\s*)((?:\w+::)*cmd_\w+(?:\s*\+\s*\d+)?)\s*[:,)&|])");
  return Named(handled, true);
}

// The commands that code sends itself (the buttons' and keys') and those of
// the items it adds to menus as the program runs.
std::set<std::string> SentByCodeNames() {
  static const std::regex sent(
      R"((?:ProcessCommand\(|ProcessMenuCommand\(|\b(?:Add|AddUTF|Insert)\([^;]*?)((?:\w+::)*cmd_\w+))");
  return Named(sent, false);
}

class CommandReachTest : public AppTest {
 protected:
  // The program started on a document, with a map and a note window open
  // so that the menus the windows add are made too.
  void StartWithWindows() {
    WritePreferences([](Prefs& prefs) {
      prefs.lorrimond5Wizard = false;
      prefs.dailyTip = false;
    });
    ASSERT_TRUE(app_->Start({CopyDocument("Designators.lrd", "Notes.lrd").string()}));
    ASSERT_EQ(Documents().size(), 1u);
    Hypertext* model = Documents()[0]->GetHypertext();
    Node* note = model->FirstNode();
    ASSERT_NE(ViewMaker::OpenView(ViewFactory::kMap, model->Root()), nullptr);
    ASSERT_NE(ViewMaker::OpenView(ViewFactory::kText, note), nullptr);
    ASSERT_NE(ViewMaker::OpenView(ViewFactory::kOutline, model->Root()), nullptr);
  }

  // The commands of every menu the program registered and of every menu in
  // the menu bar now.
  static std::set<CommandT> SentByMenus() {
    std::set<CommandT> commands;
    for (int id = 1; id <= std::numeric_limits<ResIDT>::max(); ++id) {
      if (const MenuResource* menu = MenuResource::Find(ResIDT(id))) {
        for (const MenuResource::Item& item : menu->items) commands.insert(item.command);
      }
    }
    if (const LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) {
      for (const LMenu* menu : bar->InstalledMenus()) {
        for (int item = 1; item <= menu->CountItems(); ++item) commands.insert(menu->CommandFromIndex(item));
      }
    }
    return commands;
  }
};

TEST_F(CommandReachTest, EveryCommandAHandlerObeysIsSentByAMenuItemAKeyOrAButton) {
  StartWithWindows();
  const std::map<std::string, std::string> definitions = Definitions();
  const std::set<std::string> handled = HandledNames();
  ASSERT_GT(handled.size(), 100u) << "the sources were not read: " << LORRIMOND_SOURCES;

  std::set<CommandT> sent = SentByMenus();
  for (const std::string& name : SentByCodeNames()) {
    if (const std::optional<CommandT> value = Value(name, definitions)) sent.insert(*value);
  }
  std::map<CommandT, std::string> excluded;
  for (const Exclusion& exclusion : kExclusions) {
    const std::optional<CommandT> value = Value(exclusion.command, definitions);
    ASSERT_TRUE(value.has_value()) << exclusion.command;
    excluded[*value] = exclusion.command;
  }

  std::vector<std::string> unreached;
  std::vector<std::string> unread;
  std::set<CommandT> handledValues;
  for (const std::string& name : handled) {
    const std::optional<CommandT> value = Value(name, definitions);
    if (!value) {
      unread.push_back(name);
      continue;
    }
    if (*value <= 0) continue;
    handledValues.insert(*value);
    if (sent.count(*value) == 0 && excluded.count(*value) == 0) {
      unreached.push_back(name + " (" + std::to_string(*value) + ")");
    }
  }
  EXPECT_EQ(unreached, std::vector<std::string>{}) << "handled, but nothing a person uses sends them";
  EXPECT_EQ(unread, std::vector<std::string>{}) << "commands whose number the test cannot read";
  // An exclusion that something sends, or that nothing handles, is stale.
  for (const auto& [value, name] : excluded) {
    EXPECT_EQ(sent.count(value), 0u) << name << " is sent: take it off the exclusions";
    EXPECT_EQ(handledValues.count(value), 1u) << name << " is handled nowhere: take it off the exclusions";
  }
}

}  // namespace
