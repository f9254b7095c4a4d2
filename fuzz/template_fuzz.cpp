// Parses arbitrary text as an export template and exports it for notes of a
// small real document, with and without a template object and with the
// entities switched off, and escapes it for HTML. Nothing may crash or hang;
// a tree gives the same page twice; text without a caret is its own page;
// nested evaluations all end; escaped text holds no markup character; the
// document is not trusted, so nothing runs outside the process.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSetUp.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/ExportElement.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/TemplateExportService.h"
#include "language/parser/AgentActionLanguage.h"
#include "support/ReadDocument.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Page(ExportTemplate& page, const Node* note) {
  std::srand(1);
  std::ostringstream out;
  page.Export(out, note, note, nullptr);
  return out.str();
}

void ExportFor(const std::string& text, const Node* note) {
  ExportTemplate page(text, nullptr, nullptr);
  const std::string first = Page(page, note);
  Check(Page(page, note) == first);
  if (text.find('^') == std::string::npos) Check(first == text);
  page.UseEntities(false);
  Page(page, note);
  Check(StNestedEvaluation::Nesting() == 0);
  ExportElement::FromText(text)->ExportValue(note, nullptr);
}

void Escape(const std::string& text) {
  const std::string escaped = HTMLMarkup::EntityFilter(text, false, true);
  Check(escaped.find_first_of("<>") == std::string::npos);
  Check(HTMLMarkup::EncodeQuotes(escaped).find('"') == std::string::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  SetUpOnce();
  static const bool installed = [] {
    AgentActionLanguage::Install();
    TemplateExportService::Install();
    return true;
  }();
  (void)installed;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Read once: reading per input would leave the fuzzer little time for the
  // templates. Each input sets the values it works on afresh.
  // Notes are held by address: a template's actions may rename them.
  static ReadDocument& document = *[] {
    auto* read = new ReadDocument(ReadDocument::Fixture("Projects.lrd"));
    read->services.trusted = false;
    return read;
  }();
  static Node& alpha = document.Note("Alpha");
  static Node& beta = document.Note("Beta");
  alpha.SetText(text);
  beta.Set("Status", text);
  ExportFor(text, &alpha);
  ExportFor(text, nullptr);
  Escape(text);
  return 0;
}
