/*
 * Parses the property list once, in the constructor, into a map of strings that Get and SetNode
 * then read. Data that fails to parse, or holds no element to read, leaves the reader invalid, and
 * SetNode then does nothing.
 */
#include "model/document/NetNewsWireReader.h"

#include "foundation/changes/StChanges.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/notes/Node.h"

NetNewsWireReader::NetNewsWireReader(const std::string& data) {
  XMLReader reader;
  if (reader.Parse(data)) Process(reader.Root());
}

namespace {

const XMLItem* FirstChildOf(const XMLItem* item) {
  if (item == nullptr) return nullptr;
  for (const XMLItem* child : item->Children()) return child;
  return nullptr;
}

}  // namespace

// Only the first dictionary is read; a key waits for the next string value,
// and values of other kinds are passed over.
void NetNewsWireReader::Process(const XMLItem* root) {
  const XMLItem* top = FirstChildOf(root);
  // The dictionary may be the root's first child or be wrapped one level deeper, as in an array,
  // where the first element is taken.
  const XMLItem* dictionary = top != nullptr && top->Is("dict") ? top : FirstChildOf(top);
  if (dictionary == nullptr) return;
  valid_ = true;
  std::string key;
  for (const XMLItem* child : dictionary->Children()) {
    if (child->Is("key")) {
      key = child->Text();
    } else if (child->Is("string")) {
      values_[key] = child->Text();
      // Clearing the key keeps a second string in a row from overwriting the value just stored.
      key.clear();
    }
  }
}

std::string NetNewsWireReader::Get(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string();
}

void NetNewsWireReader::SetNode(const std::string& flavor, Node* note) const {
  if (!valid_ || note == nullptr) return;
  StChanges changes(note);
  if (flavor == kNetNewsWireItemFlavor) {
    note->SetText(Get("rssItemDescription"));
    note->Set("URL", Get("rssItemLink"));
    note->SetName(Get("rssItemTitle"));
    return;
  }
  note->Set("URL", Get("sourceRSSURL"));
  note->SetName(Get("sourceName"));
  note->SetBoolean("AutoFetch", true);
  // Comes last, when the note already has its address.
  note->UpdateFromNetwork(true);
}
