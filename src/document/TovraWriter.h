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
// The notes are written by NoteRangeWriter. A save to a file builds them in runs
// on several threads at once when the document is large: the saving thread
// builds the first run straight into the file's buffer, the others build the
// later runs apart, and their texts follow in order, so the bytes are those of
// one run; a failure on any thread fails the save.
//
// The writer never changes the model. The only global it touches is the next
// free note number, taken by the one-note clipboard form.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/files/SafeSave.h"
#include "foundation/xml/XMLWriter.h"
#include "model/notes/NodeVector.h"

class Attribute;
class DocumentSections;
class DocumentWindows;
class Hypertext;
class Link;
class Node;
class ProgressPlacard;
class SFile;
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

  // For tests: a save to a file builds the notes in runs that start at these
  // places of the written notes' outline order (after the first run, which the
  // saving thread builds), each on a thread of its own. Empty lets the writer
  // choose by the document's size and the machine's processors.
  void StartRunsAt(std::vector<std::size_t> places) { chosenStarts_ = std::move(places); }

 protected:
  virtual void Begin(std::ostream& out);
  virtual void End(std::ostream& out);
  virtual void Bump(int count);
  // The note elements of the whole document; on a save to a file, built on
  // several threads when the document is large enough to gain by it.
  virtual void WriteNotes(std::ostream& out);
  // The note element of one note of a clip, with the notes below it.
  virtual void WriteClipNote(std::ostream& out, const Node* note, std::uint64_t& counter);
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
  virtual void WriteMacros(std::ostream& out);

 private:
  // Gives each note that the clipboard form will write, from `note` down, its
  // number in writing order.
  void NumberForClip(const Node* note, std::uint64_t& counter);
  // The number a note's identity is written with.
  std::uint64_t NumberOf(const Node* note) const;
  std::uint64_t Renumbered(std::uint64_t number) const;
  // Where the notes' runs start after the first: the places a test chose, else
  // equal shares of the notes for as many threads as gain.
  std::vector<std::size_t> RunStarts(std::size_t notes) const;
  // Asks each value definition for its default once on this thread, so that
  // one that follows the preferences has settled before writers read it side by side.
  void SettleDefaults() const;
  // The links for which `keep` answers true, in the document's order.
  template <typename Keep>
  void WriteLinksWhere(std::ostream& out, Keep keep);
  void WriteIDList(std::ostream& out, const char* name, const NodeVector& notes);

  Hypertext& model_;
  const DocumentSections* sections_;
  const DocumentWindows* windows_;
  // A note's real number to its number in the clipboard form.
  std::map<std::uint64_t, std::uint64_t> idMap_;
  // The run starts a test chose; empty lets the writer choose.
  std::vector<std::size_t> chosenStarts_;
  std::unique_ptr<ProgressPlacard> placard_;
  int bumpCount_ = 0;
  // The file being saved, while the whole document is written to it: handed
  // the text note by note so that the disk works while the rest is made.
  SafeSave::Buffer* saving_ = nullptr;
};
