#include "export/codes/MarkupEncode.h"

#include "export/html/HTMLMarkup.h"
#include "export/templates/CodeTable.h"
#include "foundation/text/Parser.h"
#include "foundation/text/TextEncodings.h"

namespace {
// Quotes as entities and then every ampersand once more, in one pass.
std::string QuotesAndAmpersandsEncoded(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find_first_of("\"&", at);
    encoded.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return encoded;
    encoded += text[found] == '"' ? "&amp;quot;" : "&amp;";
    at = found + 1;
  }
}
}  // namespace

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

std::string MarkupEncode::Input(const Node* note, const ExportTemplate* context) const {
  if (arguments_.empty()) return {};
  return EvaluateArgument(input_, note, context);
}

std::string MarkupEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  const std::string text = Input(note, context);
  if (!UsingEntities(context)) return text;
  return QuotesAndAmpersandsEncoded(HTMLMarkup::EntityFilter(text, false, true));
}

std::string MarkupURLEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  return URLEncoded(Input(note, context));
}

std::string MarkupIDEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  return IdentifierEncoded(Input(note, context));
}

std::string MarkupBackslashEncode::ExportValue(const Node* note,
                                               const ExportTemplate* context) const {
  std::string encoded;
  for (const char c : Input(note, context)) {
    if (c == '\'' || c == '"' || c == '\\') encoded += '\\';
    encoded += c;
  }
  return encoded;
}

std::string MarkupOPMLEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  return AttributeEncoded(Input(note, context));
}

void RegisterEncodingCodes(CodeTable& table) {
  table.Register<MarkupEncode>("encode");
  table.Register<MarkupURLEncode>("urlencode");
  table.Register<MarkupIDEncode>("idencode");
  table.Register<MarkupBackslashEncode>("backslashencode");
  table.Register<MarkupOPMLEncode>("opmlencode");
}
