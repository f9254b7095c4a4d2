/*
 * Builds notes from a file of words separated by white space. Import reads the top-level records,
 * and each parser it calls reads on from the opening word to its own closing word, so the caller
 * can go on from there. The position in the shared stream is thus the whole parsing state. When
 * the text ends early the loops simply stop, and the notes made so far remain.
 */
#include "document/import/TambletImporter.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "document/import/TextImporter.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/Warn.h"
#include "foundation/text/UTF8.h"
#include "model/adornments/Adornment.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The top-level records that are skipped up to their ")".
constexpr std::array<std::string_view, 5> kSkipped = {"WebFarm(", "Window(", "BackgroundColor(",
                                                      "ItemColorsEx(", "Count("};
// Positions in the file are in pixels; the map's units are 64 of them.
constexpr double kPixelsPerUnit = 64.0;

}  // namespace

TambletImporter::TambletImporter(const SFile& file, Node* parent) : file_(file), parent_(parent) {}

void TambletImporter::Import() {
  if (parent_ == nullptr || parent_->GetHypertext() == nullptr) return;
  // The text is read before anything changes, so a file that gives none leaves the parent as it
  // was, its name included.
  const std::optional<std::string> text = TextImporter::TextFromFile(file_);
  if (!text) return;
  StChanges batch(parent_);
  parent_->SetName(std::string(UTF8::CutToBytes(file_.Name(), TextImporter::kLongestName)));
  std::istringstream in(*text);
  Node* last = nullptr;
  std::string word;
  while (in >> word) {
    if (word == "Acorn[") {
      last = ParseAcorn(in, parent_, last);
    } else if (word == "Bunch[") {
      last = ParseBunch(in, parent_, last, 1);
    } else if (word == "Signpost[") {
      // The signpost is placed after the last note but does not become the last note itself, so
      // the next acorn or bunch still follows the note before it.
      ParseSignpost(in, parent_, last);
    } else if (word == "Picture[") {
      ParsePicture(in);
    } else {
      for (const std::string_view skipped : kSkipped) {
        if (word == skipped) SkipTo(in, ")");
      }
    }
  }
}

// Also consumes the word it looks for. The closing word must stand alone: "x)" does not match ")".
void TambletImporter::SkipTo(std::istream& in, const std::string& word) {
  std::string each;
  while (in >> each && each != word) {
  }
}

// A count of characters, then that many characters not counting white space.
void TambletImporter::ParsePicture(std::istream& in) {
  in >> std::ws;
  std::size_t count = 0;
  // Kept as an int so that EOF stays distinct from every byte, and so that isdigit and isspace get
  // values they accept.
  int c = in.get();
  while (c != EOF && std::isdigit(c)) {
    // A count past any text stops at the text's end all the same.
    if (count < (std::size_t(1) << 40)) count = count * 10 + std::size_t(c - '0');
    c = in.get();
  }
  // The count decides where the data ends, so a ")" within it does not close the record early.
  // With "3 a b c )", the three letters use up the count and SkipTo then takes the ")".
  while (count > 0 && (c = in.get()) != EOF) {
    if (!std::isspace(c)) --count;
  }
  SkipTo(in, ")");
}

Node* TambletImporter::ParseSignpost(std::istream& in, Node* parent, Node* after) {
  Node* signpost = Adornment::Create(parent, after, 0, 0, true);
  signpost->SetDouble("Height", 1.5);
  signpost->SetDouble("Width", 6.0);
  signpost->SetColor("transparent");
  DoParseAcorn(in, signpost);
  return signpost;
}

Node* TambletImporter::ParseAcorn(std::istream& in, Node* parent, Node* after) {
  Node* acorn = parent->GetHypertext()->MakeNode("", parent, after, 0, 0);
  acorn->SetDouble("Height", 0.5);
  acorn->SetDouble("Width", 3.0);
  DoParseAcorn(in, acorn);
  return acorn;
}

void TambletImporter::DoParseAcorn(std::istream& in, Node* note) {
  std::string word;
  while (in >> word && word != "]") {
    // Skipping an unknown field to its ")" keeps its contents from being taken for fields or for
    // the closing "]".
    if (!ParseField(word, in, note)) SkipTo(in, ")");
  }
}

Node* TambletImporter::ParseBunch(std::istream& in, Node* parent, Node* after, int depth) {
  Node* bunch = parent->GetHypertext()->MakeNode("", parent, after, 0, 0);
  std::string word;
  while (in >> word && word != "]") {
    // The members are read up to their "}", after which this loop goes on with the bunch's own
    // fields.
    if (word == "contains{") {
      ParseMembers(in, bunch, depth);
    } else {
      ParseField(word, in, bunch);
    }
  }
  return bunch;
}

void TambletImporter::ParseMembers(std::istream& in, Node* bunch, int depth) {
  Node* last = nullptr;
  std::string word;
  while (in >> word && word != "}") {
    if (word == "Acorn[") {
      last = ParseAcorn(in, bunch, last);
    } else if (word == "Bunch[" && depth < kDeepestBunch) {
      // The depth limit bounds the recursion between ParseBunch and ParseMembers, so a deeply
      // nested file cannot exhaust the call stack.
      last = ParseBunch(in, bunch, last, depth + 1);
    } else if (!warned_) {
      // One warning is enough: a damaged file would otherwise ask once per word.
      warned_ = true;
      warn("Unexpected word in a bunch: " + word);
    }
  }
}

// Reads the rest of a known field, its closing ")" included. For an unknown word it answers false
// and reads nothing, which leaves the skipping to the caller.
bool TambletImporter::ParseField(const std::string& word, std::istream& in, Node* note) {
  std::string skipped;
  if (word == "id(") {
    for (int i = 0; i < 3; ++i) in >> skipped;
  } else if (word == "editor(") {
    SkipTo(in, ")");
  } else if (word == "label(") {
    note->SetName(Words(in));
  } else if (word == "url(") {
    std::string url;
    in >> url >> skipped;
    note->Set("URL", url);
    note->SetBoolean("ViewInBrowser", true);
  } else if (word == "comment(") {
    note->SetText(Words(in));
  } else if (word == "at(") {
    std::string x, y;
    in >> x >> y >> skipped;
    // Pixels become map units before Grid is applied: 128 pixels are 2 units.
    note->SetDouble("Xpos", note->Grid(Number(x) / kPixelsPerUnit));
    note->SetDouble("Ypos", note->Grid(Number(y) / kPixelsPerUnit));
  } else {
    return false;
  }
  return true;
}

// Runs of white space, line breaks among them, become single spaces. Only a ")" standing alone
// ends the text, so "(see below)" is kept whole.
std::string TambletImporter::Words(std::istream& in) {
  std::string joined;
  std::string word;
  while (in >> word && word != ")") {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

double TambletImporter::Number(const std::string& word) {
  // strtod reads as much of a number as the word starts with and gives 0 when there is none.
  // Infinite and NaN results are also turned into 0, so that a position is always computed from a
  // finite number.
  const double number = std::strtod(word.c_str(), nullptr);
  return std::isfinite(number) ? number : 0;
}
