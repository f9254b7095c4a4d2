// An assistant leads the user through the panels an XML script describes
// (root `wizard`, a plain file or a package folder holding
// "Contents/MacOS/wizard.lwiz"): it owns its window, the parsed script, the
// current panel's parameters, the variables its panels and tasks share and at
// most one document its tasks opened. Next finishes the current panel and
// runs its finalize tasks before the next panel is entered (and its prepare
// tasks run); Back returns without finishing anything; Next on the last panel
// runs its finalize tasks and ends the assistant.
//
// A script outside the program's assistants folder asks once, before its
// first task that writes, copies, exports or opens something, whether it may;
// the answer is kept by the script's path. Every path a task takes is kept to
// the script's folder or to folders the user chose (AssistantPaths).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/assistants/AssistantPaths.h"
#include "framework/commanders/LCommander.h"

class HypertextDoc;
class Hypertext;
class SFile;
class WizView;
class XMLItem;

class Wizard : public LCommander {
 public:
  using WizardParams = std::map<std::string, std::string>;

  static constexpr const char* kFolder = "assistants";
  static constexpr const char* kPackageScript = "Contents/MacOS/wizard.lwiz";
  static constexpr const char* kDamaged =
      "This assistant appears to be damaged; you may need a newer version of Lorrimond to use it.";
  static constexpr const char* kMayRun =
      "make folders, copy files, open, save and export documents (it is not one of "
      "Lorrimond\u2019s own assistants)";
  // Expansion gives up beyond these: a value that refers to itself, or
  // values that double at each reference, cannot run on for ever.
  static constexpr int kMostNestedReferences = 32;
  static constexpr std::size_t kLongestExpansion = 1 << 20;
  static constexpr std::size_t kMostReferences = 100000;
  // More panels than this and the script is refused.
  static constexpr std::size_t kMostPanels = 1000;

  // Whether the file is an assistant script; a package folder is replaced by
  // its script file.
  static bool IsWizardFile(std::filesystem::path& file);
  // Starts an assistant for the file (a script, or a package folder); null
  // when it does not start.
  static Wizard* Create(const std::filesystem::path& file, LCommander* application);
  // Whether the assistant is still running (not yet ended and deleted).
  static bool IsRunning(const Wizard* wizard);

  Wizard(const std::filesystem::path& file, LCommander* application);
  ~Wizard() override;

  // Reads and checks the script, opens the window on the first panel.
  bool Do();
  // Ends the assistant once nothing of it is on the stack.
  void End();

  // The buttons and controls of the window.
  void Next();
  void Previous();
  void StringChanged(long paneID);
  void ChooseFolder();
  void ChoiceButton(long paneID);
  void URLButton(long paneID);
  void EnableNextButton(long paneID, bool enable);

  bool Validate();
  bool Validate(const std::string& value);
  std::string InterpolateVariables(const std::string& text) const;
  std::string GetParameter(const std::string& name) const;
  bool HasParameter(const std::string& name) const;
  std::string GetVariable(const std::string& name) const;
  void SetVariable(const std::string& name, const std::string& value);

  WizView* GetView() const { return window_; }
  // The script file (a package's inner one).
  const std::filesystem::path& GetFile() const { return file_; }
  AssistantPaths& Paths() { return paths_; }
  const XMLItem* Current() const { return current_; }
  // 1-based position of the current panel (0: none).
  int Position() const;

  // The held document.
  void SetDoc(HypertextDoc* document);
  HypertextDoc* GetDoc() const { return document_; }
  Hypertext* GetHypertext() const;
  void Splash(const std::string& text);
  void ExportHTML();

  // Whether a task may write, copy, export or open: asked once for a script
  // that is not the program's own.
  bool MayRun();
  // Tells the user a path was refused.
  void Refuse(const std::string& path) const;

  bool AllowSubRemoval(LCommander* sub) override;

  // Whether the running program is at least the script's `requires`.
  static bool CheckVersion(const XMLItem& script);
  static WizardParams ExtractParameters(const XMLItem* panel);

 private:
  bool Preflight();
  void SetTitle();
  bool Perform(const XMLItem* panel);
  void SetCurrent(const XMLItem* panel);
  bool FinishCurrentPanel();
  bool Finalize();
  bool PreparePanel();
  bool FinalizePanel();
  bool PerformActions(const XMLItem* element);
  bool PerformAction(const XMLItem* element);
  void UpdateProgressBar();
  // What one expansion has made so far.
  struct Expansion {
    std::string text;
    std::set<std::string> open;
    std::size_t references = 0;
    void Append(const std::string& more);
    bool Full() const;
  };
  void Expand(const std::string& text, int depth, Expansion& expansion) const;

  std::filesystem::path file_;
  std::string name_;
  AssistantPaths paths_;
  bool ownScript_ = false;
  std::optional<bool> allowed_;
  std::unique_ptr<XMLItem> script_;
  const XMLItem* current_ = nullptr;
  WizView* window_ = nullptr;
  HypertextDoc* document_ = nullptr;
  WizardParams parameters_;
  WizardParams variables_;
  bool ending_ = false;
};
