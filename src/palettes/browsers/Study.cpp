/*
 * Measures a whole document and writes the result twice, as labelled lines into view_ and as one
 * row of tab-separated fields into file_. For empties both streams, checks the document and its
 * root, and then runs the four report methods; their order is the order of the fields, so moving a
 * call moves columns. The static measures keep no state and walk the tree by Next or by Son and
 * Brother, while the report methods read document_ and rely on the check in For.
 */
#include "palettes/browsers/Study.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "foundation/text/NumberText.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {

// Shares and averages at a stated number of significant digits.
std::string Significant(double number, int digits) {
  // The buffer holds any double at the three or four digits used here, sign and exponent included;
  // snprintf would cut a longer text and still terminate it.
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*g", digits, number);
  return text.data();
}

constexpr int kShareDigits = 4;
constexpr int kAverageDigits = 3;
// A guard of exactly this text only marks a text link.
constexpr const char* kTextLinkGuard = "Textlink";
// The word-count buckets end below these counts; the last takes the rest.
constexpr std::array<int, 4> kBucketEnds = {1, 10, 100, 1000};
// One label more than there are ends, in the same order, because the index found in kBucketEnds
// picks the label too.
constexpr std::array<const char*, 5> kBucketLabels = {"  empty: ", "  <10    ", "  <100   ", "  <1000  ",
                                                      "  >=1000 "};

}  // namespace

// The label goes to the reader's text only; in the row a figure is known by its place.
template <typename T>
void Study::Both(const T& figure, const char* label) {
  view_ << figure << label << kLineEnd;
  file_ << figure << kTab;
}

void Study::For(Hypertext* document) {
  document_ = document;
  view_.str({});
  file_.str({});
  // Without a document or a root both texts stay empty. The report methods use the root unchecked,
  // so this test has to come first.
  if (document_ == nullptr || document_->Root() == nullptr) return;
  GeneralStats();
  TreeStats();
  LinkStats();
  TextStats();
}

// ---- the measures

int Study::Depth(const Node* note) {
  if (note == nullptr) return 0;
  int deepest = 0;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    deepest = std::max(deepest, Depth(child));
  }
  // A childless note has depth 1, so a root with one child and one grandchild gives 3.
  return 1 + deepest;
}

int Study::LeafCount(const Node* note) {
  int leaves = 0;
  for (; note != nullptr; note = note->Next()) leaves += note->Son() == nullptr ? 1 : 0;
  return leaves;
}

int Study::MaxChildCount(const Node* note) {
  int most = 0;
  for (; note != nullptr; note = note->Next()) most = std::max(most, note->ChildCount());
  return most;
}

NodeVector Study::NodesWithChildren(const Node* note, int minimum) {
  NodeVector notes;
  for (; note != nullptr; note = note->Next()) {
    if (note->ChildCount() >= minimum) notes.push_back(const_cast<Node*>(note));
  }
  return notes;
}

Node* Study::MostChildren(Node* note) {
  Node* most = note;
  int count = note != nullptr ? note->ChildCount() : 0;
  for (Node* other = note != nullptr ? note->Next() : nullptr; other != nullptr; other = other->Next()) {
    if (other->ChildCount() > count) {
      most = other;
      count = other->ChildCount();
    }
  }
  return most;
}

void Study::MapSize(const Node* note, double& width, double& height) {
  width = height = 0;
  const Node* child = note != nullptr ? note->Son() : nullptr;
  if (child == nullptr) return;
  double left = 0, top = 0;
  // The bounds start at the first child and not at 0, or a map far from the origin would come out
  // too large. Children at (2, 3) and (5, 1) give 3 by 2; their own sizes do not count.
  child->GetPosition(left, top);
  double right = left, bottom = top;
  for (; child != nullptr; child = child->Brother()) {
    double x = 0, y = 0;
    child->GetPosition(x, y);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  width = right - left;
  height = bottom - top;
}

NodeVector Study::QuibSpaces(const Node* note) {
  NodeVector spaces;
  for (; note != nullptr; note = note->Next()) {
    // A text of size four or less counts as none unless the note has a picture.
    if (note->IsRoot() || (note->TextSize() <= 4 && note->CountPictures() == 0)) continue;
    Hypertext* document = note->GetHypertext();
    LinkManager* links = document != nullptr ? document->Links() : nullptr;
    // A note whose document or link manager is null counts as unlinked.
    if (links == nullptr || links->ListLinksTo(note, false).empty()) {
      spaces.push_back(const_cast<Node*>(note));
    }
  }
  return spaces;
}

// ---- the report

void Study::GeneralStats() {
  Both(document_->CellCount(), " spaces");
  Both(document_->LinkCount(), " links");
  view_ << kLineEnd;
}

void Study::TreeStats() {
  Node* root = document_->Root();
  Both(Depth(root), " max depth");
  Both(LeafCount(root), " leaves");
  Both(MaxChildCount(root), " max children");
  Both(NodesWithChildren(root, kLargeMap).size(), " maps with 10 or more children");

  const Node* largest = MostChildren(root);
  double width = 0, height = 0;
  MapSize(largest, width, height);
  const std::string w = NumberText::Computed(width), h = NumberText::Computed(height);
  view_ << "largest: " << largest->GetSectionNumber() << ":" << largest->Name() << " (" << largest->ChildCount()
        << ") Bounds:" << w << " " << h << kLineEnd << kLineEnd;
  file_ << largest->GetSectionNumber() << kTab << largest->Name() << kTab << w << kTab << h << kTab;
  LinksOfLargestMap(largest);

  const NodeVector quibs = QuibSpaces(root);
  file_ << quibs.size() << kTab;
  if (quibs.empty()) {
    view_ << "No quib spaces" << kLineEnd;
  } else {
    view_ << quibs.size() << " QuibSpaces:" << kLineEnd;
    for (const Node* note : quibs) view_ << "     " << note->Name() << kLineEnd;
  }
  view_ << kLineEnd;
}

// Sorts the links that have a child of the largest map at either end; total is the sum of in map,
// outbound and inbound. Interior links are outbound ones that end further down below the map, and
// sequential ones are in-map links to the next brother, so neither adds to the total. With
// children A and B, and C under A, the links A to B and A to C give 2 total, 1 in map, 1 outbound,
// 1 interior and 1 sequential.
void Study::LinksOfLargestMap(const Node* largest) {
  int total = 0, inMap = 0, outbound = 0, inbound = 0, interior = 0, sequential = 0;
  for (const Link* link : document_->Links()->All()) {
    const Node* source = link->SourceNode();
    const Node* destination = link->DestNode();
    if (source == nullptr || destination == nullptr) continue;
    const bool fromMap = source->Father() == largest;
    const bool toMap = destination->Father() == largest;
    if (fromMap || toMap) {
      ++total;
      if (fromMap && toMap) ++inMap;
      else if (fromMap) ++outbound;
      else ++inbound;
    }
    if (fromMap && !toMap && destination->IsDescendedFrom(largest)) ++interior;
    if (fromMap && destination == source->Brother()) ++sequential;
  }
  view_ << "Links: " << total << " total:  " << inMap << " in map, " << outbound << " outbound, " << inbound
        << " inbound." << kLineEnd;
  view_ << "       " << interior << " interior" << kLineEnd;
  view_ << "       " << sequential << " sequential" << kLineEnd;
  file_ << total << kTab << inMap << kTab << outbound << kTab << inbound << kTab;
}

void Study::LinkStats() {
  const LinkBundle links = document_->Links()->All();
  const std::size_t count = links.size();
  int textLinks = 0, guarded = 0, clauses = 0;
  for (const Link* link : links) {
    // A link anchored at a caret starts in no text.
    if (link->IsTextLink() && !link->IsPlainLink()) ++textLinks;
    const std::string guard = link->Guard();
    if (guard.empty() || guard == kTextLinkGuard) continue;
    ++guarded;
    // Each & or | joins one more clause to the first: a&b|c counts 3.
    clauses += 1 + int(std::count_if(guard.begin(), guard.end(), [](char c) { return c == '&' || c == '|'; }));
  }
  // A document without links divides by one.
  const double divisor = count == 0 ? 1.0 : double(count);
  // The shares stay fractions for the row and become percentages for the reader: 1 text link of 3
  // gives 0.3333 and 33.33%.
  const double textShare = textLinks / divisor;
  const double guardShare = guarded / divisor;
  const double average = double(clauses) / (guarded == 0 ? 1.0 : double(guarded));
  view_ << "Total links: " << count << "     text links " << Significant(100 * textShare, kShareDigits)
        << "%     guard fields: " << Significant(100 * guardShare, kShareDigits) << "% " << kLineEnd;
  view_ << "      average guard field has " << Significant(average, kAverageDigits) << " clauses" << kLineEnd
        << kLineEnd;
  file_ << count << kTab << Significant(textShare, kShareDigits) << kTab << Significant(guardShare, kShareDigits)
        << kTab << Significant(average, kShareDigits) << kTab;
}

void Study::TextStats() {
  std::array<int, kBucketLabels.size()> buckets{};
  const Node* root = document_->Root();
  // The walk starts after the root, which is in no bucket.
  for (const Node* note = root->Next(); note != nullptr; note = note->Next()) {
    const int words = note->WordCount();
    // upper_bound finds the first end above the count: 0 words gives bucket 0, 1 gives 1, 10 gives
    // 2, and 1000 passes the last end and gives 4.
    const auto bucket = std::upper_bound(kBucketEnds.begin(), kBucketEnds.end(), words) - kBucketEnds.begin();
    ++buckets[std::size_t(bucket)];
  }
  view_ << "Word count" << kLineEnd;
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    view_ << kBucketLabels[i] << buckets[i] << kLineEnd;
    // These five fields complete the row: 2 general ones, 13 for the tree, 4 for the links and 5
    // here make the 24 of kFileFields, which has to change with them.
    file_ << buckets[i] << kTab;
  }
  view_ << kLineEnd;
}
