// Resolves arbitrary designator text on a small note tree (one note, a set of
// notes, and the creation of a path), filters links by the text as a pattern, and
// reads the text as link records, which then become links of the document. Nothing
// may crash or hang; every designated note belongs to the tree; every record read
// writes and reads back the same; a link's anchor text is a part of its source's
// text, or "(web)" for an anchor past it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSetUp.h"
#include "model/content/Content.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/HTPath.h"
#include "model/records/QnsLinkStruct.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeEditingActions.h"
#include "support/FakeLinks.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

// The tree of documents/Designators.lrd, numbered in outline order from 1:
// root: Inbox; A (A1 (A1a), A2 a separator, not exportable, 4ever by "4ever");
// B (an alias of A). A and A1 have text.
class SmallDocument {
 public:
  // A note of the tree, or one that a creation made below it.
  bool Holds(const Node* note) const {
    for (const Node* at = &root; at != nullptr; at = at->Next()) {
      if (at == note) return true;
    }
    return false;
  }

  ReadDocument read{ReadDocument::Fixture("Designators.lrd")};
  Hypertext& document = read.model;
  Node &root = read.Root(), &a = read.Note("A"), &a1 = read.Note("A1"), &a1a = read.Note("A1a"),
       &a2 = read.Note("A2"), &alias = *a.Brother();
};

void ResolveDesignator(SmallDocument& tree, const std::string& text) {
  const std::vector<Node*> starts = {&tree.root, &tree.a1a, &tree.alias, &tree.a2};
  for (Node* start : starts) {
    for (bool exportOnly : {false, true}) {
      const HTPath path(text, exportOnly);
      Node* found = path.Get(start);
      Check(found == nullptr || tree.Holds(found));
      for (Node* note : path.All(start)) Check(tree.Holds(note));
    }
  }
  HTPath creating(text);
  Node* made = creating.Create(&tree.a1);
  Check(made == nullptr || tree.Holds(made));
}

void FilterLinks(SmallDocument& tree, const std::string& pattern) {
  FakeLink one(&tree.a, &tree.a1, pattern), two(&tree.a1, &tree.root, "");
  two.hidden = true;
  LinkBundle bundle;
  bundle.push_back(&one);
  bundle.push_back(&two);
  for (Link* link : bundle.OnPath(pattern)) Check(link == &one || link == &two);
}

void MakeLink(SmallDocument& tree, const LinkRecord& record) {
  LinkManager& links = *tree.document.Links();
  Link* link = links.Add(tree.document.CreateLink(record));
  Check(links.Has(link) && link->GetSourceLength() >= 0 && link->GetDestLength() >= 0);
  const std::string anchor = link->AnchorText();
  const std::string& text = link->SourceNode()->GetContent().GetText();
  Check(anchor.empty() || anchor == "(web)" || text.find(anchor) != std::string::npos);
  Check(link->IsTextLinkFor(record.sourceStart) == (record.sourceStart >= 0));
  QnsLinkStruct legacy;
  link->GetQuennscapeLinkData(legacy);
  Check(links.ListLinksFrom(record.source, true).size() == 1);
  links.Delete(link);
  Check(!links.Has(link) && links.size() == 0);
}

void ReadRecords(SmallDocument& tree, const std::string& text) {
  std::istringstream stream(text);
  LinkRecord record;
  for (int count = 0; count < 64 && record.FromStream(stream, &tree.document); ++count) {
    if (record.source == nullptr || record.dest == nullptr) continue;
    std::ostringstream written;
    written << record;
    std::istringstream again(written.str());
    LinkRecord reread;
    Check(reread.FromStream(again, &tree.document));
    Check(reread.source == record.source && reread.dest == record.dest);
    Check(reread.name == record.name && reread.guard == record.guard && reread.url == record.url &&
          reread.target == record.target && reread.title == record.title);
    Check(reread.sourceStart == record.sourceStart && reread.sourceLength == record.sourceLength &&
          reread.destStart == record.destStart && reread.destLength == record.destLength &&
          reread.frame == record.frame);
    MakeLink(tree, record);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  SetUpOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ScopedInstall<FakeActionLanguage> language;
  language->answers["$Friends"] = "A1;/A/A2;children(/A)";
  language->answers["$Self"] = "$Self";
  SmallDocument tree;
  // The notes creation makes go with the fake, before the tree they hang in.
  ScopedInstall<FakeEditingActions> editing;
  ResolveDesignator(tree, text);
  FilterLinks(tree, text);
  ReadRecords(tree, text);
  return 0;
}
