/*
 * Turns a timeline's layout into web page text in two steps: small trees of HTMLTag and JSON are
 * built, then written out by their ToString methods. Prolog writes the loading elements and the
 * canvas; Data writes a script that creates the timeline from Creation and passes it an array with
 * one DataFor event per dated note. Escaping happens where a value enters a tree, through
 * Attribute or JSON::Quoted, because HTMLTag itself writes its strings as they are. Dimensions has
 * to be called before Prolog, or the canvas gets empty sizes. The layout is held by reference and
 * must outlive the exporter.
 */
#include "otherviews/timeline/TimelineExporter.h"

#include <QString>
#include <cstdio>
#include <sstream>

#include "foundation/drawing/PColor.h"
#include "foundation/text/ArgList.h"
#include "foundation/text/NumberText.h"
#include "foundation/time/STime.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

namespace {

// Both lengths only decide where line feeds go; they never cut text.
constexpr std::size_t kLongContent = 80;
constexpr std::size_t kLongElement = 25;
constexpr char16_t kLastPlain = 0x7E;
constexpr char16_t kFirstPrintable = 0x20;

// The digits are a least width, filled with zeros: 0xE9 gives "00e9" for 4 digits and "e9" for 1.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

}  // namespace

// Elements.

TimelineExporter::HTMLTag& TimelineExporter::HTMLTag::Add(const std::string& name, const std::string& value) {
  // The value is not escaped here, so text from the document must pass through Attribute first, as
  // in CanvasTag.
  attributes_.emplace_back(name, value);
  return *this;
}

TimelineExporter::HTMLTag& TimelineExporter::HTMLTag::Add(const std::string& name, long value) {
  return Add(name, std::to_string(value));
}

TimelineExporter::HTMLTag& TimelineExporter::HTMLTag::Add(const HTMLTag& child) {
  // The child is copied; changes made to it afterwards do not show in this element.
  children_.push_back(child);
  return *this;
}

TimelineExporter::HTMLTag& TimelineExporter::HTMLTag::AddContent(const std::string& text) {
  // Content goes out unescaped, which lets the script and the markup in kCanvasText through
  // unchanged.
  content_ += text;
  return *this;
}

std::string TimelineExporter::HTMLTag::ToString() const {
  std::string text = "<" + name_;
  for (const auto& [name, value] : attributes_) text += " " + name + "=\"" + value + "\" ";
  if (children_.empty() && content_.empty()) return text + " />\n";
  text += ">";
  if (content_.size() > kLongContent || !children_.empty()) text += "\n";
  text += content_;
  for (const HTMLTag& child : children_) text += child.ToString();
  return text + "</" + name_ + ">\n";
}

// Literals.

std::string TimelineExporter::JSON::Quoted(const std::string& text) {
  const QString units = QString::fromUtf8(text.data(), qsizetype(text.size()));
  std::string quoted = "\"";
  for (const QChar unit : units) {
    const char16_t c = unit.unicode();
    switch (c) {
      case u'"': quoted += "\\\""; continue;
      case u'\'': quoted += "\\'"; continue;
      case u'/': quoted += "\\/"; continue;
      case u'\\': quoted += "\\\\"; continue;
      case u'\b': quoted += "\\b"; continue;
      case u'\t': quoted += "\\t"; continue;
      case u'\n': quoted += "\\n"; continue;
      case u'\f': quoted += "\\f"; continue;
      case u'\r': quoted += "\\r"; continue;
      default: break;
    }
    if (c < kFirstPrintable || c > kLastPlain || c == u'<' || c == u'>' || c == u'&') {
      quoted += "\\u" + Hex(c, 4);
    } else {
      quoted += char(c);
    }
  }
  return quoted + "\"";
}

std::string TimelineExporter::JSON::Number(double number) { return NumberText::Computed(number); }

// The value is turned into text at once, so it must be complete before it is added. Names are
// written without quotes or escapes and therefore have to be valid script identifiers. names_ and
// values_ grow together, since ToString pairs them by index.
TimelineExporter::JSON& TimelineExporter::JSON::Add(const std::string& name, const JSON& value) {
  names_.push_back(name);
  values_.push_back(value.ToString());
  return *this;
}

TimelineExporter::JSON& TimelineExporter::JSON::Add(const std::string& name, const std::string& text) {
  names_.push_back(name);
  values_.push_back(Quoted(text));
  return *this;
}

TimelineExporter::JSON& TimelineExporter::JSON::Add(const std::string& name, long number) {
  names_.push_back(name);
  values_.push_back(std::to_string(number));
  return *this;
}

TimelineExporter::JSON& TimelineExporter::JSON::Add(const std::string& name, double number) {
  names_.push_back(name);
  values_.push_back(Number(number));
  return *this;
}

TimelineExporter::JSON& TimelineExporter::JSON::Add(const JSON& element) {
  elements_.push_back(element);
  return *this;
}

// A plain value becomes an element whose opening text is the value and whose closing text is
// empty, so the long 7 is written as just "7".
TimelineExporter::JSON& TimelineExporter::JSON::Add(double number) { return Add(JSON(Number(number), {})); }

TimelineExporter::JSON& TimelineExporter::JSON::Add(long number) { return Add(JSON(std::to_string(number), {})); }

TimelineExporter::JSON& TimelineExporter::JSON::Add(const std::string& text) { return Add(JSON(Quoted(text), {})); }

// Members come before elements with no separator between the two groups, so one literal should
// hold only one kind.
std::string TimelineExporter::JSON::ToString() const {
  std::string text = open_;
  for (std::size_t i = 0; i < names_.size(); ++i) text += (i == 0 ? "" : ",\t") + names_[i] + ":" + values_[i];
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const std::string element = elements_[i].ToString();
    if (i != 0) text += element.size() > kLongElement ? ",\n" : ",";
    text += element;
  }
  return text + close_;
}

// The export.

TimelineExporter::TimelineExporter(const Node* container, std::string name, const LayoutMap& layout)
    : container_(container), name_(std::move(name)), layout_(layout) {}

void TimelineExporter::Dimensions(const std::string& width, const std::string& height) {
  width_ = width;
  height_ = height;
}

std::string TimelineExporter::Attribute(const std::string& text) {
  const QString units = QString::fromUtf8(text.data(), qsizetype(text.size()));
  std::string escaped;
  // Reads whole code points, unlike Quoted: a surrogate pair is joined and its second half
  // skipped, so U+1F600 becomes the single reference &#x1f600;.
  for (qsizetype i = 0; i < units.size(); ++i) {
    const char32_t c = units.at(i).isHighSurrogate() && i + 1 < units.size()
                           ? QChar::surrogateToUcs4(units.at(i), units.at(i + 1))
                           : units.at(i).unicode();
    if (c > 0xFFFF) ++i;
    switch (c) {
      case U'&': escaped += "&amp;"; continue;
      case U'<': escaped += "&lt;"; continue;
      case U'>': escaped += "&gt;"; continue;
      case U'"': escaped += "&quot;"; continue;
      case U'\'': escaped += "&#39;"; continue;
      default: break;
    }
    if (c < kFirstPrintable || c > kLastPlain) {
      escaped += "&#x" + Hex(unsigned(c), 1) + ";";
    } else {
      escaped += char(c);
    }
  }
  return escaped;
}

void TimelineExporter::ScriptTag(std::ostream& out, const std::string& source) {
  // The one space of content keeps ToString from self-closing the element; HTML needs a separate
  // end tag for a script.
  out << HTMLTag("script").Add("type", "text/javascript").Add("src", Attribute(source)).AddContent(" ").ToString();
}

void TimelineExporter::CanvasTag(std::ostream& out) const {
  HTMLTag canvas("canvas");
  // Creation passes the same name as "element", so the canvas id and the script agree on it.
  canvas.Add("id", Attribute(name_)).Add("width", Attribute(width_)).Add("height", Attribute(height_));
  canvas.Add(HTMLTag("p").AddContent(kCanvasText));
  out << canvas.ToString();
}

std::string TimelineExporter::Prolog() const {
  std::ostringstream out;
  // The order matters: the timeline script comes after the two libraries it needs.
  for (const char* source : {kPrototypeScript, kScriptaculousScript, kTimelineScript}) ScriptTag(out, source);
  CanvasTag(out);
  out << "\n";
  return out.str();
}

// Works byte by byte, so a letter of two UTF-8 bytes gives two underscores: "My café 1" becomes
// theTimeline_My_caf___1. The fixed prefix keeps the result valid when the name is empty or starts
// with a digit.
std::string TimelineExporter::VariableName() const {
  std::string variable = "theTimeline_";
  for (const char c : name_) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    variable += plain ? c : '_';
  }
  return variable;
}

TimelineExporter::JSON TimelineExporter::Creation() const {
  JSON heights("[", "]");
  // The numbers are the bands' lower edges, the same list GetY measures against.
  for (const double bottom : layout_.timeline.bands) heights.Add(bottom);
  JSON labels("[", "]");
  const ArgList names(layout_.timeline.bandLabels, ';', true);
  for (const std::string& label : names.GetList()) labels.Add(label);
  // The round brackets belong to the literal, so Data can put it straight after "Timeline.create"
  // to form the call.
  JSON creation("({", "})");
  creation.Add("element", name_);
  creation.Add("bandHeights", heights);
  creation.Add("bands", labels);
  if (container_ != nullptr) {
    creation.Add("backgroundColor", container_->GetColor("MapBackgroundColor").AsString());
    creation.Add("bandColor", container_->GetColor("TimelineColor").AsString());
  }
  return creation;
}

std::string TimelineExporter::Data() const {
  const std::string variable = VariableName();
  std::string script = "var " + variable + "=Timeline.create" + Creation().ToString() + ";\n";
  script += variable + ".withEvents(\n[";
  // Skipped records write nothing, so the comma depends on whether an event was written, not on
  // the record's position.
  bool first = true;
  for (const auto& [note, record] : layout_) {
    if (record == nullptr) continue;
    const JSON event = DataFor(*record);
    if (event.empty()) continue;
    script += (first ? "" : ",\n") + event.ToString();
    first = false;
  }
  script += "]);\n";
  return HTMLTag("script").Add("type", "text/javascript").AddContent(script).ToString();
}

TimelineExporter::JSON TimelineExporter::DataFor(const LayoutInfo& record) const {
  JSON event("{", "}");
  const Node* note = record.note;
  if (note == nullptr || record.IsAdornment()) return event;
  const STime start = note->GetDate("StartDate");
  // A start date is required: a note with only an end date gets no event. A start without an end
  // gives an event without an "end" member.
  if (start.IsNever()) return event;
  event.Add("start", start.RFC822DateString());
  const STime end = note->GetDate("EndDate");
  if (!end.IsNever()) event.Add("end", end.RFC822DateString());
  event.Add("band", note->GetLong("TimelineBand"));
  if (note->GetBoolean("TimelineMarker")) event.Add("marker", std::string("true"));
  event.Add("y", GetY(record));
  event.Add("label", note->DisplayName());
  const std::string url = note->GetString("URL");
  if (!url.empty()) event.Add("URL", url);
  return event;
}

// With bottoms 100 and 250, a bar in band 1 at y 150 and 40 high ends at 190 and gives (190 - 100)
// / (250 - 100) = 0.6. The result is not limited to 0 to 1: a bar reaching below its band gives
// more than 1.
double TimelineExporter::GetY(const LayoutInfo& record) const {
  const std::vector<double>& bottoms = layout_.timeline.bands;
  const long band = record.note != nullptr ? record.note->GetLong("TimelineBand") : 0;
  // The sign is tested first because a negative band would turn into a huge index in the cast.
  if (band < 0 || std::size_t(band) >= bottoms.size()) return 0;
  const double low = band > 0 ? bottoms[std::size_t(band) - 1] : 0;
  const double high = bottoms[std::size_t(band)];
  if (low == high) return 0;
  return (record.y + record.height - low) / (high - low);
}
