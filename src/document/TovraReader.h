// Reads the program's XML document format into a model, in one of two modes:
//
// - a whole document: the caller makes an empty model and passes its root as
//   the parent with `wholeDocument` set; the file's first note element (the
//   saved root) fills that root and every later top-level note goes below it;
// - a paste or drop: each top-level note element becomes a new note under the
//   parent, after `after` (null: first) and after one another. Pasted notes get
//   fresh identities; the aliases and links among them follow them, while links
//   to notes outside the clip find those notes by identity.
//
// The version is checked first: a file of a newer version reads nothing, an
// older revision reads and opens as untitled; both say so. Link anchors that lie
// outside their notes' text are cut back to it, and the reader says so. Text that does not
// parse (a damaged or cut file) gives the parse-failure message and builds
// nothing. After the notes come the references between them (aliases, links,
// saved windows: TovraReaderReferences.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/geometry/SRect.h"
#include "foundation/xml/XMLReader.h"
#include "model/notes/NodeVector.h"
#include "model/content/StyleElement.h"

class AbstractPrefs;
class Attribute;
class CNode;
class DocumentSections;
class DocumentWindows;
class Hypertext;
class Node;
class ProgressPlacard;
class SFile;

class TovraReader : public XMLReader {
 public:
  // A view of a note vector with the notes indexed by identity number.
  class IndexedNodeVector {
   public:
    explicit IndexedNodeVector(const NodeVector& notes);
    // The first note, in the vector's order, with this number and exactly this
    // creator; null when none.
    Node* Find(std::uint64_t id, const std::string& creator) const;

   private:
    std::multimap<std::uint64_t, Node*> index_;
  };

  static constexpr long kNewestVersion = 2;
  // Revisions of the newest version up to this one hold older actions and rules.
  static constexpr long kLastOlderRevision = 4;
  // Above this many elements the placard shows; above kManyElements it advances
  // every twentieth of them.
  static constexpr std::size_t kPlacardElements = 100;
  static constexpr std::size_t kManyElements = 1000;
  static constexpr int kBumpStep = 10;
  // Files larger than this show a placard while they are parsed.
  static constexpr std::uint64_t kPlacardBytes = 65536;
  static const char* const kNewerVersion;
  static const char* const kOlderVersion;
  // Said once after reading links some of whose anchors lay outside their
  // notes' text: each such anchor was cut back to the text.
  static const char* const kRepairedAnchors;

  // Reads into the parent's model; Failure 'nilP' for a parent without one.
  TovraReader(Node* parent, Node* after, bool wholeDocument);
  ~TovraReader() override;

  // Where the model's colours, stamps and link types, its windows and its
  // preferences go; each section is skipped when its receiver is not given.
  void SetSections(DocumentSections* sections) { sections_ = sections; }
  void SetWindows(DocumentWindows* windows) { windows_ = windows; }
  void SetPreferences(AbstractPrefs* preferences) { preferences_ = preferences; }

  // Whether the file is in this format: the first element of its first 255 bytes
  // is "lorrimond" or "tovra".
  static bool CouldBeXML(const SFile& file);

  // Checks the version and builds the model from the parsed tree.
  bool Finish() override;

  // The top-level notes made, in order.
  void GetNodeList(NodeVector& out) const { out = nodeList_; }
  // The first note made (after aliases replaced their stand-ins); null when none.
  Node* FirstNode() const { return firstNode_; }
  bool HasImage() const { return hasImage_; }
  // Sets the flag when `image` is true; never clears it.
  void HasImage(bool image) { hasImage_ = hasImage_ || image; }
  // Counts one element; the placard advances once per bump step.
  void Bump();

 protected:
  // The placard "Reading XML..." while a large file is parsed, advancing a
  // step for each block of kBlockSize bytes.
  void ReadingStarted(std::uint64_t size) override;
  void ReadingAdvanced(std::uint64_t parsed) override;
  void ReadingEnded() override;

  // Builds the model from the tree; each note element is dropped from the tree
  // once its note is made, so that the tree shrinks as the model grows.
  virtual void Make(XMLItem& root);
  // Makes or fills the note of a note element, or reads a content element into
  // `parent`; answers the note later siblings go after. The element's children
  // are dropped as they are used.
  virtual Node* MakeNodes(XMLItem& element, Node* parent, Node* after, bool first);
  virtual void GetText(const XMLItem& element, Node* note);
  virtual void GetRTF(const XMLItem& element, Node* note);
  virtual void GetStrike(const XMLItem& element, Node* note);
  virtual void GetStyles(const XMLItem& element, Node* note);
  virtual StyleElement GetStyleRecord(const XMLItem& element) const;
  virtual void GetPictures(const XMLItem& element, Node* note);
  virtual void GetPicture(const XMLItem& element, Node* note);
  virtual void GetScript(const XMLItem& element, Node* note);
  virtual void MakeAttribute(const XMLItem& element, Attribute* parent);
  virtual void MakeColors(const XMLItem& element);
  virtual void MakeMenu(const XMLItem& element);
  virtual void MakeStamps(const XMLItem& element);
  virtual void MakeLinkTypes(const XMLItem& element);
  virtual void MakeMacros(const XMLItem& element);
  virtual void MakePrefs(const XMLItem& element);
  virtual bool IsItem(const XMLItem& element) const;

  // References (TovraReaderReferences.cpp).
  virtual void MakeAliases();
  virtual bool IsProxyForAlias(const Node* note) const;
  virtual void CopyIDToAlias(Node* proxy, Node* alias);
  virtual void CopyAttributesToAlias(Node* proxy, Node* alias);
  // Each deletes the stand-in and answers the note the walk goes on from.
  virtual Node* DeleteProxy(Node* proxy);
  virtual Node* DeleteUnresolvableAlias(Node* proxy);
  virtual void MakeLinks(const XMLItem& element);
  virtual void MakeLink(const XMLItem& element, const IndexedNodeVector& index);
  virtual void MakeWindows(const XMLItem& element);
  virtual void MakeWindow(const XMLItem& element);
  // The word before four integers, as "Rect[ 0 0 600 400]" is written; a
  // number that does not read is 0.
  static SRect ParseRect(const std::string& text);

 private:
  // The note element's identity number: unreadable 0, the largest number ("-1")
  // the present second.
  static std::uint64_t ReadID(const std::string& text);
  void SetAttributes(const XMLItem& element, Node* note, std::uint64_t& id);
  // Gives the note the identity read (or a fresh one); a note still
  // `unregistered` is registered under it.
  void SetIdentity(Node* note, std::uint64_t id, CNode* unregistered);
  // The note a reference names: among the renumbered notes first.
  Node* FindOriginal(std::uint64_t id) const;
  // The renumbered note with that file number and creator; null when none.
  Node* FindRenumbered(std::uint64_t id, const std::string& creator) const;
  Node* FindEnd(std::uint64_t id, const std::string& creator, const IndexedNodeVector& index) const;
  // Destroys the stand-in; answers the note after it in tree order.
  Node* DiscardProxy(Node* proxy);
  void Placard(const std::string& title);
  // The length of the note's text in the characters anchors count, worked out
  // once per note while links are read.
  long TextSize(const Node* note);

  Node* parent_;
  Node* after_;
  Hypertext* model_;
  bool wholeDocument_;
  DocumentSections* sections_ = nullptr;
  DocumentWindows* windows_ = nullptr;
  AbstractPrefs* preferences_ = nullptr;
  long version_ = 0;
  long revision_ = 0;
  Node* firstNode_ = nullptr;
  NodeVector nodeList_;
  // Notes given a fresh number (every pasted note, and a file's note whose
  // number is out of range), by the number the file gave them.
  std::multimap<std::uint64_t, Node*> renumbered_;
  bool readAliases_ = false;
  std::map<const Node*, long> textSizes_;
  int repairedLinks_ = 0;
  std::unique_ptr<ProgressPlacard> placard_;
  // The blocks the parse placard shows as parsed.
  std::int32_t blocksShown_ = 0;
  int bumpCount_ = 0;
  int bumpStep_ = kBumpStep;
  bool hasImage_ = false;
};
