// Dialogs for tests: the answers a test expects to be asked for are queued in
// advance, and every dialog is recorded with its text. A dialog nobody queued
// an answer for (or one of another kind) is a Failure 'asrt' naming it. The
// font panel keeps its state, and the test plays the user's part in it.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "foundation/seams/Dialogs.h"
#include "foundation/core/Failure.h"

class ScriptedDialogs : public Dialogs {
 public:
  // One dialog as it was shown: its kind ("ChooseFiles", "ChooseFolder",
  // "ChooseSaveFile", "Warn", "Ask", "AskForText", "AskForm", "ChooseItem", "PickColor") and
  // its text (message, warning, question, prompt or form text).
  struct Shown {
    std::string kind;
    std::string text;
    bool operator==(const Shown&) const = default;
  };

  void AnswerChooseFiles(std::vector<std::filesystem::path> files) {
    answers_.push_back(FilesAnswer{std::move(files)});
  }
  void AnswerChooseFolder(std::optional<std::filesystem::path> folder) {
    answers_.push_back(FolderAnswer{std::move(folder)});
  }
  void AnswerChooseSaveFile(std::optional<SaveChoice> choice) {
    answers_.push_back(SaveAnswer{std::move(choice)});
  }
  void AnswerAsk(Answer answer) { answers_.push_back(answer); }
  void AnswerText(std::optional<std::string> text) {
    answers_.push_back(TextAnswer{std::move(text)});
  }
  void AnswerColor(std::optional<RGB> colour) { answers_.push_back(ColorAnswer{colour}); }
  void AnswerForm(FormAnswer answer) { answers_.push_back(std::move(answer)); }
  // The row chosen in a list, or nothing for Cancel; the rows shown are kept.
  void AnswerChooseItem(std::optional<std::size_t> row) { answers_.push_back(ItemAnswer{row}); }
  const std::vector<std::vector<std::string>>& ShownLists() const { return lists_; }

  const std::vector<Shown>& ShownDialogs() const { return shown_; }
  // The texts of the warnings, in order.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> warnings;
    for (const Shown& dialog : shown_) {
      if (dialog.kind == "Warn") warnings.push_back(dialog.text);
    }
    return warnings;
  }
  const std::vector<Question>& AskedQuestions() const { return questions_; }
  const std::vector<Form>& ShownForms() const { return forms_; }
  // The colours the colour pickers started from, in order.
  const std::vector<RGB>& ColorStarts() const { return colorStarts_; }
  // True when every queued answer was used.
  bool AllAnswered() const { return answers_.empty(); }

  // The font panel, played by the test.
  const std::optional<FontStyle>& FontPanelStyle() const { return fontPanelStyle_; }
  void UserChoosesFont(const FontStyle& style) {
    fontPanelStyle_ = style;
    if (fontPanelListener_ != nullptr) fontPanelListener_->FontPanelChose(style);
  }
  void UserClosesFontPanel() {
    fontPanelVisible_ = false;
    if (fontPanelListener_ != nullptr) fontPanelListener_->FontPanelClosed();
  }

  std::vector<std::filesystem::path> ChooseFiles(const std::string& message, bool) override {
    return Next<FilesAnswer>("ChooseFiles", message).files;
  }
  std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path&,
                                                    const std::string& message,
                                                    const std::string&) override {
    return Next<FolderAnswer>("ChooseFolder", message).folder;
  }
  std::optional<SaveChoice> ChooseSaveFile(const std::string&,
                                           const std::string& message,
                                           const FileType&) override {
    return Next<SaveAnswer>("ChooseSaveFile", message).choice;
  }
  void Warn(const std::string& text) override { shown_.push_back({"Warn", text}); }
  Answer Ask(const Question& question) override {
    questions_.push_back(question);
    return Next<Answer>("Ask", question.text);
  }
  std::optional<std::string> AskForText(const std::string& prompt, const std::string&) override {
    return Next<TextAnswer>("AskForText", prompt).text;
  }
  FormAnswer AskForm(const Form& form) override {
    forms_.push_back(form);
    return Next<FormAnswer>("AskForm", form.text);
  }
  std::optional<std::size_t> ChooseItem(const std::string& prompt,
                                        const std::vector<std::string>& items) override {
    lists_.push_back(items);
    return Next<ItemAnswer>("ChooseItem", prompt).row;
  }
  std::optional<RGB> PickColor(const std::string& prompt, const RGB& start) override {
    colorStarts_.push_back(start);
    return Next<ColorAnswer>("PickColor", prompt).colour;
  }
  void ShowFontPanel(bool show) override { fontPanelVisible_ = show; }
  bool IsFontPanelVisible() const override { return fontPanelVisible_; }
  void SetFontPanelStyle(const FontStyle& style) override { fontPanelStyle_ = style; }
  void SetFontPanelListener(FontPanelListener* listener) override { fontPanelListener_ = listener; }

 private:
  struct FilesAnswer {
    std::vector<std::filesystem::path> files;
  };
  struct FolderAnswer {
    std::optional<std::filesystem::path> folder;
  };
  struct SaveAnswer {
    std::optional<SaveChoice> choice;
  };
  struct TextAnswer {
    std::optional<std::string> text;
  };
  struct ColorAnswer {
    std::optional<RGB> colour;
  };
  struct ItemAnswer {
    std::optional<std::size_t> row;
  };
  using Scripted = std::variant<FilesAnswer, FolderAnswer, SaveAnswer, Answer, TextAnswer,
                                ColorAnswer, FormAnswer, ItemAnswer>;

  template <typename T>
  T Next(const std::string& kind, const std::string& text) {
    shown_.push_back({kind, text});
    if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
      throw Failure::Code(kAssertionFailed, "unexpected dialog " + kind + ": " + text);
    }
    T answer = std::get<T>(std::move(answers_.front()));
    answers_.pop_front();
    return answer;
  }

  std::deque<Scripted> answers_;
  std::vector<Shown> shown_;
  std::vector<Question> questions_;
  std::vector<Form> forms_;
  std::vector<RGB> colorStarts_;
  std::vector<std::vector<std::string>> lists_;
  std::optional<FontStyle> fontPanelStyle_;
  bool fontPanelVisible_ = false;
  FontPanelListener* fontPanelListener_ = nullptr;
};
