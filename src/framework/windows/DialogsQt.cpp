#include "framework/windows/DialogsQt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/commanders/EntryPoint.h"
#include "framework/windows/StandardWindows.h"
#include "platform/PlainTextQt.h"

namespace {

// A button whose desktop text has no key (Alt and a letter) takes the text
// given, keyed on its first letter that no other button of the row uses.
void GiveMnemonics(const std::vector<std::pair<QAbstractButton*, std::string>>& buttons) {
  QString used;
  for (const auto& [button, text] : buttons) {
    const QString shown = button->text();
    const qsizetype at = shown.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (at >= 0) used += shown.at(at + 1).toLower();
  }
  for (const auto& [button, text] : buttons) {
    if (QRegularExpression(QStringLiteral("&[^&]")).match(button->text()).hasMatch()) continue;
    QString keyed = QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < keyed.size(); ++i) {
      const QChar letter = keyed.at(i);
      if (!letter.isLetter() || used.contains(letter.toLower())) continue;
      used += letter.toLower();
      keyed.insert(i, QLatin1Char('&'));
      break;
    }
    button->setText(keyed);
  }
}

const QString kTitle = QStringLiteral("Lorrimond");

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

std::filesystem::path Path(const QString& file) {
  return std::filesystem::path(file.toStdString());
}

// The folder a folder dialog was left on. Qt's dialog selects each folder a
// path names as the path is typed, and drops the earlier ones only while its
// name field has the focus: behind a window manager slow to give it, the
// parent typed on the way stays selected beside the folder, often first. The
// folder the name field shows is the one meant; what Qt answers stands when
// the field names none of its answers.
QString ChosenFolder(const QFileDialog& dialog) {
  const QStringList selected = dialog.selectedFiles();
  const auto* field = dialog.findChild<const QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString typed = field != nullptr ? field->text() : QString();
  if (!typed.isEmpty()) {
    const QString named = QDir::cleanPath(dialog.directory().absoluteFilePath(typed));
    for (const QString& file : selected) {
      if (QDir::cleanPath(file) == named) return file;
    }
  }
  return selected.front();
}

QFont FontOf(const Dialogs::FontStyle& style) {
  QFont font(Text(style.family), style.size);
  font.setBold((style.face & 1) != 0);
  font.setItalic((style.face & 2) != 0);
  font.setUnderline((style.face & 4) != 0);
  return font;
}

Dialogs::FontStyle StyleOf(const QFont& font) {
  Dialogs::FontStyle style;
  style.family = font.family().toStdString();
  style.size = font.pointSize();
  style.face = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0);
  return style;
}

// The widget of a form's field, its text selected: a line edit, or a combo box
// of the field's choices; `text` reads what the user leaves in it.
QWidget* FieldWidget(const Dialogs::Field& field, std::function<QString()>& text) {
  if (field.choices.empty()) {
    auto* edit = new QLineEdit(Text(field.text));
    edit->selectAll();
    text = [edit] { return edit->text(); };
    return edit;
  }
  auto* popup = new QComboBox;
  for (const std::string& choice : field.choices) popup->addItem(Text(choice));
  popup->setEditable(field.editable);
  popup->setCurrentIndex(popup->findText(Text(field.text)));
  if (field.editable) {
    popup->setEditText(Text(field.text));
    popup->lineEdit()->selectAll();
  }
  text = [popup] { return popup->currentText(); };
  return popup;
}

}  // namespace

DialogsQt::DialogsQt() = default;

DialogsQt::~DialogsQt() = default;

std::vector<std::filesystem::path> DialogsQt::ChooseFiles(const std::string& message,
                                                          bool several) {
  QFileDialog dialog(nullptr, message.empty() ? QStringLiteral("Open") : Text(message));
  dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  std::vector<std::filesystem::path> files;
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(Path(file));
  return files;
}

std::optional<std::filesystem::path> DialogsQt::ChooseFolder(const std::filesystem::path& start,
                                                             const std::string& message,
                                                             const std::string& button) {
  std::error_code error;
  const bool startExists = std::filesystem::is_directory(start, error);
  QFileDialog dialog(nullptr, message.empty() ? QStringLiteral("Choose a Folder") : Text(message),
                     startExists ? QString::fromStdString(start.string()) : QString());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!button.empty()) dialog.setLabelText(QFileDialog::Accept, Text(button));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Path(ChosenFolder(dialog));
}

std::optional<Dialogs::SaveChoice> DialogsQt::ChooseSaveFile(const std::string& proposedName,
                                                             const std::string& message,
                                                             const FileType& type) {
  QFileDialog dialog(nullptr, message.empty() ? QStringLiteral("Save") : Text(message));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (!type.extension.empty()) {
    const QString extension = Text(type.extension);
    dialog.setNameFilters({Text(type.name) + QStringLiteral(" (*") + extension + QStringLiteral(")"),
                           QStringLiteral("All Files (*)")});
    // A name typed without an extension gets the type's.
    dialog.setDefaultSuffix(extension.mid(extension.startsWith(QLatin1Char('.')) ? 1 : 0));
  }
  dialog.selectFile(Text(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  SaveChoice choice;
  choice.file = Path(dialog.selectedFiles().front());
  std::error_code error;
  // The dialog has asked before it let an existing file be chosen.
  choice.replacing = std::filesystem::exists(choice.file, error);
  return choice;
}

void DialogsQt::Warn(const std::string& text) {
  RunWarningDialog(text);
}

namespace {

struct AskButtons {
  QAbstractButton* ok = nullptr;
  QAbstractButton* cancel = nullptr;
  QAbstractButton* other = nullptr;
};

// The desktop's own Save, Don't Save and Cancel, in its order.
AskButtons AddSaveButtons(QMessageBox& box, const Dialogs::Question& question) {
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  const AskButtons buttons{box.button(QMessageBox::Save), box.button(QMessageBox::Cancel),
                           box.button(QMessageBox::Discard)};
  GiveMnemonics({{buttons.ok, question.okButton},
                 {buttons.other, question.otherButton},
                 {buttons.cancel, question.cancelButton}});
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(buttons.cancel);
  return buttons;
}

AskButtons AddButtons(QMessageBox& box, const Dialogs::Question& question) {
  AskButtons buttons;
  QPushButton* ok = box.addButton(Text(question.okButton), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  buttons.ok = ok;
  if (!question.cancelButton.empty()) {
    buttons.cancel = box.addButton(Text(question.cancelButton), QMessageBox::RejectRole);
    box.setEscapeButton(buttons.cancel);
  }
  if (!question.otherButton.empty()) {
    buttons.other = box.addButton(Text(question.otherButton), QMessageBox::DestructiveRole);
  }
  return buttons;
}

}  // namespace

Dialogs::Answer DialogsQt::Ask(const Question& question) {
  QMessageBox box(QMessageBox::Question, kTitle, QString());
  PlainTextQt::SetText(box, Text(question.text));
  const AskButtons buttons = question.saveButtons ? AddSaveButtons(box, question) : AddButtons(box, question);
  if (!question.dontAskAgainBox.empty()) {
    box.setCheckBox(new QCheckBox(Text(question.dontAskAgainBox)));
  }
  box.exec();
  Answer answer;
  const QAbstractButton* clicked = box.clickedButton();
  answer.button = clicked == buttons.ok      ? Button::kOK
                  : clicked == buttons.other ? Button::kOther
                                             : Button::kCancel;
  answer.dontAskAgain = box.checkBox() != nullptr && box.checkBox()->isChecked();
  return answer;
}

std::optional<std::string> DialogsQt::AskForText(const std::string& prompt,
                                                 const std::string& initial) {
  QInputDialog dialog;
  dialog.setWindowTitle(kTitle);
  // The dialog makes its label with the first text; it is plain before the prompt.
  dialog.setLabelText(QString());
  PlainTextQt::MakeLabelsPlain(dialog);
  dialog.setLabelText(Text(prompt));
  dialog.setTextValue(Text(initial));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

Dialogs::FormAnswer DialogsQt::AskForm(const Form& form) {
  QDialog dialog;
  dialog.setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(&dialog);
  if (!form.text.empty()) layout->addWidget(PlainTextQt::NewLabel(Text(form.text)));
  auto* fields = new QFormLayout;
  std::vector<std::function<QString()>> texts;
  QWidget* first = nullptr;
  for (const Field& field : form.fields) {
    QWidget* widget = FieldWidget(field, texts.emplace_back());
    if (first == nullptr) first = widget;
    QLabel* label = PlainTextQt::NewLabel(Text(field.label));
    label->setBuddy(widget);
    fields->addRow(label, widget);
  }
  layout->addLayout(fields);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(Text(form.okButton), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  if (!form.cancelButton.empty()) {
    buttons->addButton(Text(form.cancelButton), QDialogButtonBox::RejectRole);
  }
  QPushButton* other =
      form.otherButton.empty()
          ? nullptr
          : buttons->addButton(Text(form.otherButton), QDialogButtonBox::DestructiveRole);
  layout->addWidget(buttons);
  FormAnswer answer;
  QObject::connect(
      buttons, &QDialogButtonBox::clicked, &dialog,
      [&answer, &dialog, ok, other](QAbstractButton* clicked) {
        answer.button = clicked == ok      ? Button::kOK
                        : clicked == other ? Button::kOther
                                           : Button::kCancel;
        dialog.done(answer.button == Button::kCancel ? QDialog::Rejected : QDialog::Accepted);
      });
  if (first != nullptr) first->setFocus();
  dialog.exec();
  for (const auto& text : texts) answer.texts.push_back(text().toStdString());
  return answer;
}

std::optional<std::size_t> DialogsQt::ChooseItem(const std::string& prompt,
                                                 const std::vector<std::string>& items) {
  QDialog dialog;
  dialog.setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(&dialog);
  if (!prompt.empty()) layout->addWidget(PlainTextQt::NewLabel(Text(prompt)));
  auto* list = new QListWidget;
  for (const std::string& item : items) list->addItem(Text(item));
  list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return static_cast<std::size_t>(list->currentRow());
}

std::optional<Dialogs::RGB> DialogsQt::PickColor(const std::string& prompt, const RGB& start) {
  const QColor initial = QColor::fromRgba64(start.red, start.green, start.blue);
  const QColor chosen = QColorDialog::getColor(initial, nullptr, Text(prompt));
  if (!chosen.isValid()) return std::nullopt;
  const QRgba64 channels = chosen.rgba64();
  return RGB{channels.red(), channels.green(), channels.blue()};
}

void DialogsQt::ShowFontPanel(bool show) {
  if (show) {
    if (hiddenStyle_.has_value()) ShowStyle(*std::exchange(hiddenStyle_, std::nullopt));
    FontPanel().show();
    FontPanel().raise();
  } else if (fontPanel_ != nullptr) {
    fontPanel_->hide();
  }
}

bool DialogsQt::IsFontPanelVisible() const {
  return fontPanel_ != nullptr && fontPanel_->isVisible();
}

// A hidden panel follows the selection only when it shows.
void DialogsQt::SetFontPanelStyle(const FontStyle& style) {
  if (IsFontPanelVisible()) {
    ShowStyle(style);
  } else {
    hiddenStyle_ = style;
  }
}

void DialogsQt::ShowStyle(const FontStyle& style) {
  // Showing the selection's font is not a choice of the user.
  const QSignalBlocker quiet(&FontPanel());
  // A generic family ("Sans Serif") has no faces of its own to list: the
  // panel shows the family the text is drawn in, with its bold and italic.
  // The face is named as the family names it ("Book"): Qt's panel, finding
  // no "Normal", would take the first face it lists, an oblique one, and
  // hand it back as the user's choice at the next change of size.
  QFont font = FontOf(style);
  const QFontInfo drawn(font);
  font.setFamily(drawn.family());
  font.setStyleName(drawn.styleName());
  FontPanel().setCurrentFont(font);
}

void DialogsQt::SetFontPanelListener(FontPanelListener* listener) {
  fontPanelListener_ = listener;
}

QFontDialog& DialogsQt::FontPanel() {
  if (fontPanel_ != nullptr) return *fontPanel_;
  fontPanel_ = std::make_unique<QFontDialog>();
  fontPanel_->setOption(QFontDialog::NoButtons);
  fontPanel_->setModal(false);
  fontPanel_->setWindowTitle(QStringLiteral("Fonts"));
  QObject::connect(fontPanel_.get(), &QFontDialog::currentFontChanged, [this](const QFont& font) {
    Guarded([&] {
      if (fontPanelListener_ != nullptr) fontPanelListener_->FontPanelChose(StyleOf(font));
    });
  });
  QObject::connect(fontPanel_.get(), &QDialog::finished, [this](int) {
    Guarded([&] {
      if (fontPanelListener_ != nullptr) fontPanelListener_->FontPanelClosed();
    });
  });
  return *fontPanel_;
}
