// Ending work through the X server's own keys: the program, started as the
// desktop starts it, quits with a document open and ends well, its
// preferences written; the tip of the day's window closed by Ctrl+W leaves
// the program running with the person's unsaved change. And the display going
// away under the program (an X server of its own, killed) ends it without a
// crash, its document's file as it was.
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/HypertextTips.h"
#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/LWindow.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "prefs/preferences/AbstractPrefs.h"

namespace {

// The program starts, shows its windows and quits well within this.
constexpr int kProgramPatience = 60000;

class XInputQuitAndClose : public XInputJourney {
 protected:
  std::filesystem::path Garden() { return WriteSmallDocument("Garden", {{"Beans"}, {"Carrots"}}); }

  // The tips' document, while it is open.
  HypertextTips* Tips() {
    for (HypertextDoc* document : person.App().Documents()) {
      if (auto* tips = dynamic_cast<HypertextTips*>(document)) return tips;
    }
    return nullptr;
  }

  // Runs xdotool (on the display named, else the journey's); false when it
  // fails. Its answer, without the line end, goes to `answer` where one is
  // asked for.
  static bool Xdotool(const QStringList& arguments, std::string* answer = nullptr, const QString& display = {}) {
    QProcess xdotool;
    if (!display.isEmpty()) {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("DISPLAY"), display);
      xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(kProgramPatience) || xdotool.exitCode() != 0) return false;
    if (answer != nullptr) *answer = xdotool.readAllStandardOutput().trimmed().toStdString();
    return true;
  }
};

}  // namespace

// The program in a process of its own, as the file manager starts it: only
// there does its exit status show what happens after its windows close, the
// font panel among them.
TEST_F(XInputQuitAndClose, QuittingWithADocumentOpenEndsWellAndWritesThePreferences) {
  const std::filesystem::path file = Garden();
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(LORRIMOND_PROGRAM), {QString::fromStdString(file.string())});
  ASSERT_TRUE(program.waitForStarted());
  std::string window;
  ASSERT_TRUE(Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                       "Garden"},
                      &window))
      << "the document's window did not show";
  window = window.substr(0, window.find('\n'));
  // A person looks at the window before reaching for the keys.
  Person::Wait(std::chrono::milliseconds(500));
  const std::filesystem::path preferences = person.User().UserPreferences() / AbstractPrefs::prefFileName;
  std::filesystem::remove(preferences);

  // A click on the window's menu bar, right of its titles, brings it to the front.
  const QStringList front = {"mousemove", "--window", QString::fromStdString(window), "400", "10", "click", "1"};
  ASSERT_TRUE(Xdotool(front));
  // The font panel, a window of the desktop's dialogs, is open as the program quits.
  XServer::Key("alt+e");
  XServer::Key("Up");
  XServer::Key("Return");
  ASSERT_TRUE(Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                       "^Fonts$"}))
      << "Edit > Show Fonts showed no font panel";
  // The desktop may place the panel over the window's menu bar: the window
  // is brought to the front through the desktop, as its task list does.
  ASSERT_TRUE(Xdotool({"windowactivate", "--sync", QString::fromStdString(window)}));
  // The keys go where the desktop has moved the focus, which a busy machine
  // does late.
  std::string active;
  ASSERT_TRUE(Person::WaitUntil([&] {
    return Xdotool({"getactivewindow"}, &active) && active == window;
  }, std::chrono::seconds(30)))
      << "the click left the document's window behind: " << [&] {
           std::string name;
           Xdotool({"getwindowname", QString::fromStdString(active)}, &name);
           return active + " \"" + name + "\" is active";
         }();
  XServer::Key("ctrl+q");
  ASSERT_TRUE(program.waitForFinished(kProgramPatience)) << "the program did not quit";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(std::filesystem::exists(preferences)) << "the preferences were not written";
}

TEST_F(XInputQuitAndClose, ClosingTheTipWindowByKeyKeepsTheProgramAndTheChange) {
  const std::filesystem::path file = Garden();
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  Node* beans = model.FindNodeNamed("Beans");
  ASSERT_NE(beans, nullptr);
  beans->SetName("Broad beans");
  document->SetModified(true);

  HypertextTips* tips = Tips();
  ASSERT_NE(tips, nullptr) << "no tip of the day showed";
  ASSERT_EQ(tips->CountViews(), 1);
  auto* tip = dynamic_cast<LWindow*>(tips->GetView(0));
  ASSERT_NE(tip, nullptr);
  QWidget* tipWindow = tip->GetMacWindow();
  XServer::Click(tipWindow, QPoint(tipWindow->width() / 2, tipWindow->height() / 2));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() == tipWindow; }))
      << "a click did not bring the tip to the front: " << person.FrontWindowTitle();
  XServer::Key("ctrl+w");

  EXPECT_TRUE(Person::WaitUntil([&] { return Tips() == nullptr; })) << "the tip stayed open";
  EXPECT_FALSE(person.App().IsQuitting());
  ASSERT_EQ(person.Documents().size(), 1u);
  EXPECT_TRUE(person.Documents().front()->IsModified());
  EXPECT_NE(model.FindNodeNamed("Broad beans"), nullptr);
  document->SetModified(false);
}

// A session that ends, a remote display that drops: the X server goes while
// the program shows a document. The program ends by itself, with no signal,
// and the document's folder holds the file as it was and nothing more.
TEST_F(XInputQuitAndClose, LosingTheDisplayEndsTheProgramWithoutACrashAndLeavesTheFileWhole) {
  const std::filesystem::path file = Garden();
  const std::string written = Contents(file);
  QProcess server;
  server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  if (!server.waitForStarted()) GTEST_SKIP() << "no Xvfb to start a display of the journey's own";
  ASSERT_TRUE(Person::WaitUntil([&] { return server.canReadLine(); }, std::chrono::milliseconds(kProgramPatience)))
      << "the X server named no display";
  const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(LORRIMOND_PROGRAM), {QString::fromStdString(file.string())});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_TRUE(Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                       "Garden"},
                      nullptr, display))
      << "the document's window did not show";
  Person::Wait(std::chrono::milliseconds(500));

  server.kill();
  server.waitForFinished(kProgramPatience);
  ASSERT_TRUE(program.waitForFinished(kProgramPatience)) << "the program went on without its display";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
  EXPECT_EQ(Contents(file), written);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{file.filename().string()});
}
