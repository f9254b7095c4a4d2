/*
 * Splits the card into a key-to-value map on construction, then answers each query by looking
 * through that map. Exact keys go through Field, while properties that carry parameters are found
 * by pieces of their key through FirstContaining. For writes the answers into a note and leaves
 * the note alone unless the card is valid.
 */
#include "document/import/VCard.h"

#include <string_view>

#include "document/import/ImportText.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

VCard::VCard(const std::string& text) : text_(ImportText::AsUTF8(text)) {
  Parse();
}

// Lines of any convention read alike, and none is cut at any length.
void VCard::Parse() {
  const std::string lines = ImportText::WithLineBreaks(text_, '\n');
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    const std::string_view line(lines.data() + start, end - start);
    start = end + 1;
    // "TEL;type=WORK:555" gives the key "TEL;type=WORK" and the value "555"; later colons stay in
    // the value. A line without a colon becomes a key with an empty value.
    const std::size_t colon = line.find(':');
    const std::string key(line.substr(0, colon));
    if (key.empty()) continue;
    // Stops at the end of the first card, so a second one cannot overwrite its fields. Within a
    // card, a repeated key keeps its last value.
    if (key == "END") return;
    fields_[key] = colon == std::string_view::npos ? "" : std::string(line.substr(colon + 1));
  }
}

bool VCard::IsValid() const {
  return Field("BEGIN") == "VCARD";
}

std::string VCard::Field(const std::string& key) const {
  const auto found = fields_.find(key);
  return found != fields_.end() ? found->second : "";
}

std::string VCard::FirstContaining(const std::string& part, const std::string& other) const {
  for (const auto& [key, value] : fields_) {
    // An empty `other` is found in every key, so the default argument adds no condition. The match
    // is case-sensitive.
    if (key.find(part) != std::string::npos && key.find(other) != std::string::npos) return value;
  }
  return "";
}

std::string VCard::FullName() const {
  return Field("FN");
}

std::string VCard::Org() const {
  return Field("ORG");
}

std::string VCard::EMail() const {
  return FirstContaining("EMAIL");
}

std::string VCard::Telephone() const {
  // An empty value counts as no preferred number, so the search falls back to the first key with
  // "TEL;".
  const std::string preferred = FirstContaining("TEL;", "type=pref");
  return !preferred.empty() ? preferred : FirstContaining("TEL;");
}

std::string VCard::HomeTelephone() const {
  const std::string home = FirstContaining("TEL;", "type=HOME");
  return !home.empty() ? home : FirstContaining("TEL;");
}

std::string VCard::Address() const {
  return FirstContaining("ADR;");
}

std::string VCard::AIM() const {
  return FirstContaining("X-AIM");
}

std::string VCard::ABUID() const {
  const std::string escaped = FirstContaining("X-ABUID");
  std::string plain;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // Skips the backslash and copies the character after it unexamined, so "A\:B" gives "A:B" and
    // a doubled backslash gives one. A backslash at the very end has nothing to escape and is
    // kept.
    if (escaped[i] == '\\' && i + 1 < escaped.size()) ++i;
    plain += escaped[i];
  }
  return plain;
}

void VCard::For(Node* note) const {
  if (note == nullptr || !IsValid()) return;
  // Text and name are filled only where the note has none of its own, whereas the attributes below
  // are overwritten. The visible text gets '\r' breaks, but RawData keeps the card's own line
  // ends.
  if (!note->HasText()) note->SetText(ImportText::WithLineBreaks(text_, '\r'));
  note->Set("RawData", text_);
  if (note->IsUntitled()) note->SetName(FullName());
  note->Set("FullName", FullName());
  note->Set("Email", EMail());
  note->Set("Organization", Org());
  note->Set("Telephone", Telephone());
  note->Set("Address", Address());
  note->Set("AIM", AIM());
  if (Node* person = PersonPrototype(note)) {
    note->SetPrototype(person, false);
  } else {
    // Sets the key attributes on the note itself only when no prototype is there to be used.
    note->Set("KeyAttributes", kPersonKeyAttributes);
  }
  if (const std::string id = ABUID(); !id.empty()) note->Set("URL", "addressbook://" + id);
}

Node* VCard::PersonPrototype(const Node* note) {
  Hypertext* model = note->GetHypertext();
  // The built-in prototype only: a note that is merely named "Person" is not it.
  Node* person = model != nullptr ? BuiltInPrototypes(model).HasPersonPrototype() : nullptr;
  // Excludes the note itself, which would otherwise become its own prototype when a card is read
  // into the Person prototype.
  return person != nullptr && person != note && person->CanBePrototype() ? person : nullptr;
}
