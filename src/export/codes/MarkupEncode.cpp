/*
 * Evaluates a code's argument text for a note and writes it escaped for one target syntax.
 * AppendValue is the shared path: it evaluates the stored input into a scratch text, then hands
 * that to the virtual AppendEncoded, so the encoders differ only in that override. ExportValue
 * collects the same output in a new string.
 */
#include "export/codes/MarkupEncode.h"

#include "export/html/HTMLMarkup.h"
#include "export/templates/CodeTable.h"
#include "export/templates/ScratchText.h"
#include "foundation/text/Parser.h"
#include "foundation/text/TextEncodings.h"

namespace {
// Quotes as entities and then every ampersand once more, in one pass.
void AppendQuotesAndAmpersandsEncoded(std::string& encoded, std::string_view text) {
  // When nothing more is found, found is npos and found - at still reaches past the end, so substr
  // yields the whole tail before the return.
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find_first_of("\"&", at);
    encoded.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return;
    // The pass does not reread what it wrote, so the entity for a quote goes out with its
    // ampersand already encoded: a"b becomes a&amp;quot;b.
    encoded += text[found] == '"' ? "&amp;quot;" : "&amp;";
    at = found + 1;
  }
}
}  // namespace

// The name and arguments parameters are given away to the base, so input_ is built from the base's
// arguments_ instead.
MarkupEncode::MarkupEncode(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)),
      input_(MarkupEncode::TrimQuotes(arguments_)) {}

std::string MarkupEncode::Trim(const std::string& text) const {
  return Parser::Trim(text);
}

std::string MarkupEncode::TrimQuotes(const std::string& text) const {
  const std::string trimmed = Trim(text);
  return trimmed.empty() ? trimmed : Parser::TrimQuotes(trimmed);
}

std::string MarkupEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupEncode::AppendValue(std::string& out, const Node* note,
                               const ExportTemplate* context) const {
  ScratchText input;
  // Without argument text the evaluation is skipped, but AppendEncoded still runs.
  if (!arguments_.empty()) AppendArgument(input.Text(), input_, note, context);
  AppendEncoded(out, input.Text(), context);
}

void MarkupEncode::AppendEncoded(std::string& out, const std::string& input,
                                 const ExportTemplate* context) const {
  if (!UsingEntities(context)) {
    out += input;
    return;
  }
  ScratchText filtered;
  // The filter has to come first: the ampersands of the entities it writes are among those the
  // second pass encodes again.
  HTMLMarkup::AppendEntityFiltered(filtered.Text(), input, false, true);
  AppendQuotesAndAmpersandsEncoded(out, filtered.Text());
}

void MarkupURLEncode::AppendEncoded(std::string& out, const std::string& input,
                                    const ExportTemplate* context) const {
  AppendURLEncoded(out, input);
}

void MarkupIDEncode::AppendEncoded(std::string& out, const std::string& input,
                                   const ExportTemplate* context) const {
  AppendIdentifierEncoded(out, input);
}

void MarkupBackslashEncode::AppendEncoded(std::string& out, const std::string& input,
                                          const ExportTemplate* context) const {
  // For example, a"b\c becomes a\"b\\c.
  for (const char c : input) {
    if (c == '\'' || c == '"' || c == '\\') out += '\\';
    out += c;
  }
}

void MarkupOPMLEncode::AppendEncoded(std::string& out, const std::string& input,
                                     const ExportTemplate* context) const {
  AppendAttributeEncoded(out, input);
}

void RegisterEncodingCodes(CodeTable& table) {
  table.Register<MarkupEncode>("encode");
  table.Register<MarkupURLEncode>("urlencode");
  table.Register<MarkupIDEncode>("idencode");
  table.Register<MarkupBackslashEncode>("backslashencode");
  table.Register<MarkupOPMLEncode>("opmlencode");
}
