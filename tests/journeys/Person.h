// A person at the program: starts it as main does, over a user of the test's
// own, and uses it only through the keyboard, the mouse and what the windows
// show. Dialogs are the program's own; what shows modally is answered in turn
// by the answers the journey lines up beforehand, and a dialog nothing answers
// (or that no answer lined up fits) is cancelled after a while and reported,
// so that a journey never hangs.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/IsolatedUser.h"

class HypertextDoc;
class LPane;
class MapPane;
class Node;
class QAction;
class QObject;
class QTimer;
class QWidget;
class TovraApp;

class Person {
 public:
  // What a modal window showed: its title and every text in it.
  struct Shown {
    std::string title;
    std::vector<std::string> texts;
    // A message, not a file dialog or the start screen.
    bool message = true;
    std::string Text() const;
  };
  // Acts on a modal window; false leaves it to the next answer.
  using Answer = std::function<bool(QWidget& modal)>;

  static constexpr std::chrono::milliseconds kPatience{4000};

  Person();
  ~Person();
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;

  // Starts the program with the files as the command line names them.
  bool Start(const std::vector<std::string>& files = {});
  // Quits the program (what is still open goes without being saved).
  void Stop();
  TovraApp& App() { return *app_; }
  IsolatedUser& User() { return user_; }
  // A folder of the person's own for files they make and choose.
  std::filesystem::path Files() const;

  // Answers lined up for what shows modally, in order.
  void WillAnswer(Answer answer);
  // Clicks the button of that title on the start screen.
  void WillClickOnStartScreen(const std::string& button);
  // Types the file's path into the file dialog and presses Return.
  void WillChooseFile(const std::filesystem::path& file);
  // Presses Return on a message, reading it.
  void WillAcknowledgeMessage();
  // Clicks the button of that title in a question.
  void WillClickButton(const std::string& button);
  // Every modal window shown so far, and whether each answer lined up was used.
  const std::vector<Shown>& ShownModally() const { return shown_; }
  bool AnsweredAll() const { return answers_.empty(); }
  // Drops the answers nothing asked for, so that they answer nothing later.
  void ForgetAnswers() { answers_.clear(); }
  // The texts of the messages shown, each as one text, not those of file
  // dialogs or the start screen.
  std::vector<std::string> Messages() const;

  // The program's documents, without the tips.
  std::vector<HypertextDoc*> Documents() const;
  // The only document; fails the test when there is not exactly one.
  HypertextDoc* OnlyDocument() const;
  // The window in front, where the keyboard goes.
  QWidget* FrontWindow() const;
  // Titles without the desktop's mark of unsaved changes.
  std::string FrontWindowTitle() const;
  // The title as the desktop shows it: "*" marks unsaved changes.
  std::string FrontWindowShownTitle() const;
  // A window's title without the desktop's mark of unsaved changes.
  static std::string TitleOf(const QWidget& window);
  // The visible windows' titles (tool windows and the tips left out).
  std::vector<std::string> WindowTitles() const;
  // The map pane of the window in front (a map or an outline); null when it has none.
  MapPane* FrontMapPane() const;
  // The visible window whose title passes the test, once one shows, brought
  // to the front as a click on it brings it; null (and a failure naming
  // `what`) when none shows.
  QWidget* WindowTitled(const std::function<bool(const std::string&)>& title, const std::string& what);
  QWidget* WindowNamed(const std::string& title);
  // The map pane of a window (a map or an outline); null when it has none.
  MapPane* MapPaneOf(const QWidget* window) const;
  // Brings the only document's window to the front and chooses View > Map in
  // it; the map pane of the document's map window once it shows, brought to
  // the front; null (and a failure) when none does.
  MapPane* SwitchToMap();

  // Lets the program run for a while, or until the condition holds (false
  // when it never did).
  static void Wait(std::chrono::milliseconds time);
  static bool WaitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds patience = kPatience);

  // The keyboard, to whatever has the focus in the window in front.
  void Type(const QString& text);
  // An input method, to whatever has the focus: each composition shown in
  // turn (a dead key's accent, the kana of a CJK method), then the text it
  // commits.
  void Compose(const std::vector<QString>& compositions, const QString& committed);
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A menu's command key (Ctrl and the letter, with Shift when asked).
  void CommandKey(char letter, bool shift = false);
  // Clicks the menu's title in the front window's menu bar, then its item; false
  // when either is missing or the item is disabled.
  bool ChooseMenuItem(const std::string& menu, const std::string& item);
  // Whether the front window's menu item is enabled, as its menu shows it.
  bool MenuItemEnabled(const std::string& menu, const std::string& item);

  // The mouse on a widget, at a point of the widget.
  static void Click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void DoubleClick(QWidget* widget, QPoint at);
  static void Drag(QWidget* widget, QPoint from, QPoint to);
  // Drags the addresses (a "text/uri-list": web pages, files, folders) in from
  // another program and drops them at the point of the widget.
  static void DropFromElsewhere(QWidget* widget, QPoint at, const std::vector<std::string>& addresses);
  // Clicks the button of that text somewhere in the window.
  static bool ClickButton(QWidget* window, const std::string& text);
  // Clicks the button of that text in whichever visible window has one.
  static bool ClickButtonAnywhere(const std::string& text);
  // Types the text into the field beside the label, replacing what it held.
  static bool FillField(QWidget& window, const std::string& label, const QString& text);
  // Clicks the tab of that title, first bringing it into view through the
  // tab bar's right arrow where the tabs do not fit.
  static bool ClickTab(QWidget& window, const QString& title);
  // Clicks a pop-up button of the window whose menu holds the item, then the item.
  static bool ChooseFromPopup(QWidget& window, const std::string& item);
  // Right-clicks the widget at the point and chooses the item of the context
  // menu that shows, through the submenus the path names before it; false
  // when no menu showed each step enabled.
  static bool ChooseFromContextMenu(QWidget* widget, QPoint at, const std::string& item);
  static bool ChooseFromContextMenu(QWidget* widget, QPoint at, const std::vector<std::string>& path);
  // Right-clicks the widget at the point and reads the context menu that
  // shows, opening each submenu: the paths ("Shape > oval") of the submenus'
  // items that are dimmed, and of every item that opens a submenu; the menu
  // is then closed. Null when no menu showed.
  static std::optional<std::vector<std::string>> SubmenuItemsDimmedInContextMenu(QWidget* widget, QPoint at);
  // The point of a pane's own coordinates on its widget.
  static QPoint OnWidget(const LPane& pane, int h, int v);
  // Where a note shows in a map pane, on the pane's widget; (-1, -1) when it does not.
  static QPoint NoteOnMap(const MapPane& pane, const Node* note);
  // Double-clicks the map at the point and types the new note's name in
  // place; the note of that name, or null.
  Node* MakeNoteOnMap(MapPane& map, QPoint at, const std::string& name);

  // Saves with Ctrl+S, naming the file when the save dialog asks for one.
  void Save(const std::filesystem::path& as = {});
  // Closes every document without saving, then opens the file as a person
  // opens a document from the file manager; answers the document, or null.
  HypertextDoc* Reopen(const std::filesystem::path& file);

 private:
  void Watch();
  // Where a key goes: the focus of the window in front, the window the person
  // worked in brought back to the front when none is.
  QWidget* KeyboardTarget();
  // A visible window of one of the documents; null when none is.
  QWidget* DocumentWindow() const;
  // Whether the window is one of the documents' (not the tips').
  bool IsDocumentWindow(const QWidget* shown) const;
  void Run(Answer answer, QWidget* modal);
  void CancelUnanswered(QWidget& modal);

  QObject* context_;
  IsolatedUser user_;
  std::unique_ptr<TovraApp> app_;
  std::deque<Answer> answers_;
  std::vector<Shown> shown_;
  QTimer* watcher_ = nullptr;
  QWidget* lastModal_ = nullptr;
  QPointer<QWidget> working_;
  std::chrono::steady_clock::time_point modalSince_;
};
