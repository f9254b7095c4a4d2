// The panel kinds of an assistant: each fills the window's panel area from
// the current panel's parameters, reads the user's answer back into the
// panel's result variable, and answers the assistant's questions about it.
// Panel objects hold no state: the assistant makes one for the current
// panel's kind whenever it needs it and lets it go at once. An element name
// that is no kind makes a plain panel, which shows nothing and never finishes.
#pragma once

#include <memory>
#include <string>

class WizView;
class Wizard;

class WizardPanel {
 public:
  static std::unique_ptr<WizardPanel> Create(const std::string& kind, Wizard* wizard, WizView* view);

  WizardPanel(Wizard* wizard, WizView* view) : wizard_(wizard), view_(view) {}
  virtual ~WizardPanel() = default;

  virtual bool Show() { return false; }
  virtual bool Splash(const std::string&) { return false; }
  virtual void EnableNextButton(long paneID, bool enable);
  virtual void ListenTo(long) {}
  virtual void URLButton(long paneID);
  virtual bool Finish() { return false; }

  std::string GetParameter(const std::string& name) const;
  // The answer shown: the result variable's value, else the default.
  std::string GetResult() const;
  // The picture file named, from the script's folder; an empty name clears.
  void ShowPicture(const std::string& name);
  void ClearPicture();
  std::string GetVariable(const std::string& name) const;
  void SetVariable(const std::string& name, const std::string& value);

 protected:
  // Title, body text (or prompt) and detail.
  void FillTexts(const std::string& text);

  Wizard* wizard_;
  WizView* view_;
};

class TextWizardPanel : public WizardPanel {
 public:
  using WizardPanel::WizardPanel;
  bool Show() override;
  bool Splash(const std::string& title) override;
  bool Finish() override;
};

class StringWizardPanel : public WizardPanel {
 public:
  using WizardPanel::WizardPanel;
  bool Show() override;
  bool Finish() override;
};

class FileWizardPanel : public WizardPanel {
 public:
  using WizardPanel::WizardPanel;
  bool Show() override;
  // Next is enabled exactly when the answer names something that exists.
  void EnableNextButton(long paneID, bool enable) override;
  bool Finish() override;
};

class ChoiceWizardPanel : public WizardPanel {
 public:
  static constexpr int kChoices = 6;

  using WizardPanel::WizardPanel;
  bool Show() override;
  // A choice switched on switches the others off and shows its picture.
  void ListenTo(long paneID) override;
  bool Finish() override;

  // Entry i (0 ... 5; entry 0 outside).
  static std::string ChoiceName(int i);
  static std::string PictureName(int i);
  static long ChoicePane(int i);
  static int size() { return kChoices; }
};
