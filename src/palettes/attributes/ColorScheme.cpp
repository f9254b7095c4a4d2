/*
 * Carries a document's colours and type settings to and from a small XML file. Saving runs from
 * Of, which copies the document's values, through Text to the file; loading runs from FromFile
 * through FromText and ReadEntry to ApplyTo. Reading is strict and all or nothing: the first
 * unsound entry ends it with a reason, and neither the caller's scheme nor the document has been
 * changed by then. Applying merges: colours the scheme lacks stay in the document, and empty fonts
 * leave the present ones.
 */
#include "palettes/attributes/ColorScheme.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "foundation/files/SafeSave.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Warn.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"
#include "model/seams/DocumentPrefs.h"
#include "prefs/preferences/Prefs.h"

namespace {

// Text writes these names and FromText matches them. After renaming the root, files saved earlier
// would be refused; after renaming another element, its old entries would be skipped without a
// word.
constexpr const char* kRoot = "colors";
constexpr const char* kColor = "color";
constexpr const char* kMapFont = "mapfont";
constexpr const char* kTextFont = "textfont";
constexpr const char* kMapFontSize = "mapfontsize";
constexpr const char* kTextSize = "textsize";
constexpr const char* kParagraphSpacing = "paragraphspacing";

// Text made safe inside an attribute value or an element: the five marks as
// entities, line ends and tabs as character references, other control
// characters left out.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\t': out += "&#9;"; break;
      // Written as they are, line ends and tabs in an attribute value would be turned into spaces
      // by an XML parser; as references they survive.
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default:
        // The cast matters where char is signed: the bytes of UTF-8 letters from 0x80 up would be
        // negative and would be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
  }
  return out;
}

void PutValue(std::ostringstream& out, const char* element, const std::string& value) {
  // The value follows a line end, as in "<textsize >", a new line, then "12</textsize>". ReadSize
  // and ReadFont trim their text for this reason.
  out << '<' << element << " >\n" << value << "</" << element << ">\n";
}

std::string Trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  // Blank text must stop here, because substr throws when given npos as its start.
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

bool ReadSize(const XMLItem& entry, long& size, std::string& reason) {
  const std::string digits = Trimmed(entry.Text());
  long value = 0;
  // Four digits at most keep the value under 10000, so the sum cannot overflow. "12" gives 1, then
  // 1 * 10 + 2 = 12; "-5" fails at its sign, "00012" by its length.
  bool sound = !digits.empty() && digits.size() <= 4;
  for (const char c : digits) {
    if (c < '0' || c > '9') sound = false;
    if (sound) value = value * 10 + (c - '0');
  }
  if (!sound || value > ColorScheme::kLargestSize) {
    reason = "the size \"" + digits + "\" of <" + entry.Kind() + "> is not a number from 0 to " +
             std::to_string(ColorScheme::kLargestSize);
    return false;
  }
  size = value;
  return true;
}

// A colour text read strictly: a number sign takes three or six hexadecimal
// digits, the other forms are those colours are written in.
bool ReadColor(const std::string& text, RGBColor& color) {
  if (!text.empty() && text[0] == '#') {
    // The lengths include the number sign: "#fff" has 4 characters and "#ffffff" has 7. A text
    // such as "#12g" passes the length test and fails the next one.
    if (text.size() != 4 && text.size() != 7) return false;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
  }
  return PColor::FromString(text, color);
}

bool ReadFont(const XMLItem& entry, std::string& font, std::string& reason) {
  std::string name = Trimmed(entry.Text());
  // The length is counted in bytes after trimming, so accented letters count more than once. An
  // empty name is accepted, and ApplyTo then leaves the document's font alone.
  if (name.size() > ColorScheme::kLongestFontName) {
    reason = "the font name of <" + entry.Kind() + "> is longer than " +
             std::to_string(ColorScheme::kLongestFontName) + " bytes";
    return false;
  }
  font = std::move(name);
  return true;
}

// One child of the root into the scheme; false, with the reason, when it is unsound.
bool ReadEntry(const XMLItem& entry, ColorScheme& scheme, std::string& reason) {
  // Entries are flat. This is tested before the kind, so an element of an unknown kind that holds
  // others is refused too.
  if (entry.Children().begin() != entry.Children().end()) {
    reason = "<" + entry.Kind() + "> holds other elements";
    return false;
  }
  if (entry.Is(kColor)) {
    const std::string& name = entry.Get("name");
    RGBColor color;
    if (name.empty()) {
      reason = "a colour has no name";
      return false;
    }
    // Names are looked up before colours written out: such a name would change one.
    if (PColor::FromString(name, color)) {
      reason = "the name \"" + name + "\" is a colour of its own";
      return false;
    }
    if (!ReadColor(entry.Get("color"), color)) {
      reason = "the colour \"" + entry.Get("color") + "\" of \"" + name + "\" is no colour";
      return false;
    }
    // emplace keeps the first colour and reports the second as not inserted; the whole file is
    // then refused instead of one of the two being picked.
    if (!scheme.colors.emplace(name, color).second) {
      reason = "the colour \"" + name + "\" is given twice";
      return false;
    }
    return true;
  }
  // Unlike a colour, a font or size given twice is no error: the later entry replaces the earlier.
  if (entry.Is(kMapFont)) return ReadFont(entry, scheme.type.mapFont, reason);
  if (entry.Is(kTextFont)) return ReadFont(entry, scheme.type.textFont, reason);
  if (entry.Is(kMapFontSize)) return ReadSize(entry, scheme.type.mapFontSize, reason);
  if (entry.Is(kTextSize)) return ReadSize(entry, scheme.type.textSize, reason);
  if (entry.Is(kParagraphSpacing)) return ReadSize(entry, scheme.type.paragraphSpacing, reason);
  // Childless elements of other kinds are passed over, so a file with additional settings can
  // still be read.
  return true;
}

}  // namespace

ColorScheme ColorScheme::Of(Hypertext* document) {
  ColorScheme scheme;
  const Colors* table = document != nullptr ? document->GetColors() : nullptr;
  if (table == nullptr) return scheme;
  for (const auto& [name, color] : *table) scheme.colors.emplace(name, color);
  // Without preferences of this class, the scheme keeps its default type settings and still holds
  // the colours. The braces fill the fields by position, so their order must follow the
  // declaration.
  if (const auto* prefs = dynamic_cast<const Prefs*>(document->GetEditablePreferences())) {
    scheme.type = {prefs->GetString("MapFont"), prefs->GetString("TextFont"), prefs->GetMapLabelSize(),
                   prefs->GetTextSize(), prefs->GetParagraphSpacing()};
  }
  return scheme;
}

std::string ColorScheme::Text() const {
  std::ostringstream out;
  out << '<' << kRoot << " version=\"1\" >\n";
  for (const auto& [name, color] : colors) {
    out << '<' << kColor << " name=\"" << Escaped(name) << "\" color=\"" << PColor::ToString(color)
        << "\"  />\n";
  }
  PutValue(out, kMapFont, Escaped(type.mapFont));
  PutValue(out, kTextFont, Escaped(type.textFont));
  PutValue(out, kMapFontSize, std::to_string(type.mapFontSize));
  PutValue(out, kTextSize, std::to_string(type.textSize));
  PutValue(out, kParagraphSpacing, std::to_string(type.paragraphSpacing));
  out << "</" << kRoot << ">\n";
  return out.str();
}

bool ColorScheme::FromText(const std::string& text, ColorScheme& scheme, std::string& reason) {
  // FromFile tests the size before loading the file; testing again here covers text from other
  // callers and a file that grew in between.
  if (text.size() > kLargestFile) {
    reason = "it is larger than a colour scheme can be";
    return false;
  }
  XMLReader reader;
  if (!reader.Parse(text) || reader.Root() == nullptr) {
    reason = reader.ErrorMessage().empty() ? "it is not XML" : reader.ErrorMessage();
    return false;
  }
  if (!reader.Root()->Is(kRoot)) {
    reason = "it is not a colour scheme";
    return false;
  }
  // Entries go into a local scheme that is moved out after the last one succeeds, so a failure
  // halfway leaves the caller's scheme as it was.
  ColorScheme read;
  for (const XMLItem* entry : reader.Root()->Children()) {
    if (!ReadEntry(*entry, read, reason)) return false;
  }
  scheme = std::move(read);
  return true;
}

bool ColorScheme::FromFile(const std::filesystem::path& file, ColorScheme& scheme, std::string& reason) {
  std::error_code error;
  // The form with an error code does not throw; a missing file comes back as a reason.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    reason = error.message();
    return false;
  }
  if (size > kLargestFile) {
    reason = "it is larger than a colour scheme can be";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened leaves the stream failed but not at its end, and is caught
  // here; otherwise it would pass for an empty text.
  if (!in && !in.eof()) {
    reason = "it cannot be read";
    return false;
  }
  return FromText(text, scheme, reason);
}

void ColorScheme::ApplyTo(Hypertext* document) const {
  Colors* table = document != nullptr ? document->GetColors() : nullptr;
  if (table == nullptr) return;
  // Colours are added one by one and none is removed.
  for (const auto& [name, color] : colors) table->Add(name, PColor(color));
  if (DocumentPrefs* prefs = document->GetEditablePreferences()) {
    if (!type.mapFont.empty()) prefs->SetMapFont(type.mapFont);
    if (!type.textFont.empty()) prefs->SetTextFont(type.textFont);
    // A size of 0 can be read from a file but leaves the document's own size in place. For
    // paragraph spacing 0 is a real value and is applied, so the test there is against negatives,
    // which ReadSize never gives.
    if (type.mapFontSize > 0) prefs->SetMapLabelSize(int(type.mapFontSize));
    if (type.textSize > 0) prefs->SetTextSize(int(type.textSize));
    if (type.paragraphSpacing >= 0) prefs->SetParagraphSpacing(int(type.paragraphSpacing));
  }
}

bool ColorScheme::Save(Hypertext* document) {
  if (document == nullptr || document->GetColors() == nullptr) return false;
  // The text is made before the dialog opens, so it holds the document as it was when saving was
  // asked for.
  const std::string text = Of(document).Text();
  const auto choice = Dialogs::Current().ChooseSaveFile(kProposedName, "Save the colour scheme as:", {});
  if (!choice) return false;
  // Mode 0644 lets the owner write and everyone else read.
  SafeSave::Write(choice->file, text, 0644);
  return true;
}

bool ColorScheme::Load(const std::filesystem::path& file, Hypertext* document) {
  ColorScheme scheme;
  std::string reason;
  if (!FromFile(file, scheme, reason)) {
    // Reasons are written as clauses without a full stop to fit this sentence: "... was not read:
    // it is not XML." New ones should keep that form.
    warn("The colour scheme \"" + file.filename().string() + "\" was not read: " + reason + ".");
    return false;
  }
  scheme.ApplyTo(document);
  return true;
}
