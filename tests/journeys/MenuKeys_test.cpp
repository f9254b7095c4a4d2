// The menus' keys as a person presses them: every key of the menu bar reaches
// its command in the map, the outline and the note window where its item is
// enabled; Ctrl+Up moves a note up in the map and in the outline; Ctrl+F opens
// the Find window, which finds a note as its name is typed.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <set>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "palettes/toolbar/CTextFind.h"
#include "framework/commanders/LAttachment.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/OutlineCommands.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"

namespace {

// Hears the commands that reach its commander and keeps them from being
// carried out; the framework's own messages go on.
class CommandRecorder : public LAttachment {
 public:
  explicit CommandRecorder(std::vector<CommandT>& heard) : heard_(heard) {}

 protected:
  void ExecuteSelf(MessageT message, void*) override {
    const bool framework = message == msg_CommandStatus || message == msg_KeyPress ||
                           message == msg_PostAction || message == msg_DrawOrPrint || message == msg_Click;
    SetExecuteHost(framework);
    if (!framework) heard_.push_back(message);
  }

 private:
  std::vector<CommandT>& heard_;
};

// Recorders on the target and every commander above it, for one key.
class Recording {
 public:
  Recording() {
    for (LCommander* commander = LCommander::GetTarget(); commander != nullptr;
         commander = commander->GetSuperCommander()) {
      auto* recorder = new CommandRecorder(heard_);
      commander->AddAttachment(recorder, nullptr, false);
      recorders_.push_back({commander, recorder});
    }
  }
  ~Recording() {
    for (auto& [commander, recorder] : recorders_) {
      commander->RemoveAttachment(recorder);
      delete recorder;
    }
  }
  const std::vector<CommandT>& Heard() const { return heard_; }

 private:
  std::vector<CommandT> heard_;
  std::vector<std::pair<LCommander*, CommandRecorder*>> recorders_;
};

bool Enabled(CommandT command) {
  LCommander* target = LCommander::GetTarget();
  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  if (target != nullptr) target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
  return enabled;
}

struct KeyedItem {
  CommandT command;
  QKeySequence keys;
  std::string text;
  bool typing;
};

// The items of the menu bar's menus (and their submenus) that carry a key.
std::vector<KeyedItem> KeyedItems() {
  std::vector<KeyedItem> items;
  const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  if (bar == nullptr) return items;
  for (const LMenu* menu : bar->InstalledMenus()) {
    for (int item = 1; item <= menu->CountItems(); ++item) {
      const QAction* action = menu->GetItemAction(item);
      if (action->shortcut().isEmpty()) continue;
      items.push_back({menu->CommandFromIndex(item), action->shortcut(), menu->GetItemText(item),
                       action->shortcutContext() == Qt::WidgetShortcut});
    }
  }
  return items;
}

// The Find window in front; null when the window in front is none.
CTextFind* FrontFind(const Person& person) {
  QWidget* front = person.FrontWindow();
  for (HypertextDoc* document : person.Documents()) {
    for (int i = 0; i < document->CountViews(); ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      if (window != nullptr && window->GetMacWindow() == front) return dynamic_cast<CTextFind*>(window->AsLWindow());
    }
  }
  return nullptr;
}

}  // namespace

class MenuKeysJourney : public Journey {};

// In each window, each enabled item's key is pressed where the keyboard goes;
// the command must arrive, and nothing of it is carried out.
TEST_F(MenuKeysJourney, EveryKeyOfTheMenusReachesItsCommandInTheWindowsWhereItApplies) {
  const std::filesystem::path file = person.Files() / "Keys.lrd";
  MapPane* map = StartOnTheMapOfACopy(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* a = model.FindNodeNamed("A");
  ASSERT_NE(a, nullptr);

  std::set<CommandT> tried;
  const auto pressEachKey = [&](const std::string& window) {
    SCOPED_TRACE(window);
    for (const KeyedItem& item : KeyedItems()) {
      // The panes' own keys (Tab, Shift+Tab) reach their commands through the
      // pane that has the keyboard; the items only show them.
      if (item.typing || !Enabled(item.command)) continue;
      tried.insert(item.command);
      Recording recording;
      const QKeyCombination key = item.keys[0];
      person.Press(key.key(), key.keyboardModifiers());
      const std::vector<CommandT>& heard = recording.Heard();
      EXPECT_NE(std::find(heard.begin(), heard.end(), item.command), heard.end())
          << item.keys.toString().toStdString() << " (" << item.text << ", " << item.command
          << ") did not reach its command";
    }
  };

  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, a));
  ASSERT_EQ(model.Selection()->GetSelectedCell(), a);
  pressEachKey(person.FrontWindowTitle());

  ASSERT_TRUE(person.ChooseMenuItem("View", "Outline"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().rfind("Outline", 0) == 0; }))
      << person.FrontWindowTitle();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr);
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, a));
  pressEachKey(person.FrontWindowTitle());

  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontMapPane() == nullptr; })) << person.FrontWindowTitle();
  pressEachKey(person.FrontWindowTitle());

  // The keys the design gives and the desktop's own were among them.
  for (CommandT command : {cmd_MoveUp, cmd_MoveToBottom, cmd_Hoist, cmd_EditInPlace, cmd_ExpandHorizontal,
                           cmd_Rename, cmd_Find, cmd_Bold, cmd_Underline,
                           cmd_Italic, cmd_RemoveLineBreaks, cmd_Close, cmd_Quit, cmd_GetInfo}) {
    EXPECT_EQ(tried.count(command), 1u) << "no window enabled the keyed item of command " << command;
  }
}

TEST_F(MenuKeysJourney, CtrlUpMovesANoteUpInTheMapAndInTheOutline) {
  const std::filesystem::path file = person.Files() / "Order.lrd";
  MapPane* map = StartOnTheMapOfACopy(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* inbox = model.FindNodeNamed("Inbox");
  Node* a = model.FindNodeNamed("A");
  ASSERT_NE(inbox, nullptr);
  ASSERT_NE(a, nullptr);
  Node* alias = a->Brother();
  ASSERT_NE(alias, nullptr);
  ASSERT_EQ(model.Root()->Son(), inbox);

  // On the map: A goes above the Inbox.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, a));
  person.Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(model.Root()->Son(), a) << Outline(model.Root());
  EXPECT_EQ(a->Brother(), inbox) << Outline(model.Root());

  // In the outline of the document: the alias goes above the Inbox, then the
  // Inbox to the top.
  ASSERT_TRUE(person.ChooseMenuItem("View", "Outline"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().rfind("Outline", 0) == 0; }))
      << person.FrontWindowTitle();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr);
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, alias));
  person.Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(a->Brother(), alias) << Outline(model.Root());
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, inbox));
  person.Press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(model.Root()->Son(), inbox) << Outline(model.Root());
  const std::string moved = Outline(model.Root());

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), moved);
}

TEST_F(MenuKeysJourney, CtrlFOpensTheFindWindowWhichFindsANoteAsItsNameIsTyped) {
  const std::filesystem::path file = person.Files() / "Found.lrd";
  MapPane* map = StartOnTheMapOfACopy(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* deep = model.FindNodeNamed("A1a");
  ASSERT_NE(deep, nullptr);
  const std::string mapTitle = person.FrontWindowTitle();

  person.CommandKey('f');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != mapTitle; }))
      << "Ctrl+F opened no window";
  CTextFind* find = FrontFind(person);
  ASSERT_NE(find, nullptr) << person.FrontWindowTitle();
  auto* found = dynamic_cast<NodeList*>(find->FindPaneByID(CTextFind::kResultList));
  ASSERT_NE(found, nullptr);
  person.Type("A1a");
  EXPECT_TRUE(Person::WaitUntil([&] { return found->Has(deep); })) << "the Find window did not list A1a";

  // Ctrl+W closes the Find window; the document keeps its notes.
  person.CommandKey('w');
  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened->GetHypertext()->FindNodeNamed("A1a"), nullptr);
}
