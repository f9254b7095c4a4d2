// Keeps the notes inside a document's container "/Simplenote" in step with the
// notes of an account of the note service. A pass logs in, reads the whole
// index, and then, note by note in the index's order, downloads what changed
// on the service, uploads what changed here, hides what the service deleted;
// then it creates on the service every note of the container without a key
// and hides those the service no longer lists. Each note keeps its service
// identity and counters in "SimplenoteKey", "SimplenoteModified",
// "SimplenoteSync", "SimplenoteVersion" and "SimplenoteTags"; "SimplenoteModified"
// is when the last exchange took place by this machine's clock.
//
// Where both sides changed a note since the last exchange, the service's text
// wins and the local text is kept beside it as a new note named with
// kConflictSuffix, which the same pass sends to the service as a note of its
// own: no edit is lost.
//
// A pass runs in the background, one request at a time, under the document's
// progress placard. A pass that cannot read the whole index changes nothing; a
// transfer that fails stops the pass where it is, every note already exchanged
// whole, and the next pass goes on from there. Deletions of notes the user
// deleted are sent after what is under way.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/text/SetList.h"
#include "net/fetch/AbstractFetcher.h"
#include "net/notes/SimpleNote.h"

class Hypertext;
class JsonToken;
class Node;
class ProgressPlacard;

class SimplenoteImporter : public AbstractFetcher {
 public:
  enum Disposition { kLeave = 0, kDeletedThere = 1, kUpload = 2, kDownload = 3 };

  static constexpr const char* kContainer = "Simplenote";
  static constexpr const char* kConflictSuffix = " (conflict copy)";
  // A title is cut at a point or blank only in a text longer than this, in bytes.
  static constexpr std::size_t kShortText = 80;
  static constexpr std::int64_t kNoLocalNote = -99999;
  static constexpr std::int64_t kNeverExchanged = 99999;

  SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> service);
  ~SimplenoteImporter() override;

  // Starts a pass; while one is under way, another follows it.
  void Synchronize();
  // Deletes the service's note of the key once nothing else is under way.
  void DeleteOnService(const std::string& key);

  bool IsBusy() const { return step_ != Step::kIdle; }
  // The note the pass is deleting itself: no deletion is sent for it.
  bool IsHiding(const Node* note) const { return hiding_ == note; }
  // Why the last pass or deletion stopped or skipped a note; empty when nothing did.
  const std::string& LastError() const { return lastError_; }
  SimpleNote& Service() { return *service_; }
  // Replaces the client for the next pass when the account changed.
  void SetService(std::unique_ptr<SimpleNote> service);

  // The set of the document's "SimplenoteTag", split at ";".
  SetList SyncedTags() const;
  // "/Simplenote", made as the root's last child when missing.
  Node* Container();
  // The container when there is one.
  Node* FindContainer() const;
  // A direct child of the container sharing a tag with a non-empty SyncedTags().
  bool Imports(const Node* note) const;
  Node* ExistingNoteFor(int i) const;
  // Seconds the note changed here after the last exchange.
  std::int64_t TimeDifference(int i) const;
  Disposition DispositionOf(int i) const;
  // The first line, or, for a longer text on one line, its first sentence or word.
  static std::string MakeTitle(const std::string& text);
  // "Simplenote: syncing N notes. U upload, D download."
  static std::string PlacardTitle(int notes, int uploads, int downloads);

 private:
  enum class Step { kIdle, kLogin, kIndex, kEntries, kCreating, kDeleting };

  void Indexed(const std::string& error);
  void IndexContainer();
  void NextEntry();
  // Starts the entry's request; false when it needed none.
  bool Begin(int i, Disposition disposition);
  void Downloaded(int i, const std::string& reply);
  void Uploaded(int i, const std::string& reply);
  void Walk();
  void NextCreation();
  void Created(std::uint64_t noteID, const std::string& reply);
  void Hide(Node* note);
  Node* NewNote(const std::string& name, Node* after);
  void MakeConflictCopy(Node* note);
  void FinishDownload(Node* note, int i, const JsonToken& reply);
  // Stamps the exchange with our own clock, never before the note's own last
  // change: only a later edit here counts as a change, whatever the service's
  // clock says.
  void SetExchanged(Node* note);
  Node* Live(std::uint64_t noteID) const;
  // Continues after a request: a failed transfer ends the pass.
  bool Answered(const std::string& error);
  void Skip(const std::string& message);
  void Fail(const std::string& error);
  void Finish();
  void NextDeletion();

  Hypertext* document_;
  std::unique_ptr<SimpleNote> service_;
  std::unique_ptr<SimpleNote> nextService_;
  Step step_ = Step::kIdle;
  bool again_ = false;
  int entry_ = 0;
  std::unique_ptr<ProgressPlacard> placard_;
  std::unordered_map<std::string, std::uint64_t> local_;
  std::deque<std::uint64_t> fresh_;
  std::deque<std::string> deletions_;
  const Node* hiding_ = nullptr;
  std::string lastError_;
};
