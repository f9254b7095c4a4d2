#include "framework/windows/DialogsQt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/inotify.h>
#include <unistd.h>

#include <functional>

#include "framework/FrameworkTest.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LStaticText.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/StandardWindows.h"
#include "foundation/seams/DialogQuestions.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;

namespace {

class FontLog : public Dialogs::FontPanelListener {
 public:
  std::vector<std::string> events;
  void FontPanelChose(const Dialogs::FontStyle& style) override {
    events.push_back("chose " + style.family + " " + std::to_string(style.size) + " face " +
                     std::to_string(style.face));
  }
  void FontPanelClosed() override { events.push_back("closed"); }
};

class DialogsQtTest : public FrameworkTest {
 protected:
  // Plays the user in the next modal message box: ticks its box when asked
  // and presses the button with that text.
  static void ThenPress(const QString& button, bool tickBox) {
    QTimer::singleShot(0, [button, tickBox] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      if (tickBox) box->checkBox()->setChecked(true);
      for (QAbstractButton* candidate : box->buttons()) {
        if (QString(candidate->text()).remove(QLatin1Char('&')) == button) candidate->click();
      }
    });
  }

  // Plays the user in the next modal form: records what it shows, types into
  // its line edits in order (an empty text list types nothing) and presses the
  // button with that text.
  static void ThenFill(const QStringList& texts, const QString& button, QStringList& shown) {
    QTimer::singleShot(0, [texts, button, &shown] {
      auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      for (const QLabel* label : form->findChildren<QLabel*>()) shown << label->text();
      const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
      for (const QLineEdit* edit : edits) {
        shown << edit->text() + (edit->hasSelectedText() ? " (selected)" : "");
      }
      for (qsizetype i = 0; i < texts.size() && i < edits.size(); ++i) edits[i]->setText(texts[i]);
      for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
        if (QString(candidate->text()).remove(QLatin1Char('&')) == button) candidate->click();
      }
    });
  }

  DialogsQt dialogs;
  FontLog fontLog;
};

TEST_F(DialogsQtTest, FontPanelIsModelessAndTellsItsListenerOfChoicesAndClosing) {
  dialogs.SetFontPanelListener(&fontLog);
  dialogs.SetFontPanelStyle({"DejaVu Sans", 1, 14, std::nullopt});
  EXPECT_FALSE(dialogs.IsFontPanelVisible());

  dialogs.ShowFontPanel(true);
  EXPECT_TRUE(dialogs.IsFontPanelVisible());
  EXPECT_FALSE(dialogs.FontPanel().isModal());
  QFont chosen("DejaVu Serif", 18);
  chosen.setItalic(true);
  dialogs.FontPanel().setCurrentFont(chosen);
  dialogs.FontPanel().close();

  EXPECT_FALSE(dialogs.IsFontPanelVisible());
  EXPECT_THAT(fontLog.events, ElementsAre("chose DejaVu Serif 18 face 2", "closed"));
}

// The selection's style reaches a hidden panel only when it shows, and
// quietly: Qt's font dialog is made on the first showing, never by a start
// or a click that selects a note.
TEST_F(DialogsQtTest, HiddenFontPanelShowsTheLastStyleSetWhenItShows) {
  const auto panels = [] {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      count += qobject_cast<const QFontDialog*>(widget) != nullptr;
    }
    return count;
  };
  const int before = panels();
  dialogs.SetFontPanelListener(&fontLog);
  dialogs.SetFontPanelStyle({"DejaVu Serif", 0, 12, std::nullopt});
  dialogs.SetFontPanelStyle({"DejaVu Sans Mono", 1, 16, std::nullopt});
  EXPECT_EQ(panels(), before) << "no panel is made to be hidden";

  dialogs.ShowFontPanel(true);
  QFont shown = dialogs.FontPanel().currentFont();
  EXPECT_EQ(shown.family().toStdString(), "DejaVu Sans Mono");
  EXPECT_TRUE(shown.bold());
  EXPECT_EQ(shown.pointSize(), 16);

  dialogs.SetFontPanelStyle({"DejaVu Serif", 2, 20, std::nullopt});
  shown = dialogs.FontPanel().currentFont();
  EXPECT_EQ(shown.family().toStdString(), "DejaVu Serif") << "a shown panel follows at once";
  EXPECT_TRUE(shown.italic());

  dialogs.ShowFontPanel(false);
  dialogs.SetFontPanelStyle({"DejaVu Sans", 0, 9, std::nullopt});
  EXPECT_EQ(dialogs.FontPanel().currentFont().family().toStdString(), "DejaVu Serif")
      << "hidden again, it waits";
  dialogs.ShowFontPanel(true);
  EXPECT_EQ(dialogs.FontPanel().currentFont().family().toStdString(), "DejaVu Sans");
  EXPECT_EQ(dialogs.FontPanel().currentFont().pointSize(), 9);
  dialogs.ShowFontPanel(false);
  EXPECT_THAT(fontLog.events, testing::IsEmpty()) << "showing the selection's style is no choice";
}

// The panel shows the face the text is drawn in, whatever the family calls
// its upright one ("Book"), so that a size chosen next keeps the face.
TEST_F(DialogsQtTest, FontPanelShowsTheFaceOfTheTextAndASizeChosenKeepsIt) {
  dialogs.SetFontPanelListener(&fontLog);
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
    for (const int face : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(family) + " face " + std::to_string(face));
      dialogs.SetFontPanelStyle({family, face, 12, std::nullopt});
      dialogs.ShowFontPanel(true);
      const QFont shown = dialogs.FontPanel().currentFont();
      EXPECT_EQ(shown.bold(), (face & 1) != 0);
      EXPECT_EQ(shown.italic(), (face & 2) != 0);

      fontLog.events.clear();
      QListView* sizes = nullptr;
      QModelIndexList fourteen;
      for (QListView* list : dialogs.FontPanel().findChildren<QListView*>()) {
        fourteen = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                        QStringLiteral("14"), 1, Qt::MatchExactly);
        if (!fourteen.isEmpty()) sizes = list;
        if (sizes != nullptr) break;
      }
      ASSERT_NE(sizes, nullptr) << "no list of sizes";
      sizes->scrollTo(fourteen.front());
      QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                        sizes->visualRect(fourteen.front()).center());
      EXPECT_THAT(fontLog.events,
                  ElementsAre("chose " + std::string(family) + " 14 face " + std::to_string(face)));
      dialogs.ShowFontPanel(false);
    }
  }
}

// A text in a generic family ("Sans Serif") shows in the panel as the family
// the desktop draws it with, whose faces the panel lists: Bold among them.
TEST_F(DialogsQtTest, FontPanelOffersTheFacesOfTheFamilyTheTextShowsIn) {
  dialogs.SetFontPanelStyle({"Sans Serif", 0, 12, std::nullopt});
  dialogs.ShowFontPanel(true);
  QStringList faces;
  for (const QListView* list : dialogs.FontPanel().findChildren<QListView*>()) {
    const QAbstractItemModel* model = list->model();
    if (!model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("Bold"), 1, Qt::MatchExactly).isEmpty()) {
      faces << QStringLiteral("Bold");
    }
  }
  dialogs.ShowFontPanel(false);
  EXPECT_EQ(dialogs.FontPanel().currentFont().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(faces, QStringList{QStringLiteral("Bold")});
}

TEST_F(DialogsQtTest, QuestionAnswersTheButtonPressedAndTheBox) {
  Dialogs::Question question;
  question.text = "Delete \u201CTasks\u201D?";
  question.okButton = "Delete";
  question.dontAskAgainBox = "Don't ask again";

  ThenPress("Delete", true);
  EXPECT_EQ(dialogs.Ask(question), (Dialogs::Answer{Dialogs::Button::kOK, true}));
  ThenPress("Cancel", false);
  EXPECT_EQ(dialogs.Ask(question), (Dialogs::Answer{Dialogs::Button::kCancel, false}));
  question.otherButton = "Don't Save";
  ThenPress("Don't Save", false);
  EXPECT_EQ(dialogs.Ask(question), (Dialogs::Answer{Dialogs::Button::kOther, false}));
}

// The save question shows the desktop's own Save, Don't Save and Cancel
// buttons, each keyed on a letter of its own: Alt and that letter answers as
// a click does.
TEST_F(DialogsQtTest, TheSaveQuestionsButtonsAreTheDesktopsOwnEachWithItsKey) {
  Dialogs::Question question;
  question.text = "Do you want to save the changes you made in the document \u201CTasks\u201D?";
  question.okButton = "Save";
  question.otherButton = "Don't Save";
  question.saveButtons = true;
  const struct Case {
    QMessageBox::StandardButton pressed;
    Dialogs::Button answer;
  } cases[] = {
      {QMessageBox::Save, Dialogs::Button::kOK},
      {QMessageBox::Discard, Dialogs::Button::kOther},
      {QMessageBox::Cancel, Dialogs::Button::kCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed);
    QStringList keys;
    bool unheard = false;
    QTimer::singleShot(0, [&keys, &unheard, pressed = c.pressed] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Should the key go unheard, the box closes unanswered.
      QTimer::singleShot(2000, box, [box, &unheard] {
        unheard = true;
        box->done(0);
      });
      ASSERT_EQ(box->buttons().size(), 3);
      for (const QAbstractButton* button : box->buttons()) {
        keys << QKeySequence::mnemonic(button->text()).toString();
      }
      QAbstractButton* button = box->button(pressed);
      ASSERT_NE(button, nullptr);
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      ASSERT_FALSE(key.isEmpty()) << button->text().toStdString();
      // A button's key is heard in the active window only, as on a desktop.
      box->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(box));
      QTest::keySequence(box, key);
    });
    EXPECT_EQ(dialogs.Ask(question).button, c.answer);
    EXPECT_FALSE(unheard);
    EXPECT_EQ(keys.size(), 3);
    EXPECT_FALSE(keys.contains(QString())) << keys.join(' ').toStdString();
    EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();
  }
}

TEST_F(DialogsQtTest, FormAnswersTheButtonPressedAndTheTextsAsLeft) {
  Dialogs::Form form;
  form.text = "Link from \u201CTasks\u201D to \u201CPlans\u201D";
  form.fields = {{"Type:", "agree"}, {"Guard:", "apple"}};
  form.otherButton = "Delete";

  QStringList shown;
  ThenFill({"disagree", "pear"}, "OK", shown);
  EXPECT_EQ(dialogs.AskForm(form),
            (Dialogs::FormAnswer{Dialogs::Button::kOK, {"disagree", "pear"}}));
  EXPECT_EQ(shown, (QStringList{QString::fromStdString(form.text),
                                "Type:", "Guard:", "agree (selected)", "apple (selected)"}));
  ThenFill({"x"}, "Delete", shown);
  EXPECT_EQ(dialogs.AskForm(form), (Dialogs::FormAnswer{Dialogs::Button::kOther, {"x", "apple"}}));
  ThenFill({}, "Cancel", shown);
  EXPECT_EQ(dialogs.AskForm(form).button, Dialogs::Button::kCancel);
}

// Plays the user in the next form of pop-ups: records each pop-up's choices,
// text and whether it takes typing, then leaves the texts given (a choice's
// text picks it; any other is typed) and presses OK.
void ThenChoose(const QStringList& texts, QStringList& shown) {
  QTimer::singleShot(0, [texts, &shown] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    const QList<QComboBox*> popups = form->findChildren<QComboBox*>();
    for (qsizetype i = 0; i < popups.size(); ++i) {
      QComboBox* popup = popups[i];
      QStringList choices;
      for (int item = 0; item < popup->count(); ++item) choices << popup->itemText(item);
      shown << choices.join('/') + " = " + popup->currentText() +
                   (popup->isEditable() ? " (editable)" : "");
      const int found = popup->findText(texts.value(i));
      if (found >= 0)
        popup->setCurrentIndex(found);
      else if (popup->isEditable())
        popup->setEditText(texts.value(i));
    }
    for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
      if (QString(candidate->text()).remove(QLatin1Char('&')) == "OK") candidate->click();
    }
  });
}

TEST_F(DialogsQtTest, FormPopUpsOfferTheirChoicesAndAnswerTheTextLeft) {
  Dialogs::Form form;
  form.fields = {{"Type:", "agree", {"agrees with", "cites"}, true},
                 {"Title:", "t"},
                 {"Style:", "curved", {"normal", "straight", "curved"}, false}};
  QStringList shown;
  ThenChoose({"cites", "normal"}, shown);
  EXPECT_EQ(dialogs.AskForm(form),
            (Dialogs::FormAnswer{Dialogs::Button::kOK, {"cites", "t", "normal"}}));
  EXPECT_EQ(shown, (QStringList{"agrees with/cites = agree (editable)",
                                "normal/straight/curved = curved"}));

  ThenChoose({"refutes", "dotted"}, shown);  // Typed; not a style: left as it was.
  EXPECT_EQ(dialogs.AskForm(form),
            (Dialogs::FormAnswer{Dialogs::Button::kOK, {"refutes", "t", "curved"}}));
}

// Plays the user in the next list dialog: records its rows and the selected
// one, then selects `row` and accepts by double click (or cancels for -1).
void ThenPick(int row, QStringList& shown) {
  QTimer::singleShot(0, [row, &shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
      shown << list->item(i)->text() + (i == list->currentRow() ? " (selected)" : "");
    }
    if (row < 0) {
      dynamic_cast<QDialog*>(dialog)->reject();
      return;
    }
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
  });
}

TEST_F(DialogsQtTest, ItemChooserStartsOnTheFirstRowAndAnswersThePick) {
  QStringList shown;
  ThenPick(1, shown);
  EXPECT_EQ(dialogs.ChooseItem("Follow which link?", {"a ->  X", "b ->  Y"}), 1u);
  EXPECT_EQ(shown, (QStringList{"a ->  X (selected)", "b ->  Y"}));
  ThenPick(-1, shown);
  EXPECT_EQ(dialogs.ChooseItem("Follow which link?", {"a ->  X"}), std::nullopt);
}

// Qt's folder dialog selects each folder a path names while the path is typed,
// and keeps the earlier ones selected when its name field is not focused (a
// window manager slow to give the focus): the folder is the one the name field
// shows, the parent typed on the way is not.
TEST_F(DialogsQtTest, FolderChosenIsTheOneTheNameFieldShows) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder / "site");
  const QString parent = QString::fromStdString(folder.Path().string());
  const QString site = QString::fromStdString((folder / "site").string());
  const struct Case {
    const char* how;
    QString field;
    QStringList selectedOnTheWay;
    std::filesystem::path chosen;
  } cases[] = {
      {"whole path, parent left selected", site, {parent, site}, folder / "site"},
      {"whole path with a closing slash", site + "/", {parent, site}, folder / "site"},
      {"name in the folder shown", QStringLiteral("site"), {parent, site}, folder / "site"},
      {"nothing typed: the folder shown", QString(), {}, folder.Path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QTimer::singleShot(0, [&c] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
      ASSERT_NE(field, nullptr);
      ASSERT_NE(view, nullptr);
      auto* files = qobject_cast<QFileSystemModel*>(view->model());
      ASSERT_NE(files, nullptr);
      for (const QString& path : c.selectedOnTheWay) {
        view->selectionModel()->select(files->index(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
      field->setText(c.field);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.ChooseFolder(folder.Path(), "Choose export folder", "Export"), c.chosen);
  }
}

TEST_F(DialogsQtTest, WarningIsTheWarningDialogAndWaitsForItsButton) {
  std::string shown;
  QTimer::singleShot(0, [&shown] {
    LWindow* dialog = LWindow::FetchWindowObject(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dynamic_cast<LStaticText*>(dialog->FindPaneByID(kWarningTextPane))->GetText();
    dynamic_cast<LControl*>(dialog->FindPaneByID(kWarningOKButton))->SimulateHotSpotClick();
  });
  dialogs.Warn("Unable to save: you may be out of memory or disk space.");
  EXPECT_EQ(shown, "Unable to save: you may be out of memory or disk space.");
}

// Every question about a name someone else chose shows the name as typed: a
// tag in it is text, never markup whose picture Qt would read from the file
// it names (a pipe there would hang the program) or that would hide the words
// of the question.
TEST_F(DialogsQtTest, EveryQuestionShowsANameAsTypedAndOpensNoFileItNames) {
  TemporaryFolder folder;
  const std::filesystem::path picture = folder.Write("picture.png", "not a picture");
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, picture.c_str(), IN_OPEN | IN_ACCESS), 0);
  const std::string name = "<img src=\"" + picture.string() + "\"><b>x</b>";
  ScopedInstall<DialogsQt, Dialogs> shown;
  DialogQuestions questions;
  const struct Case {
    const char* question;
    std::function<void()> ask;
  } cases[] = {
      {"delete", [&] { questions.AskToDelete(name, 1); }},
      {"duplicate name", [&] { questions.AskAboutDuplicateName(name); }},
      {"run", [&] { questions.AskToRun(name, "echo hello" + name); }},
      {"run pasted notes", [&] { questions.AskToRunPasted(name, "echo hello" + name); }},
      {"use a path", [&] { questions.AskToUsePath(name, "export folder", "/tmp/" + name); }},
      {"save changes", [&] { questions.AskSaveChanges(name, "Lorrimond", false); }},
      {"revert", [&] { questions.AskToRevert(name); }},
      {"edit a link", [&] {
         Questions::LinkTexts texts;
         questions.EditLink(texts, name, "Plans", true);
       }},
      {"rename", [&] {
         Dialogs::Current().AskForText(name, name);
       }},
      {"choose", [&] { Dialogs::Current().ChooseItem(name, {name}); }},
      {"warn", [&] { Dialogs::Current().Warn(name + " could not be opened."); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    QStringList plain;
    QStringList marked;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      QTest::qWait(50);
      for (const QLabel* label : modal->findChildren<QLabel*>()) {
        if (!label->text().contains(QString::fromStdString(name))) continue;
        (label->textFormat() == Qt::PlainText ? plain : marked) << label->text();
      }
      QPushButton* close = nullptr;
      for (const char* text : {"OK", "Don't Allow", "Cancel"}) {
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
          if (QString(button->text()).remove(QLatin1Char('&')) == QLatin1String(text)) close = button;
        }
      }
      ASSERT_NE(close, nullptr);
      close->click();
    });
    c.ask();
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_EQ(marked, QStringList());
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the picture was opened";
  }
  close(watch);
}

}  // namespace
