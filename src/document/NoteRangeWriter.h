// Writes notes of a document in the program's XML document format (the layout
// TovraWriter describes), a run of the outline at a time: the notes' start
// events (a note's start tag, values, text and script) in outline order, each
// preceded by the end events (its adornment picture and end tag) of the notes
// it does not lie in. Runs written one after another, each with a writer of
// its own, make the same text as one run of the whole outline, so that the
// runs of a save can be built on several threads at once.
//
// A writer keeps its own caches and room, and reads the model only: every
// model call it makes answers without changing anything shared (the value
// definitions' defaults excepted, which TovraWriter settles before a save's
// runs start), so writers of one model may run side by side while the model
// is not changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/xml/XMLWriter.h"

class Attribute;
class Content;
class Node;
class Value;

class NoteRangeWriter : public XMLWriter {
 public:
  // The notes a document or a clip writes, in outline order: from the first
  // top note on, each written note and, below it, its written descendants.
  class Outline {
   public:
    // The notes from `top` down, and those of its younger brothers when
    // `brothers`.
    Outline(const Node* top, bool brothers);
    std::size_t Size() const { return notes_.size(); }
    const Node* At(std::size_t place) const { return notes_[place]; }
    // The father of the top notes: where closing stops.
    const Node* Outside() const { return outside_; }

   private:
    void Add(const Node* note);

    std::vector<const Node*> notes_;
    const Node* outside_ = nullptr;
  };

  // The font="name" pieces of one save, shared by its writers: a font's name
  // comes from the platform's font list (read only) or, for the system's and
  // the application's fonts, from Qt's own guarded state; asked from one
  // thread at a time.
  class FontNames {
   public:
    std::string Attribute(int font);

   private:
    std::mutex mutex_;
    std::unordered_map<int, std::string> attributes_;
  };

  // `renumbered` maps notes' numbers to those they are written with (the
  // clipboard form's); null writes each note with its own.
  NoteRangeWriter(FontNames& fonts, const std::map<std::uint64_t, std::uint64_t>* renumbered);

  // Whether the note element is written at all: not for a hidden note, nor for
  // an alias whose original is gone or hidden.
  static bool IsWritten(const Node* note);

  // Pieces go straight onto `text`, the text of `out`'s buffer (see XMLWriter).
  void AppendTo(std::string* text) { AppendStraightTo(text); }
  // Called after each note's start is written (the saving thread drains and
  // shows progress there).
  void AfterEachNote(std::function<void()> call) { afterEachNote_ = std::move(call); }

  // Writes the starts of the outline's notes from `first` up to `last`, each
  // after the ends that come before it; when `last` is the outline's end, also
  // the ends of every note still open. A non-zero `counter` numbers the notes
  // from it, as the clipboard form does.
  void Write(std::ostream& out, const Outline& outline, std::size_t first, std::size_t last,
             std::uint64_t& counter);

 private:
  void WriteStart(std::ostream& out, const Node* note, std::uint64_t& counter, const Node* next);
  void WriteEnd(std::ostream& out, const Node* note);
  // Asks for where the note's values are listed, then for the list itself,
  // then the values, ahead of their use: each lies in memory of its own, and
  // asked for all at once they are waited for once, not one by one.
  static void FetchValueList(const Node* note);
  static void FetchValueEntries(const Node* note);
  static void FetchValues(const Node* note);
  void WriteValues(std::ostream& out, const Node* note);
  // The text a value is written with, before escaping.
  const std::string& ValueText(const Attribute* definition, const Value& value);
  void WriteContent(std::ostream& out, const Node* note);
  void WriteStyles(std::ostream& out, const Content& content);
  void WritePictures(std::ostream& out, const Content& content);
  void WriteScript(std::ostream& out, const Node* note);
  void WriteAdornmentPicture(std::ostream& out, const Node* note);
  const std::string& FontAttribute(int font);
  // The end tag of a value and the start tag of a value of that definition
  // after it, made once a writer: the first value of a note skips the end tag.
  const std::string& ValueJoint(const Attribute* definition);

  FontNames& fonts_;
  const std::map<std::uint64_t, std::uint64_t>* renumbered_;
  std::function<void()> afterEachNote_;
  std::unordered_map<int, std::string> fontAttributes_;
  std::unordered_map<const Attribute*, std::string> valueJoints_;
  // The joints last looked up, by the definition's address: most are
  // found here without a search.
  struct RecentJoint {
    const Attribute* definition = nullptr;
    const std::string* joint = nullptr;
  };
  std::array<RecentJoint, 64> recentJoints_{};
  // The stored text of the value being written, its room kept from value to value.
  std::string valueText_;
  // The room a line of markup is made in, kept from line to line.
  std::string line_;
};
