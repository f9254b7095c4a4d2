// The tasks of an assistant script: the child elements of a panel's
// `prepare` and `finalize`, each looked up by its element name in a registry
// of fifteen task objects and run with the assistant and the element. A task
// answers whether it succeeded; the first failure stops its panel's list.
// Every argument is expanded through the assistant's variables first. Paths
// are kept where AssistantPaths says, and tasks that write, copy, export or
// open ask the assistant first whether they may (Wizard::MayRun).
#pragma once

#include <map>
#include <memory>
#include <string>

class Wizard;
class XMLItem;

class WizardTask {
 public:
  // The "file" form of Set keeps at most this many characters.
  static constexpr std::size_t kFileNameLength = 25;

  explicit WizardTask(std::string name) : name_(std::move(name)) {}
  virtual ~WizardTask() = default;

  // Fills the registry on the first call.
  static void Initialize();
  // The task of that name; null for none.
  static WizardTask* For(const std::string& name);
  // A text as a short file name: blanks dropped, "/", ":" and other control
  // or non-ASCII bytes made spaces, cut to kFileNameLength characters.
  static std::string AsFile(const std::string& text);

  const std::string& Name() const { return name_; }
  bool IsValid() const { return !name_.empty(); }
  virtual bool Do(Wizard* wizard, const XMLItem* element) = 0;

 protected:
  // The element's text and attribute, expanded.
  static std::string Text(Wizard* wizard, const XMLItem* element);
  static std::string Attribute(Wizard* wizard, const XMLItem* element, const char* name);

 private:
  static std::map<std::string, std::unique_ptr<WizardTask>>& Tasks();

  std::string name_;
};
