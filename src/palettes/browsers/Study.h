// The figures of the document study: how many notes and links the document
// holds, the shape of its note tree, the links around the note with the most
// children (the largest map), the notes with text or pictures that nothing
// links to ("quib spaces"), how many links are text links or carry guards,
// and how the notes' word counts fall into buckets. Each report is written
// twice: as lines for a reader (the view text) and as one row of
// tab-separated fields, each followed by a tab, for a spreadsheet (the file
// text, kFileFields fields). Notes are walked in outline order from the root.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>

#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class Study {
 public:
  static constexpr const char* kTab = "\t";
  static constexpr const char* kLineEnd = "\n";
  // The fields of one row of the file text.
  static constexpr int kFileFields = 24;
  // A map counts as large from this many children on.
  static constexpr int kLargeMap = 10;

  virtual ~Study() = default;

  // Makes the report of the document, replacing any earlier one.
  virtual void For(Hypertext* document);
  std::string ViewText() const { return view_.str(); }
  std::string FileText() const { return file_.str(); }

  // The measures, over the note and every note after it in outline order
  // (Depth and MapSize over its descendants and children only).
  static int Depth(const Node* note);
  static int LeafCount(const Node* note);
  static int MaxChildCount(const Node* note);
  static NodeVector NodesWithChildren(const Node* note, int minimum);
  // The first note with the greatest child count; the note itself when no
  // note has more children.
  static Node* MostChildren(Node* note);
  // The spread of the children's positions; 0 by 0 without children.
  static void MapSize(const Node* note, double& width, double& height);
  // The notes besides the root with text longer than four characters or a
  // picture, to which no link leads.
  static NodeVector QuibSpaces(const Node* note);

 protected:
  virtual void GeneralStats();
  virtual void TreeStats();
  virtual void LinkStats();
  virtual void TextStats();

 private:
  void LinksOfLargestMap(const Node* largest);
  // A figure in both texts.
  template <typename T>
  void Both(const T& figure, const char* label);

  std::ostringstream view_;
  std::ostringstream file_;
  Hypertext* document_ = nullptr;
};
