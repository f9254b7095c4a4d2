// What a concrete note shows and exports, read from its own attributes; its
// moves on the map as undoable edits; its clipboard form, a name made from its
// text and its settings dialog; its word profile; and its fetches from the
// network, which run only for documents trusted to reach outside themselves.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"
#include "foundation/files/SFile.h"
#include "foundation/drawing/SFont.h"
#include "foundation/time/STime.h"
#include "foundation/files/SafePath.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBinding.h"
#include "model/notes/BoundSizes.h"
#include "model/notes/CNode.h"
#include "model/document/ClipWriter.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/seams/NetworkServices.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace {

// A text of at most this many bytes is a name as it stands.
constexpr std::size_t kWholeTextName = 511;
// The words of a longer text fill a name up to this many bytes.
constexpr std::size_t kNameFromWords = 512;
// U+2026 HORIZONTAL ELLIPSIS.
constexpr const char* kEllipsis = "\xE2\x80\xA6";
// A note fetches again at the earliest this many seconds after its last fetch.
constexpr std::uint64_t kFetchInterval = 300;

// The first sentence or line: cut at the first CR, LF, tab or full stop; the
// full stop stays.
std::string FirstSentence(const std::string& text) {
  const std::size_t cut = text.find_first_of("\r\n\t.");
  if (cut == std::string::npos) return text;
  return text.substr(0, text[cut] == '.' ? cut + 1 : cut);
}

std::string Lowered(std::string text) {
  Node::downcase(text);
  return text;
}

}  // namespace

// ---- Moving on the map ----

bool CNode::MoveTo(Node* parent, double x, double y, bool duplicate, bool makeAlias,
                   const NodeVector& bundle) {
  ThrowIfNil(parent, "a move needs a container");
  EditingActions* editing = EditingActions::Installed();
  if (!CanEdit() || editing == nullptr) return false;
  if (makeAlias) {
    editing->AliasBundle(this, bundle, parent, x, y);
  } else if (duplicate) {
    editing->DuplicateBundle(this, bundle, parent, x, y);
  } else {
    editing->MoveBundle(this, bundle, parent, ElderBrother(), x, y);
  }
  return true;
}

bool CNode::MoveTo(Node* parent, Node* after, bool duplicate, bool makeAlias,
                   const NodeVector& bundle) {
  ThrowIfNil(parent, "a move needs a container");
  EditingActions* editing = EditingActions::Installed();
  if (!CanEdit() || editing == nullptr) return false;
  if (makeAlias) {
    editing->AliasBundle(this, bundle, parent, after);
  } else if (duplicate) {
    editing->DuplicateBundle(this, bundle, parent, after);
  } else {
    editing->MoveBundle(this, bundle, parent, after);
  }
  return true;
}

void CNode::CalculateMapPosition(const Node* parent, const Node* after, const Node* next, double& x,
                                 double& y) const {
  GetPosition(x, y);
  if (after == nullptr && next == nullptr) {
    x = y = 0;
  } else if (parent != nullptr && parent != Father()) {
    FindAPlaceNear(after, next, x, y);
    AvoidCollision(parent, x, y);
  }
}

Node* CNode::PreceedsInMap(const Node* note, double x, double y) const {
  if (note == nullptr) return nullptr;
  if (note->Father() == this) return note->ElderBrother();
  return Node::PreceedsInMap(note, x, y);
}

// ---- Display values ----

double CNode::GetWidth() const {
  return BoundWidth(*this);
}

double CNode::GetHeight() const {
  return BoundHeight(*this);
}

bool CNode::IsLocked() const {
  thread_local AttributeBinding lock("Lock");
  return lock.BooleanOf(*this);
}

bool CNode::IsSticky() const {
  return GetBoolean("Sticky");
}

double CNode::LineSpacing() const {
  return GetDouble("LineSpacing") / 100 - 1;
}

PColor CNode::TextColor() const {
  return GetColor("TextColor");
}

void CNode::GetTextColors(PColor& fore, PColor& back) const {
  fore = TextColor();
  back = GetColor("TextBackgroundColor");
}

// An unknown family is no font either: the registry numbers it kUnknownFont.
int CNode::NameFont() const {
  const std::string name = GetString("NameFont");
  const DocumentPrefs* prefs = GetPreferences();
  if (name.empty() || prefs == nullptr) return 1;
  const int number = prefs->GetFontNumber(name);
  return number > 0 && number != SFont::kUnknownFont ? number : 1;
}

std::string CNode::TextFont() const {
  return GetString("TextFont");
}

int CNode::TextFontSize() const {
  return static_cast<int>(GetLong("TextFontSize"));
}

int CNode::GetNameAlignment() const {
  const std::string alignment = Lowered(GetString("NameAlignment"));
  if (alignment == "left") return -2;
  if (alignment == "right") return -1;
  if (alignment == "center") return 1;
  return 0;
}

PColor CNode::GetColor(const std::string& name) const {
  const std::string text = GetString(name);
  if (text.empty()) return PColor::Black();
  if (text == "normal") {
    if (const Node* prototype = GetPrototype()) return prototype->GetColor(name);
    return TranslateColor(GetDefaultAsString(name));
  }
  RGBColor channels;
  if (PColor::FromString(text, channels)) return PColor(text);
  return TranslateColor(text);
}

void CNode::SetColor(const PColor& color) {
  Set(std::string("Color"), Value::ForColor(color));
  Changed(kChangeDisplay);
}

void CNode::SetColor(const std::string& name) {
  if (name == "normal") {
    Remove(std::string("Color"));
  } else {
    Set(std::string("Color"), name);
  }
  Changed(kChangeDisplay);
}

// ---- Export values ----

// The extension comes from the document: empty, or a dot and letters and
// digits; anything else is ignored, leaving the document's preference.
std::string CNode::GetHTMLExtension() const {
  const std::string own = GetString("HTMLExportExtension");
  const bool plain = own.size() > 1 && own[0] == '.' &&
                     std::all_of(own.begin() + 1, own.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9');
                     });
  return own.empty() || plain ? own : Node::GetHTMLExtension();
}

// The name comes from the document: it may name an entry of the export folder
// and nothing else.
std::string CNode::ExportFileName() const {
  const std::string own = SafePath::CleanName(GetOriginal()->GetString("HTMLExportFileName"));
  return own.empty() ? DefaultFileName() : own;
}

bool CNode::CanExportChildren() const {
  return GetBoolean("HTMLExportChildren");
}

bool CNode::IsExportable() const {
  return !IsSeparator() || IsContainer() || (HasText() && !IsUntitled());
}

bool CNode::CanBeExported() const {
  return !IsRoot() && IsExportable() && !GetBoolean("HTMLDontExport");
}

std::string CNode::OpenParagraphMarkup(int index, char first) const {
  if (first == '\t') return GetString("HTMLIndentedParagraphStart");
  return GetString(index != 0 ? "HTMLParagraphStart" : "HTMLFirstParagraphStart");
}

std::string CNode::CloseParagraphMarkup(int index, char first) const {
  if (first == '\t') return GetString("HTMLIndentedParagraphEnd");
  return GetString(index != 0 ? "HTMLParagraphEnd" : "HTMLFirstParagraphEnd");
}

// ---- Clipboard form, names and settings ----

std::string CNode::ToXML() {
  ClipWriter* writer = ClipWriter::Installed();
  if (writer == nullptr) return {};
  std::ostringstream out;
  writer->ToClip(out, this);
  return out.str();
}

std::string CNode::MakeName() const {
  const std::string text = FirstSentence(Parser::Trim(GetText()));
  if (text.size() <= kWholeTextName) return text;
  std::string name;
  for (std::string_view word : CharClass::WordsOf(text)) {
    if (name.size() > kWholeTextName || name.size() + word.size() > kNameFromWords) break;
    if (!name.empty()) name += ' ';
    name += word;
  }
  return name + kEllipsis;
}

void CNode::Rename(bool flag) {
  if (IsRoot() || !CanEdit()) return;
  if (EditingActions* editing = EditingActions::Installed()) editing->EditNote(this, flag);
}

// ---- The network ----

bool CNode::TrustedToRun(const std::string& what) const {
  const Hypertext* document = GetHypertext();
  DocumentServices* owner = document != nullptr ? document->GetDocument() : nullptr;
  return owner != nullptr && owner->IsTrustedToRun(what, this);
}

// Only a lookup that would follow asks the document's trust, whose answer
// holds for all its network use: a geocoder is named, and the note has an
// address without coordinates.
void CNode::UpdateGeocode() {
  NetworkServices* network = NetworkServices::Installed();
  const Hypertext* document = GetHypertext();
  const std::string address = GetString("Address");
  if (network == nullptr || document == nullptr || document->GetDocument() == nullptr ||
      address.empty()) {
    return;
  }
  if (document->GetPreferences().GetString("GeocoderServer").empty()) return;
  if (GetDouble("Latitude") != 0 || GetDouble("Longitude") != 0) return;
  if (!TrustedToRun("look up the address \"" + address + "\" with a geocoding service")) return;
  network->Geocode(this);
}

// A "LastFetched" in the future does not hold a fetch back: the difference,
// taken unsigned, is then large.
void CNode::UpdateFromNetwork(bool force) {
  if (IsAlias()) return;
  UpdateGeocode();
  if (!GetBoolean("AutoFetch")) return;
  const std::string command = GetString("AutoFetchCommand");
  const std::string url = GetString("URL");
  if (command.empty() && url.empty()) return;
  if (!force) {
    const auto since =
        static_cast<std::uint64_t>(STime::CurrentTime() - GetDate("LastFetched").GetNew());
    if (since < kFetchInterval) return;
  }
  Hypertext* document = GetHypertext();
  if (document == nullptr || !TrustedToRun(command.empty() ? "fetch " + url : command)) return;
  document->FetchFromNetwork(this);
}

// ---- The word profile ----

void CNode::Index() {
  if (lynx_ == nullptr || !indexing_) return;
  Hypertext* document = GetHypertext();
  if (document != nullptr) {
    // Finding notes by name cannot wait.
    document->Renamed(this);
    if (document->PostponeProfile(this)) return;
  }
  BuildProfile();
}

void CNode::BuildProfile() {
  if (lynx_ == nullptr) return;
  Hypertext* document = GetHypertext();
  if (document != nullptr) document->WithdrawLynx(this);
  Rescan(document);
  if (document != nullptr) document->CountLynx(this);
}

void CNode::Rescan(Hypertext* document) {
  WordProfiles* engine = lynx_.get_deleter().Engine();
  engine->Scan(lynx_.get(), GetText());
  engine->Extend(lynx_.get(), Name());
  const std::shared_ptr<Props> registry = document != nullptr ? document->Attributes() : nullptr;
  const Attribute* user = registry != nullptr ? registry->GetAttribute("User") : nullptr;
  if (user == nullptr || !user->IsValid()) return;
  for (const Attribute* attribute = user->Son();
       attribute != nullptr && attribute->IsDescendedFrom(user); attribute = attribute->Next()) {
    if (attribute->GetType() == Value::kText && !attribute->IsAttributeCategory()) {
      engine->Extend(lynx_.get(), GetString(attribute));
    }
  }
}

void CNode::SuspendIndexing() {
  indexing_ = false;
}

void CNode::ResumeIndexing() {
  indexing_ = true;
  Index();
}

Lynx* CNode::GetLynx() const {
  return lynx_.get();
}

bool CNode::file_exists(const SFile& file) {
  return file.Exists();
}
