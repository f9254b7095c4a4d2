/*
 * Sets up the program's document model and answers its small requests for notes, links, defaults,
 * macros and word tests. Both constructors end in Equip, which rebuilds the attribute registry,
 * reads the configuration and, for a new document, makes the root. Notes and links come from
 * overridden factory methods, so code that knows just the base class still gets this program's
 * kinds. Colour names resolve through one table, which the link types share.
 */
#include "model/document/Tovra.h"
#include "model/seams/NetworkServices.h"

#include <cctype>

#include "foundation/text/Parser.h"
#include "foundation/files/SFile.h"
#include "foundation/changes/StChanges.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeCatalogue.h"
#include "model/links/CLink.h"
#include "model/notes/CNode.h"
#include "model/document/Colors.h"
#include "model/links/LinkTypes.h"
#include "model/values/LogicalResult.h"
#include "model/document/MacroList.h"
#include "model/notes/Node.h"
#include "model/attributes/Props.h"
#include "model/document/StampMenu.h"
#include "model/document/TovraColorReader.h"
#include "model/document/TovraLinkTypeReader.h"
#include "model/document/TovraMenuReader.h"
#include "model/document/TovraSelectionPolicy.h"
#include "model/values/Value.h"

// The base's own root would hold values of the base's attribute set, which the
// catalogue replaces, so this model asks the base for none and makes its root
// itself once the catalogue stands.
Tovra::Tovra(DocumentServices* document)
    : Hypertext(SFile(), document),
      colors_(std::make_unique<Colors>()),
      linkTypes_(MakeLinkTypes()) {
  Equip(true);
}

Tovra::Tovra(const SFile& file, DocumentServices* document)
    : Hypertext(file, document), colors_(std::make_unique<Colors>()), linkTypes_(MakeLinkTypes()) {
  Equip(false);
}

// The callback keeps `this`, so the table must not outlive the document. It reads colors_, which
// the class declares earlier, so that one is built before this table and destroyed after it.
std::unique_ptr<LinkTypes> Tovra::MakeLinkTypes() {
  return std::make_unique<LinkTypes>(
      [this](const std::string& text) { return TranslateColor(text); });
}

// Loads still under way for the notes must not outlive them.
Tovra::~Tovra() {
  if (NetworkServices* network = NetworkServices::Installed()) network->Forget(this);
}

void Tovra::Equip(bool root) {
  // During construction a virtual call stops at Tovra's own version, so a subclass's override of
  // this method or of the readers does not run here.
  InitializeProperties();
  if (root) {
    StIgnoreChanges ignoring(this);
    SetRoot(MakeNode());
    UpdateRootName();
  }
  SetSelectionPolicy(std::make_unique<TovraSelectionPolicy>(this));
  KeepLynx();
}

void Tovra::InitializeProperties() {
  ForgetQuennscapeColors();
  Attributes()->Clear();
  AttributeCatalogue::Build(*Attributes());
  // Colours are read before link types, whose colour names are looked up in the table filled here.
  ReadColors();
  ReadLinkTypes();
  ReadMenus();
}

void Tovra::ReadColors() {
  TovraColorReader::ReadConfiguration(this);
}

void Tovra::ReadLinkTypes() {
  TovraLinkTypeReader::ReadConfiguration(this);
}

void Tovra::ReadMenus() {
  TovraMenuReader::ReadConfiguration(this);
}

PColor Tovra::TranslateColor(const std::string& name) {
  return colors_->Get(name);
}

// Another document's window may show the Stamps menu: it is emptied only when
// it shows these stamps.
void Tovra::ClearStamps() {
  if (StampMenu::Shows(&stamps_)) StampMenu::Clear();
  stamps_.clear();
}

void Tovra::InstallMenus() {
  StampMenu::Install(&stamps_);
}

void Tovra::RemoveMenus() {
  StampMenu::Remove();
}

std::unique_ptr<Node> Tovra::MakeNode() {
  return CNode::Create(this);
}

Node* Tovra::MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) {
  return CNode::Create(name.c_str(), parent, after, x, y, true);
}

std::unique_ptr<Node> Tovra::MakeNode(const QnsCellStruct& record) {
  return CNode::Create(this, &record);
}

std::unique_ptr<Link> Tovra::CreateLink(const LinkRecord& record) {
  return std::make_unique<CLink>(record);
}

bool Tovra::LinkEditor(LinkRecord& record) {
  return CLink::DoEdit(nullptr, record);
}

// ---- Defaults ----

std::string Tovra::GetDefaultValueOf(const std::string& name) {
  const Attribute* attribute = GetAttribute(name);
  // An unknown name is told by IsValid, not by a null pointer. The empty result then looks the
  // same as that of an attribute without a default.
  if (!attribute->IsValid()) return {};
  const Value* value = attribute->GetDefaultValue(Root());
  return value != nullptr ? value->AsXML() : std::string();
}

bool Tovra::GetDefaultBooleanValueOf(const std::string& name) {
  return LogicalResult(GetDefaultValueOf(name)).IsTrue();
}

Node* Tovra::GetDefaultPrototype() {
  // HasNode comes first because the kept pointer may be to a note already gone: it is followed
  // only once the document is known to hold that note. A forgotten proposal comes back only
  // through SetDefaultPrototype.
  if (defaultPrototype_ != nullptr &&
      !(HasNode(defaultPrototype_) && defaultPrototype_->GetBoolean("IsPrototype"))) {
    defaultPrototype_ = nullptr;
  }
  return defaultPrototype_;
}

// ---- Macros ----

std::string Tovra::GetMacro(const std::string& name) {
  // Blanks go before quotes, since quotes behind a blank are not outermost: ' "greet" ' becomes
  // '"greet"', then 'greet'.
  return Macros().Get(Parser::TrimQuotes(Parser::Trim(name)));
}

bool Tovra::SetMacro(const std::string& name, const std::string& text) {
  Macros()[name] = text;
  return true;
}

void Tovra::DeleteMacro(const std::string& name) {
  Macros().erase(name);
}

// ---- Words and keywords ----

std::size_t Tovra::KeywordCount() const {
  const Attribute* user = GetAttribute("User");
  return user->IsValid() ? std::size_t(user->ChildCount()) : 0;
}

// Bytes, in the C locale: anything outside ASCII is no letter.
bool Tovra::IsWikiWord(const std::string& word) const {
  // "WikiWord" and "wikiWord" pass. "Wiki" fails because its one capital comes first, "WIKI"
  // because it has no small letter, and an empty word because neither flag is ever set.
  bool lower = false;
  bool innerUpper = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The character tests are undefined for negative values, which a plain char above 0x7F may
    // give, hence the cast.
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte > 0x7F || !std::isalpha(byte)) return false;
    if (std::islower(byte)) lower = true;
    if (i > 0 && std::isupper(byte)) innerUpper = true;
  }
  return lower && innerUpper;
}
