/*
 * Keeps a list of applications as two parallel vectors, signatures and names, where equal indexes
 * belong together. The shared list is filled on first demand by Initialize, from the configuration
 * file through HelpersReader or else from BuiltIn. Callers get copies from ForHTML, so changing
 * one does not touch the shared list.
 */
#include "prefs/desktop/Helpers.h"

#include <stdexcept>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"

Helpers& Helpers::Shared() {
  static Helpers html;
  return html;
}

bool& Helpers::Initialized() {
  static bool sInitialized = false;
  return sInitialized;
}

void Helpers::Initialize() {
  if (Initialized()) return;
  Helpers loaded;
  // Only a failed load brings in the built-in list. A file that parses but holds no helpers gives
  // an empty list.
  if (!loaded.Load(SFile::ConfigFile(kFileName))) loaded = BuiltIn();
  Shared() = loaded;
  // Set last, so an exception on the way leaves the list marked as not loaded and the next call
  // tries again.
  Initialized() = true;
}

Helpers Helpers::ForHTML() {
  Initialize();
  return Shared();
}

void Helpers::Default() {
  Shared() = BuiltIn();
  // Marks the list as loaded, or the next Initialize would replace it with the file's.
  Initialized() = true;
}

Helpers Helpers::BuiltIn() {
  Helpers helpers;
  helpers.Add(MakeFourCharCode("MOSS"), "Netscape");
  helpers.Add(MakeFourCharCode("MSIE"), "Internet Explorer");
  helpers.Add(MakeFourCharCode("Sfri"), "Safari");
  helpers.Add(MakeFourCharCode("DmWr"), "Dreamweaver");
  helpers.Add(MakeFourCharCode("JyWs"), "Page Spinner");
  helpers.Add(MakeFourCharCode("ALFA"), "Alpha");
  helpers.Add(MakeFourCharCode("R*ch"), "BBEdit");
  helpers.Add(MakeFourCharCode("ttxt"), "Simple Text");
  return helpers;
}

FourCharCode Helpers::GetType(int i) const {
  if (i < 0) throw std::out_of_range("no such helper");
  // Past the end, at() throws the same exception as the check above.
  return types_.at(std::size_t(i));
}

std::string Helpers::GetName(int i) const {
  if (i < 0) throw std::out_of_range("no such helper");
  return names_.at(std::size_t(i));
}

FourCharCode Helpers::GetType(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return types_[i];
  }
  return kUnknown;
}

// Both vectors must grow together, since lookups use an index from one in the other.
void Helpers::Add(FourCharCode signature, const std::string& name) {
  types_.push_back(signature);
  names_.push_back(name);
}

void Helpers::Clear() {
  types_.clear();
  names_.clear();
}

bool Helpers::Load(const SFile& file) {
  try {
    if (!file.Exists() || file.GetLength() > kMaxFileSize) return false;
    // Parsed into a separate list because the reader clears its target before filling it; this one
    // is replaced only after success.
    Helpers read;
    HelpersReader reader(read);
    if (!reader.Parse(file.Read())) return false;
    *this = read;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

FourCharCode Helpers::Pack(const std::string& signature) {
  FourCharCode code = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast to an unsigned byte stops values above 0x7F from spreading sign bits over the
    // earlier bytes. "ab" packs to 0x61622020, and bytes after the fourth are ignored.
    const auto byte = i < signature.size() ? std::uint8_t(signature[i]) : std::uint8_t(' ');
    code = (code << 8) | byte;
  }
  return code;
}

bool HelpersReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  helpers_.Clear();
  for (const XMLItem* helper : root->Children()) {
    helpers_.Add(Helpers::Pack(helper->Get("signature")), helper->Get("name"));
  }
  return true;
}
