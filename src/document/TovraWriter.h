// Writes a document model in the program's XML document format: the whole
// document to a stream or, safely, to its file; and the clipboard and drag form,
// which holds only some notes (renumbered) and the links that start in them.
//
// Layout: a start tag is "<name " with each attribute followed by a blank; an
// element with children has a line feed after its start tag; an element with
// text has its text and end tag right after the ">"; an empty element ends
// with " />". Text and attribute values are escaped by XMLWriter, which also
// drops characters XML cannot carry and writes TAB, LF and CR in attribute
// values as character references, so that every value reads back unchanged.
//
// The writer never changes the model. The only global it touches is the next
// free note number, taken by the one-note clipboard form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>

#include "foundation/files/SafeSave.h"
#include "foundation/xml/XMLWriter.h"
#include "model/notes/NodeVector.h"

class Attribute;
class Content;
class DocumentSections;
class DocumentWindows;
class Hypertext;
class Link;
class Node;
class ProgressPlacard;
class SFile;
class Value;
struct SavedWindow;

class TovraWriter : public XMLWriter {
 public:
  static constexpr long kVersion = 2;
  static constexpr long kRevision = 9;
  // The placard advances once every this many notes.
  static constexpr int kBumpStep = 10;

  // A writer of the model. The sections (colours, stamps, link types) and the
  // windows are written when given.
  explicit TovraWriter(Hypertext& model, const DocumentSections* sections = nullptr,
                       const DocumentWindows* windows = nullptr);
  ~TovraWriter() override;

  // Writes the whole document into the file through a new file in the same
  // folder that takes the old one's place only once it is complete and flushed,
  // so a failure leaves the old file as it was. Failures are raised (the OS
  // error as a Failure). Answers 0.
  virtual int Write(SFile& file);
  // Writes the whole document and flushes the stream.
  virtual std::ostream& Write(std::ostream& out);
  // The clipboard form of one note (an alias's original in its place) and
  // everything below it; takes one number from the next free note number.
  virtual void ToClip(std::ostream& out, const Node* note);
  // The clipboard form of a selection: each note that lies below no other
  // selected note, in outline order, with the links that start in them.
  virtual void ToClip(std::ostream& out, const NodeVector& notes);

 protected:
  virtual void Begin(std::ostream& out);
  virtual void End(std::ostream& out);
  virtual void Bump(int count);
  virtual void WriteNodes(std::ostream& out, const Node* note, std::uint64_t& counter);
  virtual void WriteNode(std::ostream& out, const Node* note, std::uint64_t& counter);
  virtual void WriteAttributes(std::ostream& out);
  virtual void WriteAttributes(std::ostream& out, const Attribute* definition);
  virtual void WriteAttribute(std::ostream& out, const Attribute* definition);
  virtual void WriteColorTable(std::ostream& out);
  virtual void WriteStamps(std::ostream& out);
  virtual void WriteLinkTypes(std::ostream& out);
  virtual void WritePreferences(std::ostream& out);
  virtual void WriteWindows(std::ostream& out);
  virtual void WriteWindow(std::ostream& out, const SavedWindow& window);
  virtual void WriteLinks(std::ostream& out);
  virtual void WriteLinks(std::ostream& out, const Node* note);
  virtual void WriteLinks(std::ostream& out, const NodeVector& notes);
  virtual void WriteLink(std::ostream& out, const Link* link);
  virtual void WriteStyles(std::ostream& out, const Content& content);
  virtual void WritePictures(std::ostream& out, const Content& content);
  virtual void WriteMacros(std::ostream& out);

 private:
  // Whether the note element is written at all: not for a hidden note, nor for
  // an alias whose original is gone or hidden.
  static bool IsWritten(const Node* note);
  // Gives each note that the clipboard form will write, from `note` down, its
  // number in writing order.
  void NumberForClip(const Node* note, std::uint64_t& counter);
  // The number a note's identity is written with.
  std::uint64_t NumberOf(const Node* note) const;
  std::uint64_t Renumbered(std::uint64_t number) const;
  // The note written after this one, unless this one is the last of its
  // brothers and has no children.
  static const Node* Following(const Node* note);
  // Asks for where the note's values are listed, then for the list itself,
  // ahead of their use.
  static void FetchValueList(const Node* note);
  static void FetchValueEntries(const Node* note);
  // Asks for the note's values ahead of their use: each lies in memory of its
  // own, and asked for all at once they are waited for once, not one by one.
  static void FetchValues(const Node* note);
  void WriteValues(std::ostream& out, const Node* note);
  // The text a value is written with, before escaping.
  const std::string& ValueText(const Attribute* definition, const Value& value);
  void WriteContent(std::ostream& out, const Node* note);
  void WriteScript(std::ostream& out, const Node* note);
  void WriteAdornmentPicture(std::ostream& out, const Node* note);
  // The links for which `keep` answers true, in the document's order.
  template <typename Keep>
  void WriteLinksWhere(std::ostream& out, Keep keep);
  void WriteIDList(std::ostream& out, const char* name, const NodeVector& notes);
  // font="name" for the font of that number, made once a save.
  const std::string& FontAttribute(int font);
  // The end tag of a value and the start tag of a value of that definition
  // after it, made once a save: the first value of a note skips the end tag.
  const std::string& ValueJoint(const Attribute* definition);

  Hypertext& model_;
  const DocumentSections* sections_;
  const DocumentWindows* windows_;
  // A note's real number to its number in the clipboard form.
  std::map<std::uint64_t, std::uint64_t> idMap_;
  std::unordered_map<int, std::string> fontAttributes_;
  std::unordered_map<const Attribute*, std::string> valueJoints_;
  // The joints last looked up, by the definition's address: most are
  // found here without a search.
  struct RecentJoint {
    const Attribute* definition = nullptr;
    const std::string* joint = nullptr;
  };
  std::array<RecentJoint, 64> recentJoints_{};
  std::unique_ptr<ProgressPlacard> placard_;
  int bumpCount_ = 0;
  // The stored text of the value being written, its room kept from value to value.
  std::string valueText_;
  // The room a line of markup is made in, kept from line to line.
  std::string line_;
  // The file being saved, while the whole document is written to it: handed
  // the text note by note so that the disk works while the rest is made.
  SafeSave::Buffer* saving_ = nullptr;
};
