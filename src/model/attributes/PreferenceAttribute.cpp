/*
 * Computes defaults from the document's preferences at the moment they are asked for. A note or a
 * document leads to its preferences, FromPreferences makes a fresh value for the kind, and that
 * value replaces the stored default only when its text differs. The stored default thus serves
 * both as a cache and as the fallback when there are no preferences or the kind has none.
 */
#include "model/attributes/PreferenceAttribute.h"

#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/StringValue.h"

namespace {
OwnedValue Text(const std::string& text) {
  return StringValue::CreateFor(text);
}

OwnedValue Color(const DocumentPrefs& prefs, const char* key) {
  return Value::ForColor(PColor(prefs.GetColor(key).Channels()));
}

OwnedValue Integer(long number) {
  return Value::ForInt(std::int32_t(number));
}

// 1 gives "center" and -1 gives "right"; any other number, 0 included, gives the empty text.
std::string JustificationText(int justification) {
  if (justification == 1) return "center";
  if (justification == -1) return "right";
  return {};
}
}  // namespace

const Value* PreferenceAttribute::GetDefaultValue(const Node* note) const {
  if (note == nullptr) return Value::NullStringValue();
  const DocumentPrefs* prefs = note->GetPreferences();
  if (prefs == nullptr) return BasicAttribute::GetDefaultValue(note);
  return GetDefaultValue(prefs);
}

// Although const, this may replace the stored default, so asking for a default can end the life of
// a value lent by an earlier call.
const Value* PreferenceAttribute::GetDefaultValue(const DocumentPrefs* prefs) const {
  const Value* stored = GetTheDefaultValue();
  if (prefs == nullptr) return stored;
  OwnedValue made = FromPreferences(*prefs);
  if (made == nullptr) return stored;
  // An unchanged preference keeps the stored value, so that lent answers stay valid.
  if (made.get() == stored || (stored != nullptr && made->AsString() == stored->AsString())) {
    // The fresh value is dropped here. Equality is judged by text: if the stored default reads
    // "12" and the preference still gives 12, the old pointer is answered again.
    return stored;
  }
  // Taken before the move, because `made` cannot be relied on afterwards.
  const Value* answer = made.get();
  ReplaceDefault(std::move(made));
  return answer;
}

// Goes through the preference lookup, so the XML shows the preference as it stands now and the
// stored default is brought up to date on the way.
std::string PreferenceAttribute::GetDefaultValueAsXML(const Hypertext* document) const {
  if (document == nullptr) return BasicAttribute::GetDefaultValueAsXML(document);
  const Value* value = GetDefaultValue(&document->GetPreferences());
  return value != nullptr ? value->AsXML() : std::string();
}

OwnedValue PreferenceAttribute::FromPreferences(const DocumentPrefs& prefs) const {
  switch (kind_) {
    case 1:
      return Text(prefs.GetString("Creator"));
    case 2:
      return Text(prefs.GetString("MapFont"));
    case 3:
    // Kinds 3 and 24 read the same preference, so both defaults follow one setting; kind 25 has a
    // key of its own.
    case 24:
      return Color(prefs, "MapBackgroundColor");
    case 4:
      return Text(prefs.GetString("TitleFont"));
    case 5:
      return Value::ForBoolean(prefs.GetBoolean("ShowTitle"));
    case 6:
      return Value::ForString(prefs.GetString("ExportTemplatePath"));
    case 7:
      return Color(prefs, "TextColor");
    case 8:
      return Color(prefs, "TextBackgroundColor");
    case 9:
      return Text(prefs.GetHTMLExtension());
    case 10:
      return Text(prefs.GetString("ExportTextTemplatePath"));
    case 11:
      return Color(prefs, "TitleForegroundColor");
    case 12:
      return Color(prefs, "TitleBackgroundColor");
    case 13:
      return Color(prefs, "MapPrototypeColor");
    case 14:
      return Integer(prefs.GetParagraphSpacing());
    case 15:
      return Integer(prefs.GetLong("LeftMargin"));
    case 16:
      return Integer(prefs.GetLong("RightMargin"));
    case 17:
      return Value::ForBoolean(prefs.GetBoolean("ShowSidebar"));
    case 18:
      return Value::ForString(prefs.GetString("TextFont"));
    case 19:
      return Integer(prefs.GetTextSize());
    case 20:
      return Value::ForDouble(prefs.GetInteriorScale());
    case 21:
      return Value::ForRectangle(prefs.GetWindowRect());
    case 22:
      return Value::ForString(JustificationText(prefs.GetTextJustification()));
    case 23:
      return Value::ForBoolean(prefs.GetBoolean("AutoIndentLists"));
    case 25:
      return Color(prefs, "MapBackgroundColor2");
    case 26:
      return Text(prefs.GetString("MapBackgroundPattern"));
    // Kind 0 and numbers outside 1 to 26 end here; the null makes GetDefaultValue fall back on the
    // stored default.
    default:
      return nullptr;
  }
}
