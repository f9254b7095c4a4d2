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
// A pass runs in the background, a few requests at a time, under the
// document's progress placard, and yields between slices of its own work. A pass that cannot read the whole index changes nothing; a
// transfer that fails stops the pass where it is, every note already exchanged
// whole, and the next pass goes on from there. Deletions of notes the user
// deleted are sent after what is under way.
#pragma once

#include <chrono>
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
  // Requests under way at once in a pass, and the milliseconds of work done
  // at once between requests.
  static constexpr std::size_t kParallel = 8;
  static constexpr int kSliceMilliseconds = 4;

  SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> service);
  ~SimplenoteImporter() override;

  // Starts a pass; while one is under way, another follows it.
  void Synchronize();
  // Deletes the service's note of the key once nothing else is under way.
  void DeleteOnService(const std::string& key);

  bool IsBusy() const { return step_ != Step::kIdle; }
  // Goes on with work held back for the next slice of time; false when none was.
  bool Resume();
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
  // The note of index entry `i` among those the pass knows by key.
  Node* ExistingNoteFor(int i) const;
  // Seconds the note changed here after the last exchange.
  std::int64_t TimeDifference(int i) const;
  Disposition DispositionOf(int i) const;
  // The first line, or, for a longer text on one line, its first sentence or word.
  static std::string MakeTitle(const std::string& text);
  // "Simplenote: syncing N notes. U upload, D download."
  static std::string PlacardTitle(int notes, int uploads, int downloads);

 private:
  enum class Step { kIdle, kLogin, kIndex, kCounting, kEntries, kCreating, kDeleting };
  struct Pending {
    int entry = 0;
    Disposition disposition = kLeave;
    bool answered = false;
    std::string reply;
  };

  void Indexed(const std::string& error);
  // Finds each entry's disposition and shows the placard.
  void Count();
  void IndexContainer();
  void NextEntry();
  // Starts the entry's request, or does what needs none.
  void Begin(int i, Disposition disposition);
  // A reply: the replies come in, in the index's order, as far as they have come.
  void Arrived(int i, const std::string& reply, const std::string& error);
  bool OutOfTime() const;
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
  // What each entry asked for when the pass counted them.
  std::vector<Disposition> dispositions_;
  std::deque<Pending> pending_;
  bool resume_ = false;
  std::chrono::steady_clock::time_point sliceStart_;
  std::unique_ptr<ProgressPlacard> placard_;
  std::unordered_map<std::string, std::uint64_t> local_;
  std::deque<std::uint64_t> fresh_;
  std::deque<std::string> deletions_;
  const Node* hiding_ = nullptr;
  std::string lastError_;
};
