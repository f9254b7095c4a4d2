// The template pop-ups of the preferences dialog, built as the export previews
// build theirs: the item that asks for a file, the document's template notes,
// the files beside the current template and the program's own templates. Notes
// and template files are the export side's to find, so it installs the builder
// at start-up; with none installed the pop-ups keep the one item that asks for
// a file.
#pragma once

#include <memory>
#include <string>

#include "foundation/files/SFile.h"
#include "framework/panes/PaneTypes.h"

class Hypertext;
class LView;

class PreferenceTemplateMenu {
 public:
  enum class Kind { kHTML, kText };

  // One pop-up to fill.
  struct Request {
    LView* view = nullptr;
    PaneIDT popup = 0;
    // The bound document; null for the application's preferences.
    Hypertext* document = nullptr;
    Kind kind = Kind::kHTML;
    // The root note's attribute that names a note's own template.
    std::string attribute;
    std::string firstItem;
    // The path of the template whose folder is listed; empty: none.
    std::string beside;
    SFile builtIn;
    // The preference's value and the template file it designates.
    std::string value;
    SFile current;
  };

  virtual ~PreferenceTemplateMenu() = default;

  // Fills the pop-up and titles it with the template in force.
  virtual void Build(const Request& request) = 0;
  // The template file the name designates for the document: beside its
  // template, else the program's; no file when none.
  virtual SFile TemplateFile(const Hypertext& document, const std::string& name,
                             Kind kind) const = 0;

  // Installs the builder used from now on (null: none); returns the previous one.
  static std::unique_ptr<PreferenceTemplateMenu> Install(
      std::unique_ptr<PreferenceTemplateMenu> builder);
  static PreferenceTemplateMenu* Installed();
};
