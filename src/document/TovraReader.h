// Reads the program's XML document format into a model, in one of two modes:
//
// - a whole document: the caller makes an empty model and passes its root as
//   the parent with `wholeDocument` set; the file's first note element (the
//   saved root) fills that root and every later top-level note goes below it;
// - a paste or drop: each top-level note element becomes a new note under the
//   parent, after `after` (null: first) and after one another. Pasted notes get
//   fresh identities; the aliases and links among them follow them, while links
//   to notes outside the clip find those notes by identity. A paste changes no
//   note it did not bring: a prototype link joins only pasted notes.
//
// Notes are made as the parse goes: a note element's note as soon as its first
// child note begins (or, with none, when it ends), each element dropped from
// the tree once used, so that the file's tree is never held whole; the
// attribute definitions read so far go in before the first note. The sections
// may come in any order, before, between or after the notes: each is read
// wherever it stands, and an element the reader does not know is left out
// with a word to the person, never taking the notes after it along. A note's value elements
// never become tree items: their names and texts wait in reused buffers until
// the note is made, or go straight into a note made already. Everything else is read
// once the parse has ended. A file that turns out not to parse has the notes
// made from it deleted again.
//
// The version is checked first: a file of a newer version reads nothing, an
// older revision reads and opens as untitled; both say so. Link anchors that lie
// outside their notes' text are cut back to it, and the reader says so. Text that does not
// parse (a damaged or cut file) gives the parse-failure message and leaves no
// note made from it (a whole document's root keeps the values read into it;
// the caller drops that model). After the notes come the references between them (aliases, links,
// saved windows: TovraReaderReferences.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/XMLReadingPlacard.h"
#include "foundation/changes/StChanges.h"
#include "foundation/geometry/SRect.h"
#include "foundation/xml/XMLReader.h"
#include "model/attributes/Props.h"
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
    using Entry = std::pair<std::uint64_t, Node*>;
    // By number.
    std::vector<Entry> index_;
  };

  static constexpr long kNewestVersion = 2;
  // Revisions of the newest version up to this one hold older actions and rules.
  static constexpr long kLastOlderRevision = 4;
  // Above this many elements the placard shows; above kManyElements it advances
  // every twentieth of them.
  static constexpr std::size_t kPlacardElements = 100;
  static constexpr std::size_t kManyElements = 1000;
  static constexpr int kBumpStep = 10;
  static const char* const kNewerVersion;
  // Said of a paste or drop, in place of kNewerVersion and the parse failure.
  static const char* const kNewerClip;
  static const char* const kClipParseFailure;
  static const char* const kOlderVersion;
  // Said once after reading links some of whose anchors lay outside their
  // notes' text: each such anchor was cut back to the text.
  static const char* const kRepairedAnchors;
  // Said when aliases without an original were left out of a document or a paste.
  static const char* const kDroppedAliases;
  static const char* const kDroppedPastedAliases;
  // Said when the file held top-level elements the reader does not know; when
  // they held notes, the words after say how many, or that none was read.
  static const char* const kSkippedElements;
  static std::string SkippedNotes(std::size_t notes);
  static std::string NoNotesRead(std::size_t notes);
  // The sections read before the aliases and links are resolved, and after,
  // in this order whatever the file's order.
  static const std::vector<std::string_view> kSectionsBeforeReferences;
  static const std::vector<std::string_view> kSectionsAfterReferences;

  // Reads into the parent's model; Failure 'nilP' for a parent without one.
  TovraReader(Node* parent, Node* after, bool wholeDocument);
  ~TovraReader() override;

  // Where the model's colours, stamps and link types, its windows and its
  // preferences go; each section is skipped when its receiver is not given.
  void SetSections(DocumentSections* sections) { sections_ = sections; }
  void SetWindows(DocumentWindows* windows) { windows_ = windows; }
  void SetPreferences(AbstractPrefs* preferences) { preferences_ = preferences; }

  // Whether the file says it is in this format: its root element is
  // "lorrimond" or "tovra", however long the comments or doctype before it and
  // whether or not what follows its start tag reads.
  static bool CouldBeXML(const SFile& file);

  // Checks the version and builds the model from the parsed tree.
  bool Finish() override;
  // The parse failure of a document's file, or of a paste's clip.
  std::string ParseFailure() const override;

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
  // The placard "Reading XML..." while a large file is parsed.
  void ReadingStarted(std::uint64_t size) override;
  void ReadingAdvanced(std::uint64_t parsed) override;
  void ReadingEnded() override;
  // Makes the notes as their elements open and close.
  void ElementOpened(XMLItem& element) override;
  void ElementClosed(XMLItem& element) override;
  // Deletes the notes made from a file that did not parse.
  void Abandon() override;
  // Takes the value elements of the innermost open note element.
  bool TakesElement(const XMLItem& parent, std::string_view kind,
                    const char** attributes) override;
  void TakenElementClosed(std::string& text) override;

  // Builds from the tree what the parse left in it: the definitions and tables
  // (the attribute definitions that did not go in before the notes), then the
  // references, the saved windows, macros and preferences.
  virtual void Make(XMLItem& root);
  // Reads each section of these kinds, kind by kind, in the file's order.
  void MakeSections(XMLItem& root, const std::vector<std::string_view>& kinds);
  void MakeSection(const XMLItem& section);
  // Whether the element is one of the sections Make reads.
  static bool IsSection(const XMLItem& element);
  // Whether this reading reads the section: a paste reads only its
  // declarations and links.
  bool Reads(const XMLItem& section) const;
  // Tells of the top-level elements left out, and of the notes inside them.
  void TellSkipped(const XMLItem& root);
  // The note elements inside the element, at any depth, sections left aside.
  std::size_t NotesWithin(const XMLItem& element) const;
  // Makes or fills the note of a note element, or reads a content element into
  // `parent`; answers the note later siblings go after. The element's children
  // are dropped as they are used.
  virtual Node* MakeNodes(XMLItem& element, Node* parent, Node* after, bool first);
  // Makes or fills the note of a note element with its values and identity.
  virtual Node* MakeNote(XMLItem& element, Node* parent, Node* after, bool first);
  // Reads the element's children before `end` (null: all) into the note, in
  // order, dropping each; answers the last child note made, else `previous`.
  virtual Node* MakeChildren(XMLItem& element, Node* note, Node* previous, const XMLItem* end);
  // A value that came after a child note: the note has its identity.
  virtual void SetLateValue(const std::string& name, const std::string& text, Node* note);
  virtual void GetText(const XMLItem& element, Node* note);
  virtual void GetRTF(const XMLItem& element, Node* note);
  virtual void GetStrike(const XMLItem& element, Node* note);
  virtual void GetStyles(const XMLItem& element, Node* note);
  virtual StyleElement GetStyleRecord(const XMLItem& element) const;
  // The run of a style element's attribute texts, by field (empty: absent).
  StyleElement StyleRun(const std::array<std::string_view, 9>& texts) const;
  virtual void GetPictures(const XMLItem& element, Node* note);
  virtual void GetPicture(const XMLItem& element, Node* note);
  virtual void GetScript(const XMLItem& element, Node* note);
  // Declares the definition of the element, or for a whole document, gives
  // the one the document has the element's default; then those inside it.
  // A paste leaves every definition the document has as it is.
  virtual void MakeAttribute(const XMLItem& element, Attribute* parent);
  void MakeAttributes(const XMLItem& element, Attribute* definition);
  // Makes the definition the element declares; null when its name is taken elsewhere.
  Attribute* Declare(const XMLItem& element, Attribute* parent);
  // The definition a declaration of `name` goes below: `parent` (the one it
  // stands in) or the one it names, when that lies in the document's tree
  // and not below `name`; else "User" (the root without one).
  Attribute* FatherFor(const std::string& name, const XMLItem& element, Attribute* parent) const;
  // Whether the definition is registered, valid and reaches the root through
  // registered, valid definitions none of which is named `name`.
  bool InTree(const Attribute* definition, const std::string& name) const;
  // Puts the declared definition in the place of the one made for the name
  // before the declaration came; answers the declared one.
  Attribute* Redeclare(Attribute* undeclared, const XMLItem& element, Attribute* parent);
  // Gives the values read before their declaration the declared type, and
  // destroys the definitions they were read under.
  void RefileRedeclared();
  // Hands each child of the element to `make` in turn, counting each.
  void MakeEachChild(const XMLItem& element, const std::function<void(const XMLItem&)>& make);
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
  // Whether a pasted link of the type between these notes is kept: one that
  // would change a note the clip did not bring is not.
  bool Keeps(const std::string& type, const Node& source, const Node& dest) const;
  // Whether the clip brought the note: a pasted note, or an alias of one.
  bool Brought(const Node& note) const;
  virtual void MakeWindows(const XMLItem& element);
  virtual void MakeWindow(const XMLItem& element);
  // The word before four integers, as "Rect[ 0 0 600 400]" is written; a
  // number that does not read is 0.
  static SRect ParseRect(const std::string& text);

 private:
  // The note element's identity number: unreadable 0, the largest number ("-1")
  // the present second.
  static std::uint64_t ReadID(const std::string& text);
  // Sets the note element's attributes and then the values waiting for it.
  void SetAttributes(const XMLItem& element, Node* note, std::uint64_t& id);
  // Sets one value read from a value element.
  void SetValue(const std::string& name, const std::string& text, Node* note);
  // Sets the value, noting a colour chosen (colorChosen_).
  void SetOn(Node* note, const Attribute* attribute, const std::string& text);
  // Sets the value, or holds it for SetUserValues when it is a user
  // attribute's: those have no say in any other value.
  void SetOrHold(Node* note, const Attribute* attribute, const std::string& text);
  // Sets the user attributes' values held, in name order (the same name in
  // the order read).
  void SetUserValues(Node* note);
  void FindColorKeywords();
  // The attribute the note finds under that name, remembered while the names
  // of the document's registry stand for the same definitions.
  const Attribute* AttributeNamed(const std::string& name, const Node& note);
  // The string user attribute made for a name the file does not declare; the
  // registry's invalid stand-in for a name no attribute can have.
  const Attribute* Undeclared(const std::string& name);
  // Whether the name is one of the earlier product's colour keywords.
  static bool IsColorKeyword(const std::string& name);
  // Gives the note the identity read (or a fresh one); a note still
  // `unregistered` is registered under it.
  void SetIdentity(Node* note, std::uint64_t id, CNode* unregistered);
  // Whether the note's own name is a text value.
  static bool HasOwnTextName(const Node& note);
  // The note a reference names: among the renumbered notes first.
  Node* FindOriginal(std::uint64_t id) const;
  // The renumbered note with that file number and creator; null when none.
  Node* FindRenumbered(std::uint64_t id, const std::string& creator) const;
  Node* FindEnd(std::uint64_t id, const std::string& creator, const IndexedNodeVector& index) const;
  // Destroys the stand-in; answers the note after it in tree order.
  Node* DiscardProxy(Node* proxy);
  void Placard(const std::string& title);

  // A note element still open; its note is made when its first child note
  // begins, or when it ends.
  struct OpenNote {
    XMLItem* element;
    Node* parent;
    Node* after;
    bool first;
    Node* note = nullptr;
    // The last child note made, which the next goes after.
    Node* previous = nullptr;
  };
  void TopLevelOpened(XMLItem& element);
  // Makes the note of an open element whose first child note begins.
  void MakeOpenNote(OpenNote& open, const XMLItem& firstChild);
  // Places a top-level note made as the reading of notes goes on.
  void PlaceTopLevel(Node* note, bool first);
  // The attribute definitions read so far, each dropped once made.
  void MakeDefinitions(XMLItem& root);
  void StartBuilding();
  // The length of the note's text in the characters anchors count, worked out
  // once per note while links are read.
  long TextSize(const Node* note);

  Node* parent_;
  Node* after_;
  // The note elements open, outermost first.
  std::vector<OpenNote> open_;
  // A value read before its note was made; the strings keep their room, so
  // that reading the values of note after note allocates nothing.
  struct WaitingValue {
    std::string name;
    std::string text;
  };
  // The values of the innermost open note element, not yet made: the first
  // waitingCount_ of them.
  std::vector<WaitingValue> waiting_;
  std::size_t waitingCount_ = 0;
  // The user attributes' values of the note being made, held by SetOrHold.
  using HeldValue = std::pair<const Attribute*, const std::string*>;
  std::vector<HeldValue> userValues_;
  // The name of the value element being read.
  std::string valueName_;
  // The styles element of the innermost open note element, whose style runs
  // are read as they open rather than kept as tree items, and the runs read.
  struct PendingStyles {
    const XMLItem* element = nullptr;
    std::vector<StyleElement> runs;
  };
  PendingStyles styles_;
  // Whether the element taken is a style run.
  bool takingRun_ = false;
  // The attributes found by name, under the registry generation they were found in.
  std::unordered_map<std::string, const Attribute*> attributes_;
  std::uint64_t attributesGeneration_ = 0;
  // The definitions made for names the file had not declared (yet).
  std::unordered_set<const Attribute*> undeclared_;
  // Those a later declaration replaced, each beside the declared definition;
  // the registry's tree keeps them until the notes' values leave them.
  std::vector<std::pair<Attribute*, const Attribute*>> redeclared_;
  // The names of the last note's values as they were found, in the order they
  // came: the next note's mostly come in the same order, and are then found by
  // one comparison each. orderAt_ is where the note being read has come to.
  std::vector<std::pair<std::string, const Attribute*>> lastOrder_;
  std::size_t orderAt_ = 0;
  // The colour keywords that clear the black one when given a value other than
  // 0 (found with the attributes), and whether the note being read was given
  // one: a loaded note is given the black a new note has only when not.
  std::vector<const Attribute*> colorKeywords_;
  bool colorChosen_ = false;
  bool newer_ = false;
  // Whether the next top-level note is the first of a whole document.
  bool firstPending_;
  // The notes made under the parent the reader was given (which a whole
  // document fills), which a failed parse deletes; a parse that succeeds keeps
  // them whatever follows.
  std::vector<Node*> made_;
  Node* readParent_ = nullptr;
  // The notes whose place the file left out, placed as new notes at the end;
  // whether the note being read was given one.
  NodeVector unplaced_;
  bool placeGiven_ = false;
  // Notices are ignored, and batched, while the notes are made; the
  // attributes their values make are placed by name once, at the end.
  struct Building {
    explicit Building(Hypertext* model);
    StIgnoreChanges ignore;
    StChanges changes;
    Props::Batch declarations;
  };
  std::optional<Building> building_;
  // The elements counted toward the placard while the parse went on.
  int bumpedWhileParsing_ = 0;
  bool loading_ = false;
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
  // The notes of renumbered_, while links are read.
  std::unordered_set<const Node*> brought_;
  bool readAliases_ = false;
  std::map<const Node*, long> textSizes_;
  int repairedLinks_ = 0;
  int droppedAliases_ = 0;
  XMLReadingPlacard reading_;
  std::unique_ptr<ProgressPlacard> placard_;
  int bumpCount_ = 0;
  int bumpStep_ = kBumpStep;
  bool hasImage_ = false;
};
