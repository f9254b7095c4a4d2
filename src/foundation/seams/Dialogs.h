// The dialogs the program shows through the desktop: file choosers, the
// warning and question alerts, a one-line text question, the colour picker
// and the modeless font panel. Code of every layer asks through the installed
// Dialogs; the framework installs the Qt dialogs at start-up and tests install
// a scripted fake, so nothing here shows a window by itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Dialogs {
 public:
  // A colour of three 16-bit channels.
  struct RGB {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    bool operator==(const RGB&) const = default;
  };

  // A font as the font panel shows and chooses it; face bits 1 bold, 2 italic,
  // 4 underline.
  struct FontStyle {
    std::string family;
    int face = 0;
    int size = 12;
    std::optional<RGB> colour;
    bool operator==(const FontStyle&) const = default;
  };

  // Hears what the user does in the font panel.
  class FontPanelListener {
   public:
    virtual ~FontPanelListener() = default;
    virtual void FontPanelChose(const FontStyle& style) = 0;
    virtual void FontPanelClosed() = 0;
  };

  // A question with up to three buttons and an optional "don't ask again"
  // box. Empty texts leave a button (or the box) out; the OK button is always
  // there and is the default.
  struct Question {
    std::string text;
    std::string okButton = "OK";
    std::string cancelButton = "Cancel";
    std::string otherButton;
    std::string dontAskAgainBox;
    // The desktop's own Save, Don't Save and Cancel buttons, in its order and
    // with its keys, stand for OK, the other button and Cancel.
    bool saveButtons = false;
  };
  enum class Button { kOK, kCancel, kOther };
  struct Answer {
    Button button = Button::kCancel;
    bool dontAskAgain = false;
    bool operator==(const Answer&) const = default;
  };

  // A form of one-line texts under a message, each with its label, with OK,
  // Cancel and an optional other button. The first text has the focus. A
  // field with choices is a pop-up menu of them showing its text; an editable
  // one also takes any text typed into it.
  struct Field {
    Field() = default;
    Field(std::string label, std::string text, std::vector<std::string> choices = {},
          bool editable = true)
        : label(std::move(label)),
          text(std::move(text)),
          choices(std::move(choices)),
          editable(editable) {}

    std::string label;
    std::string text;
    std::vector<std::string> choices;
    bool editable = true;
    bool operator==(const Field&) const = default;
  };
  struct Form {
    std::string text;
    std::vector<Field> fields;
    std::string okButton = "OK";
    std::string cancelButton = "Cancel";
    std::string otherButton;
  };
  // The button pressed and the texts as the user left them, one per field.
  struct FormAnswer {
    Button button = Button::kCancel;
    std::vector<std::string> texts;
    bool operator==(const FormAnswer&) const = default;
  };

  // The kind of file a save dialog writes: its name, which the dialog offers
  // as its filter, and its extension (".lrd"), given to a typed name that has
  // none. Empty: any file, named as typed.
  struct FileType {
    std::string name;
    std::string extension;
  };

  // Where to save: the file, and whether it exists and the user agreed to
  // replace it.
  struct SaveChoice {
    std::filesystem::path file;
    bool replacing = false;
    bool operator==(const SaveChoice&) const = default;
  };

  virtual ~Dialogs() = default;

  // Choosers; each answers nothing (empty) when the user cancels.
  virtual std::vector<std::filesystem::path> ChooseFiles(const std::string& message,
                                                         bool several) = 0;
  // Opens at `start` when it exists; a non-empty button text names the
  // choose button.
  virtual std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start,
                                                            const std::string& message,
                                                            const std::string& button) = 0;
  virtual std::optional<SaveChoice> ChooseSaveFile(const std::string& proposedName,
                                                   const std::string& message,
                                                   const FileType& type) = 0;

  // The modal warning with one OK button.
  virtual void Warn(const std::string& text) = 0;
  virtual Answer Ask(const Question& question) = 0;
  // A one-line text, starting with `initial`; nothing when cancelled.
  virtual std::optional<std::string> AskForText(const std::string& prompt,
                                                const std::string& initial) = 0;
  virtual FormAnswer AskForm(const Form& form) = 0;
  // A list to choose one item from, the first selected; OK or a double click
  // chooses, Cancel gives nothing.
  virtual std::optional<std::size_t> ChooseItem(const std::string& prompt,
                                                const std::vector<std::string>& items) = 0;

  // The modal colour picker; nothing when cancelled.
  virtual std::optional<RGB> PickColor(const std::string& prompt, const RGB& start) = 0;

  // The font panel stays open beside the windows; its choices and its closing
  // go to the listener.
  virtual void ShowFontPanel(bool show) = 0;
  virtual bool IsFontPanelVisible() const = 0;
  virtual void SetFontPanelStyle(const FontStyle& style) = 0;
  virtual void SetFontPanelListener(FontPanelListener* listener) = 0;

  // Installs the dialogs used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<Dialogs> Install(std::unique_ptr<Dialogs> dialogs);
  // The installed dialogs; null when there are none.
  static Dialogs* Installed();
  // The installed dialogs; Failure 'nilP' when there are none.
  static Dialogs& Current();
};
