// A news item or a feed source that a desktop feed reader hands over by drag
// and drop or the clipboard, as an XML property list. An item fills a note
// with its title, address and description; a source makes the note fetch the
// feed itself. Data that does not read leaves the note as it was.
#pragma once

#include <map>
#include <string>

class Node;
class XMLItem;

class NetNewsWireReader {
 public:
  static constexpr const char* kNetNewsWireItemFlavor = "RSSi";
  static constexpr const char* kNetNewsWireSourceFlavor = "RSSs";

  explicit NetNewsWireReader(const std::string& data);
  virtual ~NetNewsWireReader() = default;

  virtual bool IsValid() const { return valid_; }
  // The text stored for the key; empty when there is none.
  virtual std::string Get(const std::string& key) const;
  // Fills the note from an item (kNetNewsWireItemFlavor) or a source (any other).
  virtual void SetNode(const std::string& flavor, Node* note) const;

 private:
  void Process(const XMLItem* root);

  bool valid_ = false;
  std::map<std::string, std::string> values_;
};
