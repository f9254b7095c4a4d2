/*
 * Does the work that template codes share. Export and the default AppendValue both go through the
 * virtual ExportValue, so a code that overrides only that one is written alike on either path.
 * Argument texts, and the codes inside designators, template names and filtered values, are
 * evaluated by AppendArgument, which turns a text into an element tree and runs it for the note
 * and template. The kept trees and the last parsed designator are changed by const calls without a
 * lock, so one element must not be evaluated on two threads at once.
 */
#include "export/templates/MarkupExportElement.h"

#include <cctype>
#include <sstream>

#include "export/html/HTMLMarkup.h"
#include "export/templates/AbstractHTMLView.h"
#include "export/templates/BoundAttribute.h"
#include "export/templates/CodeTable.h"
#include "export/templates/ExportElementParser.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/LiteralElement.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"
#include "model/links/Link.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

// The list is split from the member, because the parameter of that text has been moved from by
// then. This relies on arguments_ being declared before argumentList_.
MarkupExportElement::MarkupExportElement(std::string name, std::string arguments)
    : name_(std::move(name)),
      arguments_(std::move(arguments)),
      argumentList_(arguments_, ',', true) {}

short MarkupExportElement::Export(std::ostream& out, const Node* note,
                                  const ExportTemplate* context, AbstractHTMLView* view) const {
  // Evaluated once for both the view and the stream: a second evaluation could repeat actions that
  // the code runs.
  const std::string value = ExportValue(note, context);
  if (view != nullptr) view->Add(this, value);
  out << value;
  return 0;
}

std::string MarkupExportElement::ExportValue(const Node* note,
                                             const ExportTemplate* context) const {
  return name_;
}

void MarkupExportElement::AppendValue(std::string& out, const Node* note,
                                      const ExportTemplate* context) const {
  out += ExportValue(note, context);
}

bool MarkupExportElement::AlreadyIncluded(const Node* note, const ExportTemplate* context) const {
  // Without a template there are no include counts, so nothing is taken as included.
  return context != nullptr && context->AlreadyIncluded(note);
}

void MarkupExportElement::Including(const Node* note, const ExportTemplate* context) const {
  if (context != nullptr) context->Including(note);
}

SFile MarkupExportElement::ExportTemplateFor(const Node* note) const {
  return note != nullptr ? ExportTemplate::ExportTemplateFor(note) : SFile::NoFile();
}

SFile MarkupExportElement::ExportTemplateFor(const std::string& name, const Node* note,
                                             const Node* current,
                                             const ExportTemplate* context) const {
  if (note == nullptr) return SFile::NoFile();
  return ExportTemplate::ExportTemplateFor(name, note->GetHypertext());
}

std::unique_ptr<ExportTemplate> MarkupExportElement::LoadExportTemplate(
    const std::string& name, const Node* note, const Node* current,
    const ExportTemplate* context) const {
  if (name.empty()) return LoadExportTemplate(note, context);
  if (note == nullptr) return nullptr;
  // The codes must be expanded before either lookup, since both the template note and the file are
  // sought by the resulting name.
  const std::string evaluated = EvaluateArgument(name, note, context);
  const Exporter* exporter = context != nullptr ? context->GetExporter() : nullptr;
  if (const Node* templateNote = ExportTemplate::TemplateNote(evaluated, note)) {
    return std::make_unique<ExportTemplate>(templateNote->GetText(), exporter, context);
  }
  // A file that cannot be read still gives a template object, so a result that is not null must
  // also be asked IsValid.
  return std::make_unique<ExportTemplate>(ExportTemplateFor(evaluated, note, current, context),
                                          exporter, context);
}

std::unique_ptr<ExportTemplate> MarkupExportElement::LoadExportTemplate(
    const Node* note, const ExportTemplate* context) const {
  if (note == nullptr) return nullptr;
  return ExportTemplate::LoadFor(note, context != nullptr ? context->GetExporter() : nullptr,
                                 context);
}

// The designator goes to HTPath as the attribute holds it, and the note found is not tested here
// for the "IsTemplate" mark.
const Node* MarkupExportElement::ExportTemplateInNote(const Node* note) const {
  if (note == nullptr) return nullptr;
  const std::string designator = note->GetString("HTMLExportTemplate");
  return designator.empty() ? nullptr : HTPath(designator).Get(note);
}

// Inner blanks do not matter: "My Note" is plain, while " My Note" and "'My Note'" are not. The
// empty designator is plain too, and must be tested first because front and back are undefined on
// an empty string.
bool MarkupExportElement::IsPlainDesignator(const std::string& designator) {
  return designator.find_first_of("^\"'") == std::string::npos &&
         (designator.empty() || (!CharClass::IsAsciiWhiteSpace(designator.front()) &&
                                 !CharClass::IsAsciiWhiteSpace(designator.back())));
}

const Node* MarkupExportElement::GetNodeNamed(const Node* note, const std::string& designator,
                                              const ExportTemplate* context, bool strict) const {
  if (note == nullptr) return nullptr;
  // Most designators are plain.
  const bool plain = IsPlainDesignator(designator);
  // Quotes are trimmed before the evaluation, so quotes that a code's value brings along are not
  // removed here.
  const std::string evaluated =
      plain ? std::string() : EvaluateArgument(TrimQuotes(designator), note, context);
  const std::string& name = plain ? designator : evaluated;
  const Node* found = nullptr;
  // The special names are only a first try. When one yields no note, as "current" does between
  // pages, the same word is looked up below as an ordinary designator.
  if (name == "current" && context != nullptr) {
    found = GetCurrentNode(context);
  } else if ((name == "source" || name == "destination") && context != nullptr &&
             context->ForLink() != nullptr) {
    const Link* link = context->ForLink();
    found = name == "source" ? link->SourceNode() : link->DestNode();
  }
  if (found == nullptr) found = Designator(name)->Get(note);
  if (found == nullptr && !strict) return note;
  return found;
}

std::shared_ptr<const HTPath> MarkupExportElement::Designator(const std::string& name) const {
  // Only the latest name is remembered: asking for one name repeatedly parses it once, but asking
  // for two in turn parses at every call.
  if (designator_ == nullptr || designatorText_ != name) {
    designator_ = std::make_shared<const HTPath>(name, true);
    designatorText_ = name;
  }
  // Shared with the caller: resolving may evaluate codes that come back here.
  return designator_;
}

const Node* MarkupExportElement::GetNodeNamedUntemplated(const Node* note,
                                                         const std::string& designator,
                                                         const ExportTemplate* context,
                                                         bool strict) const {
  // If the first evaluation leaves a caret, a quote or an outer blank in the name, GetNodeNamed
  // evaluates it once more, this time with the template.
  return GetNodeNamed(note, EvaluateArgument(designator, note, nullptr), context, strict);
}

const Node* MarkupExportElement::GetCurrentNode(const ExportTemplate* context) const {
  return context != nullptr ? context->Exporting() : nullptr;
}

const Node* MarkupExportElement::Next(const Node* note) const {
  if (note == nullptr) return nullptr;
  for (const Node* at = note->Next(); at != nullptr; at = at->Next()) {
    // Exportability is tested before descent, so an exportable note outside the starting note is
    // still answered. Say the note has one child, followed by siblings B and C. If the child and B
    // may not be exported, the walk passes the child and ends at B with null, even if C could be
    // exported.
    if (at->CanBeExported()) return at;
    if (!at->IsDescendedFrom(note)) return nullptr;
  }
  return nullptr;
}

const Node* MarkupExportElement::Previous(const Node* note) const {
  if (note == nullptr) return nullptr;
  // Unlike Next, this walk has no boundary at the note's own branch and may run back to the start
  // of the outline.
  for (const Node* at = note->Previous(); at != nullptr; at = at->Previous()) {
    if (at->CanBeExported()) return at;
  }
  return nullptr;
}

const Node* MarkupExportElement::NextSibling(const Node* note) const {
  if (note == nullptr) return nullptr;
  for (const Node* at = note->Brother(); at != nullptr; at = at->Brother()) {
    if (at->CanBeExported()) return at;
  }
  return nullptr;
}

const Node* MarkupExportElement::PrevSibling(const Node* note) const {
  if (note == nullptr) return nullptr;
  for (const Node* at = note->ElderBrother(); at != nullptr; at = at->ElderBrother()) {
    if (at->CanBeExported()) return at;
  }
  return nullptr;
}

bool MarkupExportElement::EncodeEntities(const Node* note) const {
  // Built once per thread on first use and then shared by all elements on that thread, rather than
  // made again for each value.
  thread_local const BoundAttribute entities("HTMLEntities");
  return note == nullptr || entities.Boolean(note);
}

bool MarkupExportElement::UsingEntities(const ExportTemplate* context) const {
  return context == nullptr || context->UseEntities();
}

std::string MarkupExportElement::EntityFilter(std::string text, const Node* note,
                                              const ExportTemplate* context) const {
  // The cheap test comes first, so that text needing no work costs no attribute read. When the
  // note's switch is off, the text is returned with its codes unexpanded, because expansion
  // happens in Escaped. When only the template's switch is off, codes are still expanded and just
  // the escaping is left out.
  if (Unfiltered(text, note)) return text;
  if (!EncodeEntities(note)) return text;
  return Escaped(text, note, context);
}

void MarkupExportElement::AppendEntityFiltered(std::string& out, const std::string& text,
                                               const Node* note,
                                               const ExportTemplate* context) const {
  if (Unfiltered(text, note) || !EncodeEntities(note)) {
    out += text;
  } else {
    AppendEscaped(out, text, note, context);
  }
}

bool MarkupExportElement::Unfiltered(const std::string& text, const Node* note) const {
  // Notes outside a document still read the switches, and fail as they always did.
  const bool documented = note == nullptr || note->GetHypertext() != nullptr;
  // A caret rules the shortcut out, because the text's value may then differ from the text.
  return documented && text.find('^') == std::string::npos && HTMLMarkup::WrittenAsItIs(text);
}

const std::string& MarkupExportElement::Unlent(const std::string& text, std::string& scratch) {
  // The result refers to one of the two arguments, so both must outlive it. A text that already is
  // the scratch string is the caller's own copy and needs no second one.
  if (&text == &scratch || text.find('^') == std::string::npos) return text;
  scratch = text;
  return scratch;
}

std::string MarkupExportElement::Escaped(const std::string& text, const Node* note,
                                         const ExportTemplate* context) const {
  std::string escaped;
  AppendEscaped(escaped, text, note, context);
  return escaped;
}

void MarkupExportElement::AppendEscaped(std::string& out, const std::string& text, const Node* note,
                                        const ExportTemplate* context) const {
  // Without a template the characters are escaped but codes are left unevaluated, carets and all.
  if (context == nullptr) {
    HTMLMarkup::AppendEntityFiltered(out, text, false, false);
    return;
  }
  // A value without codes is its own evaluation: no copy is made.
  const bool hasCodes = text.find('^') != std::string::npos;
  const std::string evaluated = hasCodes ? EvaluateArgument(text, note, context) : std::string();
  const std::string& value = hasCodes ? evaluated : text;
  if (!context->UseEntities()) {
    out += value;
    return;
  }
  // Quoting changes nothing but angle brackets: without them the note's switch
  // need not be read.
  thread_local const BoundAttribute quoteHTML("HTMLQuoteHTML");
  const bool quoteMarkup =
      note != nullptr && value.find_first_of("<>") != std::string::npos && quoteHTML.Boolean(note);
  HTMLMarkup::AppendEntityFiltered(out, value, false, quoteMarkup);
}

std::string MarkupExportElement::EvaluateArgument(const std::string& text, const Node* note,
                                                  const ExportTemplate* context) const {
  std::string value;
  AppendArgument(value, text, note, context);
  return value;
}

void MarkupExportElement::AppendArgument(std::string& out, const std::string& text,
                                         const Node* note, const ExportTemplate* context) const {
  if (text.find('^') == std::string::npos) {
    out += text;
    return;
  }
  // Has to stay alive until the tree has been evaluated, so that evaluations started by its codes
  // count as deeper ones.
  StNestedEvaluation nested;
  if (nested.TooDeep()) {
    // Past the depth limit the raw text is written, carets included, which ends a value that keeps
    // referring to itself.
    out += text;
    return;
  }
  // Remembers where this value begins, so that a failure removes only its own output. If out holds
  // 10 characters and a code throws after 5 more were appended, out is cut back to 10.
  const std::size_t start = out.size();
  try {
    // Owns the tree when it is not kept, and so must outlive the AppendValue call on the
    // reference.
    std::unique_ptr<ExportElement> parsedNow;
    ArgumentTree(text, nested.Outermost(), parsedNow).AppendValue(out, note, context);
  } catch (...) {
    // A failing code inside a value writes nothing rather than end the export.
    out.resize(start);
  }
}

const ExportElement& MarkupExportElement::ArgumentTree(
    const std::string& text, bool keep, std::unique_ptr<ExportElement>& parsedNow) const {
  // Nested evaluations may use a kept tree as well; they only may not add one.
  if (const auto kept = keptArguments_.find(text); kept != keptArguments_.end()) {
    return *kept->second;
  }
  parsedNow = ExportElement::FromText(text);
  // Nothing is evicted: the first 8 texts stay for the element's lifetime, and a ninth is parsed
  // again at each evaluation.
  if (!keep || keptArguments_.size() >= kKeptArguments) return *parsedNow;
  // The map takes over ownership and leaves parsedNow empty. References given out earlier remain
  // valid, since adding to a std::map does not move its elements.
  return *keptArguments_.emplace(text, std::move(parsedNow)).first->second;
}

std::string MarkupExportElement::TrimQuotes(const std::string& text) const {
  return Parser::TrimQuotes(text);
}

std::unique_ptr<ExportElement> MarkupExportElement::Create(const std::string& name,
                                                           const std::string& arguments,
                                                           std::istream& in) {
  if (std::unique_ptr<ExportElement> code = CodeTable::Codes().Make(name, arguments)) return code;
  // An unknown name foo with arguments a,b becomes "^ foo(a,b)", while a name such as 1 becomes
  // "^1". The string constructor stores this as it is, so the caret is not read as a code again.
  std::string literal = "^";
  if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.front()))) literal += ' ';
  literal += name;
  if (!arguments.empty()) literal += "(" + arguments + ")";
  return std::make_unique<LiteralElement>(literal);
}

std::unique_ptr<ExportElement> MarkupExportElement::FromStream(std::istream& in) {
  ExportElementParser parser(in);
  return parser.CreateExportElement();
}

std::string MarkupExportElement::lowercase(const std::string& text) {
  std::string folded = text;
  // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
  // undefined.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

void MarkupExportElement::ParseArgument() {
  std::istringstream in(arguments_);
  Parser reader(in);
  while (reader.NextCharIsSpace()) in.get();
  if (in.peek() == std::char_traits<char>::eof()) {
    // A blank argument still gets one child, so the children are not empty after this call.
    Add(std::make_unique<LiteralElement>(std::string()));
    return;
  }
  // Each round consumes at least one character, either the caret or the start of a literal run, so
  // the loop ends. A run stops before a single caret and leaves it in the stream, where the next
  // round finds it.
  while (in.peek() != std::char_traits<char>::eof()) {
    if (in.peek() == '^') {
      // FromStream expects the caret to be gone already.
      in.get();
      Add(FromStream(in));
    } else {
      Add(std::make_unique<LiteralElement>(in));
    }
  }
}
