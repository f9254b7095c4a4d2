/*
 * Loads the colour configuration in one pass: the static entry points find and parse the file, and
 * Finish then hands each child of the root to Apply. Standard exceptions stop at the entry points,
 * so a document can be made even when its configuration cannot be read.
 */
#include "model/document/TovraColorReader.h"

#include <algorithm>
#include <climits>

#include "foundation/text/Parser.h"
#include "foundation/files/SFile.h"
#include "model/document/Colors.h"
#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"

void TovraColorReader::ReadConfiguration(Hypertext* document) {
  try {
    // ReadFile catches its own failures; the outer try is there for finding the file.
    ReadFile(document, SFile::ConfigFile(kFileName));
  } catch (const std::exception&) {
  }
}

void TovraColorReader::ReadFile(Hypertext* document, const SFile& file) {
  try {
    if (!file.Exists()) return;
    TovraColorReader reader(document);
    reader.Parse(file);
  } catch (const std::exception&) {
  }
}

bool TovraColorReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  Colors* colors = document_ != nullptr ? document_->GetColors() : nullptr;
  if (colors == nullptr) return true;
  DocumentPrefs* prefs = document_->GetEditablePreferences();
  for (const XMLItem* entry : root->Children()) Apply(*entry, *colors, prefs);
  return true;
}

void TovraColorReader::Apply(const XMLItem& entry, Colors& colors, DocumentPrefs* prefs) {
  if (entry.Is("color")) {
    colors.Add(&entry);
    return;
  }
  // Colours are handled above this test, so they load even when there are no preferences to edit.
  if (prefs == nullptr) return;
  if (entry.Is("mapfont")) prefs->SetMapFont(Parser::Trim(entry.Text()));
  if (entry.Is("textfont")) prefs->SetTextFont(Parser::Trim(entry.Text()));
  if (entry.Is("mapfontsize")) prefs->SetMapLabelSize(Points(entry));
  if (entry.Is("textsize")) prefs->SetTextSize(Points(entry));
  if (entry.Is("paragraphspacing")) prefs->SetParagraphSpacing(Points(entry));
}

int TovraColorReader::Points(const XMLItem& entry) {
  // The clamp precedes the narrowing: with a 64-bit long, 3000000000 becomes 2147483647 instead of
  // wrapping to a negative size.
  return int(std::clamp<long>(entry.TextAsInt(), INT_MIN, INT_MAX));
}
