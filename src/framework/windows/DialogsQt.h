// The dialogs of the desktop: QFileDialog for the choosers, the warning
// dialog (window 1001) for the warning, QMessageBox for the questions,
// QInputDialog for a one-line text, a QDialog of labelled line edits and
// combo boxes for a form, QColorDialog for the colour picker, and a
// modeless QFontDialog as the font panel, made when first shown: until then
// it only keeps the selection's style, for Qt's dialog costs a start dear.
#pragma once

#include <memory>
#include <optional>

#include "foundation/seams/Dialogs.h"

class QFontDialog;

class DialogsQt : public Dialogs {
 public:
  DialogsQt();
  ~DialogsQt() override;

  std::vector<std::filesystem::path> ChooseFiles(const std::string& message, bool several) override;
  std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start,
                                                    const std::string& message,
                                                    const std::string& button) override;
  std::optional<SaveChoice> ChooseSaveFile(const std::string& proposedName,
                                           const std::string& message,
                                           const FileType& type) override;

  void Warn(const std::string& text) override;
  Answer Ask(const Question& question) override;
  std::optional<std::string> AskForText(const std::string& prompt,
                                        const std::string& initial) override;
  FormAnswer AskForm(const Form& form) override;
  std::optional<std::size_t> ChooseItem(const std::string& prompt,
                                        const std::vector<std::string>& items) override;

  std::optional<RGB> PickColor(const std::string& prompt, const RGB& start) override;

  void ShowFontPanel(bool show) override;
  bool IsFontPanelVisible() const override;
  void SetFontPanelStyle(const FontStyle& style) override;
  void SetFontPanelListener(FontPanelListener* listener) override;

  // The font panel, made on first use; for tests of the panel's wiring.
  QFontDialog& FontPanel();

 private:
  // Shows the style in the panel without telling the listener.
  void ShowStyle(const FontStyle& style);

  std::unique_ptr<QFontDialog> fontPanel_;
  // The style set while the panel was hidden, shown when it shows.
  std::optional<FontStyle> hiddenStyle_;
  FontPanelListener* fontPanelListener_ = nullptr;
};
