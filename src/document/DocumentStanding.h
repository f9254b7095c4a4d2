// What a document may run and which paths its preferences name it may use,
// decided in one place: the standing of the document, of the content that came
// into it from elsewhere, and their record in the application's preferences
// (DocumentTrust, which nothing else reads or writes for a document).
//
// The document's standing:
//   own       made in this program: a new document, or one opened from a file
//             whose path is recorded as made here. It runs what it carries and
//             uses the paths its preferences name, unless a path was refused.
//   received  read from a file with nothing on record. It asks before it runs
//             anything, and asks about each path its preferences name.
//   allowed   the person allowed it to run what it carries; it still asks
//             about each path.
//   refused   the person refused it: it runs nothing.
// Its transitions, and no others:
//   a new document                    -> own
//   opened or reverted                -> refused, allowed or own as the record
//                                        for its path says, else received
//   the run question, Allow           received -> allowed (recorded by its path;
//                                        while it is untitled, for as long as it
//                                        stays open and then with its first file)
//   the run question, Don't Allow     received -> refused (recorded the same way)
// Saving (Save, Save As, autosave) changes no standing. The file written is
// recorded as what it holds: made here for an own document, allowed or
// refused as answered, and nothing for a received one (an allowing entry or a
// made-here one for that path is taken back, a refusal stays). A file that
// holds pasted notes not yet allowed holds content from elsewhere: it is
// recorded as received. A paste or a drop changes no standing.
//
// Content from elsewhere: the notes a paste or drop brings from a clip written
// from a received or refused document, or one this run did not write
// (WrittenClips), are held, each paste on its own:
//   held      while the clip is read nothing runs at all; then they run nothing
//             before the person answers "Notes pasted from another document
//             want to run", and their rules, actions and agents change no note
//             they did not bring (its values, links, place or children) and
//             make no note.
//   allowed   the person allowed them: they are the document's from then on.
//   refused   they stay held while the document is open; the document's own
//             record is left as it was.
// They go with the model the document had (reverted, read again).
//
// A path its preferences name (the export folder, a template) is used by an
// own document unless refused on record, by any other once allowed: chosen by
// the person in this program's chooser (Prefs), or the path question answered
// (recorded by the document's path and that path).
//
// A run question waits for one answer: what wants to run while it is open is
// held back for now, and once the person allows it, every kept evaluation is
// worked out again (DocumentEdits) and the views draw again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class HypertextDoc;
class Node;
class NodeVector;

class DocumentStanding {
 public:
  enum class Standing { kOwn, kReceived, kAllowed, kRefused };

  explicit DocumentStanding(HypertextDoc& document);
  DocumentStanding(const DocumentStanding&) = delete;
  DocumentStanding& operator=(const DocumentStanding&) = delete;

  // Whether content of that standing runs without a question.
  static bool RunsFreely(Standing standing) {
    return standing == Standing::kOwn || standing == Standing::kAllowed;
  }
  // The less trusted of two standings.
  static Standing Lesser(Standing a, Standing b);

  Standing Current();
  // The standing of notes copied from the document: the lesser of the
  // document's and of the held notes among them and below them.
  Standing OfNotes(const NodeVector& notes);

  // The document reads a file (opening, reverting; none for a file of
  // another program's kind): its standing is what the record for that file
  // says, whatever file it is saved in later.
  void Reading(const std::optional<std::filesystem::path>& file);
  // The document has another model: the held notes went with the old one.
  void NewModel();
  // The document's file was written (`file`, its path at that moment).
  void Saved();

  // Whether `actor` (null: the document itself) may run `what`; asks the
  // question its standing calls for, once.
  bool MayRun(const std::string& what, const Node* actor);
  // Whether what `actor` runs may change `target` (null: make a new note).
  bool MayChange(const Node* actor, const Node* target) const;
  // Whether the document may use `path`, named as `what` by its preferences.
  bool MayUsePath(const std::string& what, const std::string& path);

  // A paste or drop reading a clip of `standing` into the document: while it
  // lives nothing runs; the notes it brought are held unless the clip's
  // standing runs freely.
  class Receiving {
   public:
    Receiving(DocumentStanding* standing, Standing clip);
    ~Receiving();
    Receiving(const Receiving&) = delete;
    Receiving& operator=(const Receiving&) = delete;
    // The notes the clip brought, each with the notes below it.
    void Brought(const NodeVector& notes);

   private:
    DocumentStanding* standing_;
    Standing clip_;
  };

 private:
  // The notes one paste brought from elsewhere, by identity number.
  struct Held {
    std::set<std::uint64_t> notes;
    bool refused = false;
  };

  // The record for the document's file, or the document's answers while it
  // is untitled.
  std::string& Answers();
  std::optional<std::filesystem::path> FilePath() const;
  // The held paste that brought the note (or its original), or the note of
  // that identity number; null for none.
  const Held* HeldFor(const Node* note) const;
  const Held* HeldWith(std::uint64_t number) const;
  // Whether any held note is in the document (a paste undone holds none).
  bool HoldsAny() const;
  // Asks `ask` unless a question is open; none when nobody could be asked.
  std::optional<bool> Ask(const std::function<bool()>& ask);
  // Whether the notes held with the actor (by its number) may run `what`.
  bool MayRunHeld(std::uint64_t actor, const std::string& what);
  // The person allowed something to run: what was held back for now is
  // worked out again.
  void Allowed();

  HypertextDoc& document_;
  // Made in this program, or read from a file recorded as made here.
  bool madeHere_ = true;
  // The answer about running on record for the file read, or the person's
  // since.
  std::optional<bool> answer_;
  // The answers given while untitled, in the stored form of DocumentTrust.
  std::string untitled_;
  std::vector<Held> held_;
  int receiving_ = 0;
  bool asking_ = false;
  bool heldBack_ = false;
};
