/*
 * Fills a template pop-up for a preferences dialog and turns a template name into a file, choosing
 * HTML or text templates by the request's kind.
 */
#include "views/export/DialogTemplateMenu.h"

#include <memory>

#include "export/templates/STemplateFile.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "model/document/Hypertext.h"
#include "views/export/TemplateMenu.h"

void DialogTemplateMenu::Install() {
  // Hands over a fresh instance, so later calls reach Build and TemplateFile through the base
  // class.
  PreferenceTemplateMenu::Install(std::make_unique<DialogTemplateMenu>());
}

void DialogTemplateMenu::Build(const Request& request) {
  const Hypertext* document = request.document;
  EPane panes(request.view);
  TemplateMenu menu(document != nullptr ? document->Root() : nullptr, panes, request.popup,
                    request.attribute, request.firstItem);
  // An empty path leaves the template files out, even when there is a document; the built-in
  // templates are still added.
  if (!request.beside.empty()) {
    // A document's template folder is listed only as far as the user lets
    // the document use it.
    if (document == nullptr) {
      menu.AddTemplateFiles(request.beside);
    } else {
      menu.AddTemplateFiles(request.kind == Kind::kHTML ? STemplateFile::HTMLTemplate(document)
                                                        : STemplateFile::TextTemplate(document));
    }
  }
  menu.AddBuiltInTemplates(request.builtIn);
  // Finish comes last, once the entries that the value and current choice may refer to have been
  // added.
  menu.Finish(request.value, request.current);
}

SFile DialogTemplateMenu::TemplateFile(const Hypertext& document, const std::string& name,
                                       Kind kind) const {
  return kind == Kind::kHTML ? STemplateFile::HTMLTemplate(&document, name)
                             : STemplateFile::TextTemplate(&document, name);
}
