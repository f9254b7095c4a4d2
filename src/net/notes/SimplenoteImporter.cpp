/*
 * Runs a pass as a chain of steps, with step_ telling which one is under way. Synchronize gets the
 * token and the index; Indexed then waits for an outside call of Resume, which leads to Count and
 * NextEntry. Begin sends requests, Arrived takes their replies and calls NextEntry again, and when
 * none is left Walk and NextCreation follow, up to Finish. A failed transfer leads through
 * Answered and Fail to Finish as well, which starts waiting deletions or another pass. Between
 * requests notes are remembered by ID in local_ and fresh_ and looked up anew, since the document
 * may change meanwhile.
 */
#include "net/notes/SimplenoteImporter.h"

#include <algorithm>
#include <sstream>

#include "document/ProgressPlacard.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "net/json/JsonParser.h"
#include "net/json/JsonToken.h"

namespace {

constexpr char kTagSeparator = ';';
constexpr const char* kKey = "SimplenoteKey";
constexpr const char* kModified = "SimplenoteModified";
constexpr const char* kSync = "SimplenoteSync";
constexpr const char* kVersion = "SimplenoteVersion";
constexpr const char* kTags = "SimplenoteTags";
constexpr const char* kKeyAttributes = "KeyAttributes";
// Stored as each exchanged note's KeyAttributes; it repeats the five names above, so a renamed
// attribute must change here too.
constexpr const char* kExchanged =
    "SimplenoteKey;SimplenoteModified;SimplenoteSync;SimplenoteVersion;SimplenoteTags";
constexpr const char* kUntitled = "untitled";

JsonToken Read(const std::string& reply) {
  std::istringstream in(reply);
  JsonParser parser(in);
  return parser.Token();
}

// Why a note the service sent cannot be taken; empty when it can.
std::string NoteError(const JsonToken& note) {
  // Checks the kinds of the members that are present, not that they are there: an empty object
  // passes. Callers that cannot do without a member, as Uploaded and Created, test for it
  // themselves.
  if (note.IsError()) return "the reply is not JSON (" + note.Value() + ")";
  if (!note.IsObject()) return "the reply is not a note";
  for (const char* text : {"content", "key"}) {
    if (note.Has(text) && !note.Get(text).IsString()) return std::string("its ") + text + " is not text";
  }
  for (const char* number : {"syncnum", "version", "modifydate"}) {
    if (note.Has(number) && !note.Get(number).IsNumber() && !note.Get(number).IsString()) {
      return std::string("its ") + number + " is not a number";
    }
  }
  std::string tags;
  if (!SimplenoteIndex::ReadTags(note, tags)) return "its tags are not a list of words";
  return {};
}

// The member's counter, or the fallback when the note does not say.
std::int32_t CounterOr(const JsonToken& note, const char* key, std::int32_t fallback) {
  return note.Has(key) ? SimplenoteIndex::Counter(note.Get(key)) : fallback;
}

std::string TagsJson(const Node* note) {
  return SetList(note->GetString(kTags), kTagSeparator).ToJson();
}

}  // namespace

SimplenoteImporter::SimplenoteImporter(Hypertext* document, std::unique_ptr<SimpleNote> service)
    : document_(document), service_(std::move(service)) {}

SimplenoteImporter::~SimplenoteImporter() = default;

void SimplenoteImporter::SetService(std::unique_ptr<SimpleNote> service) {
  // While busy the old client stays, because its completions are awaited and the entry numbers
  // refer to its index. The new one is parked until Finish takes it; a later call replaces the
  // parked one.
  if (IsBusy()) {
    nextService_ = std::move(service);
  } else {
    service_ = std::move(service);
  }
}

SetList SimplenoteImporter::SyncedTags() const {
  return SetList(document_->GetPreferences().GetString("SimplenoteTag"), kTagSeparator);
}

Node* SimplenoteImporter::FindContainer() const {
  Node* root = document_->Root();
  return root != nullptr ? root->FindChildNamed(kContainer) : nullptr;
}

// Notes made in the background are no edit of the user's to undo.
Node* SimplenoteImporter::Container() {
  if (Node* container = FindContainer()) return container;
  Node* root = document_->Root();
  if (root == nullptr) return nullptr;
  Node* last = root->YoungestSon();
  // A new container goes right of the root's last child: one at x 10 with width 4 gives x 14 and
  // the same y. Without children it lands at 0, 0.
  double x = 0;
  double y = 0;
  if (last != nullptr) {
    last->GetPosition(x, y);
    x += last->GetWidth();
  }
  return document_->MakeNode(kContainer, root, last, x, y);
}

bool SimplenoteImporter::Imports(const Node* note) const {
  const Node* container = FindContainer();
  if (note == nullptr || container == nullptr || note->Father() != container) return false;
  const SetList tags(note->GetString(kTags), kTagSeparator);
  return !SyncedTags().Intersection(tags).empty();
}

// Between a request and its reply the note may have been deleted, hidden or moved out of the
// container; each of these gives null, which callers treat as no note.
Node* SimplenoteImporter::Live(std::uint64_t noteID) const {
  Node* note = document_->FindNode(noteID);
  return note != nullptr && !note->IsHidden() && note->Father() == FindContainer() ? note : nullptr;
}

// The container's notes by key, as the pass found them and has made them
// since: looking through thousands of children for each entry would not end.
Node* SimplenoteImporter::ExistingNoteFor(int i) const {
  const std::string& key = service_->Index().Key(i);
  const auto found = local_.find(key);
  if (found == local_.end()) return nullptr;
  Node* note = Live(found->second);
  // The key is compared again because the note's attribute may have changed since local_ was
  // filled.
  return note != nullptr && note->GetString(kKey) == key ? note : nullptr;
}

// Callers test for a result above 0, and the two special values fit that: no local note is
// negative and asks for nothing, never exchanged is positive and counts as changed. A note changed
// at 130 and exchanged at 100 gives 30.
std::int64_t SimplenoteImporter::TimeDifference(int i) const {
  const Node* note = ExistingNoteFor(i);
  if (note == nullptr) return kNoLocalNote;
  const STime exchanged = note->GetDate(kModified);
  if (exchanged.IsNever()) return kNeverExchanged;
  return note->Modified() - exchanged;
}

// The order decides. A deletion on the service comes first, then a newer counter there, even when
// the note changed here too; Downloaded deals with that conflict. With 3 stored here and 5 in the
// index the note is downloaded; with 5 on both sides a later local change makes it an upload.
SimplenoteImporter::Disposition SimplenoteImporter::DispositionOf(int i) const {
  const SimplenoteIndex& index = service_->Index();
  if (index.Deleted(i)) return kDeletedThere;
  const Node* note = ExistingNoteFor(i);
  const long local = note != nullptr ? note->GetLong(kSync) : 0;
  if (local < index.Syncnum(i)) return kDownload;
  if (note != nullptr && TimeDifference(i) > 0) return kUpload;
  return kLeave;
}

// A line break counts at any length, a point or blank in texts over 80 bytes. A 90-byte line
// starting "Buy milk. Then" gives "Buy milk". A break at position 0 would leave an empty title, so
// the whole text is returned.
std::string SimplenoteImporter::MakeTitle(const std::string& text) {
  std::size_t at = text.find('\n');
  if (at == std::string::npos) at = text.find('\r');
  if (at == std::string::npos && text.size() > kShortText) {
    at = text.find('.');
    if (at == std::string::npos) at = text.find(' ');
  }
  return at != std::string::npos && at > 0 ? text.substr(0, at) : text;
}

std::string SimplenoteImporter::PlacardTitle(int notes, int uploads, int downloads) {
  return "Simplenote: syncing " + std::to_string(notes) + " notes. " + std::to_string(uploads) +
         " upload, " + std::to_string(downloads) + " download.";
}

// ---- The pass ----

void SimplenoteImporter::Synchronize() {
  if (IsBusy()) {
    // Several calls during a pass set the same flag and so lead to a single further pass.
    again_ = true;
    return;
  }
  again_ = false;
  lastError_.clear();
  step_ = Step::kLogin;
  SetStatus(kBusy);
  SetStatusMessage("syncing");
  Broadcast();
  // The step and status are set before this call, since with a cached token the completion runs at
  // once.
  service_->GetToken([this](const std::string& error) {
    if (!Answered(error)) return;
    step_ = Step::kIndex;
    service_->GetIndex(SyncedTags(), [this](const std::string& failed) { Indexed(failed); });
  });
}

void SimplenoteImporter::IndexContainer() {
  local_.clear();
  const Node* container = Container();
  if (container == nullptr) return;
  for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
    const std::string key = child->GetString(kKey);
    // Where two notes carry the same key, emplace keeps the first in the container's order and the
    // second is not found by key.
    if (!child->IsAlias() && !key.empty()) local_.emplace(key, child->GetID().GetID());
  }
}

// The counting waits for a slice of time of its own.
void SimplenoteImporter::Indexed(const std::string& error) {
  if (!Answered(error)) return;
  step_ = Step::kCounting;
  resume_ = true;
}

void SimplenoteImporter::Count() {
  {
    StChanges changes(document_);
    IndexContainer();
  }
  const int count = service_->GetCount();
  int deleted = 0;
  int uploads = 0;
  int downloads = 0;
  dispositions_.clear();
  for (int i = 0; i < count; ++i) {
    dispositions_.push_back(DispositionOf(i));
    switch (dispositions_.back()) {
      case kDeletedThere:
        ++deleted;
        break;
      case kUpload:
        ++uploads;
        break;
      case kDownload:
        ++downloads;
        break;
      case kLeave:
        break;
    }
  }
  placard_ = ProgressPlacard::Make();
  // Deleted entries are left out of the title but not of the range, as NextEntry bumps the placard
  // once per entry: 10 entries with 2 deleted show "syncing 8 notes" over a range of 10.
  placard_->SetTitle(PlacardTitle(count - deleted, uploads, downloads));
  placard_->SetRange(0, count);
  step_ = Step::kEntries;
  entry_ = 0;
  NextEntry();
}

// Up to kParallel requests go at once; their replies are taken in the index's
// order. Work that needs no request yields to the event loop after a slice.
void SimplenoteImporter::NextEntry() {
  while (entry_ < service_->GetCount() && pending_.size() < kParallel) {
    if (OutOfTime()) {
      resume_ = true;
      return;
    }
    const int i = entry_++;
    if (placard_ != nullptr) placard_->Bump(1);
    const Disposition counted = dispositions_.at(std::size_t(i));
    // An entry counted as kLeave stays so, and an edit made since waits for the next pass. The
    // others are judged again, because the note may have changed or gone since the count.
    Begin(i, counted == kLeave ? kLeave : DispositionOf(i));
  }
  // Both conditions are needed: with replies still out, Walk would look at the container before
  // their notes are in it.
  if (entry_ >= service_->GetCount() && pending_.empty()) Walk();
}

bool SimplenoteImporter::Resume() {
  if (!resume_) return false;
  // Cleared before the work, which may set it again when the slice runs out.
  resume_ = false;
  sliceStart_ = std::chrono::steady_clock::now();
  if (step_ == Step::kCounting) {
    Count();
  } else if (step_ == Step::kEntries) {
    NextEntry();
  }
  return true;
}

bool SimplenoteImporter::OutOfTime() const {
  return std::chrono::steady_clock::now() - sliceStart_ > std::chrono::milliseconds(kSliceMilliseconds);
}

void SimplenoteImporter::Begin(int i, Disposition disposition) {
  Node* note = ExistingNoteFor(i);
  const auto arrived = [this, i](const std::string& reply, const std::string& error) {
    Arrived(i, reply, error);
  };
  switch (disposition) {
    case kDeletedThere:
      if (note != nullptr) Hide(note);
      return;
    case kDownload:
      // Queued before the request starts, so that the reply finds its place. Entries begin in
      // rising order, which keeps the queue in the index's order.
      pending_.push_back({i, disposition, false, {}});
      service_->GetNote(service_->Index().Key(i), arrived);
      return;
    case kUpload: {
      if (note == nullptr) return;
      const std::string text = note->GetText();
      // A negative number would turn into a huge one in the unsigned cast below, so it counts as
      // 0.
      const long version = std::max(0L, note->GetLong(kVersion));
      pending_.push_back({i, disposition, false, {}});
      service_->Upload(i, text.empty() ? note->Name() : text, static_cast<unsigned long>(version),
                       TagsJson(note), arrived);
      return;
    }
    case kLeave:
      return;
  }
}

// Marks the entry as answered, then takes replies from the front until one is missing. With 4, 5
// and 6 under way, a reply to 5 is kept; when 4 answers, 4 and 5 are taken in turn and 6 still
// waits. The places freed are filled by NextEntry.
void SimplenoteImporter::Arrived(int i, const std::string& reply, const std::string& error) {
  if (!Answered(error)) return;
  for (Pending& pending : pending_) {
    if (pending.entry != i) continue;
    pending.answered = true;
    pending.reply = reply;
  }
  sliceStart_ = std::chrono::steady_clock::now();
  while (!pending_.empty() && pending_.front().answered) {
    const Pending taken = std::move(pending_.front());
    pending_.pop_front();
    if (taken.disposition == kDownload) {
      Downloaded(taken.entry, taken.reply);
    } else {
      Uploaded(taken.entry, taken.reply);
    }
  }
  NextEntry();
}

void SimplenoteImporter::Downloaded(int i, const std::string& reply) {
  const JsonToken note = Read(reply);
  const std::string error = NoteError(note);
  if (!error.empty()) {
    lastError_ = "The note service's copy of " + service_->Index().Key(i) + " could not be read: " + error + ".";
    return;
  }
  StChanges changes(document_);
  Node* local = ExistingNoteFor(i);
  const std::string content = note.Get("content", kUntitled).Value();
  // Asked again now, as the note may have been edited while the request was out. It has to come
  // before FinishDownload overwrites the text; equal texts need no copy.
  if (local != nullptr && note.Has("content") && TimeDifference(i) > 0 && local->GetText() != content) {
    MakeConflictCopy(local);
  }
  if (local == nullptr) {
    Node* container = Container();
    local = container != nullptr ? NewNote(MakeTitle(content), container->YoungestSon()) : nullptr;
    if (local == nullptr) {
      lastError_ = "The document could not take the service's note.";
      return;
    }
    local_[service_->Index().Key(i)] = local->GetID().GetID();
  } else {
    local->SetName(MakeTitle(content));
  }
  FinishDownload(local, i, note);
  if (placard_ != nullptr) placard_->SetSubtitle(local->Name());
}

void SimplenoteImporter::FinishDownload(Node* note, int i, const JsonToken& reply) {
  const SimplenoteIndex& index = service_->Index();
  if (reply.Has("content")) note->SetText(reply.Get("content").Value());
  note->Set(kKey, index.Key(i));
  // The reply's counters are preferred to the index's, since the note may have changed on the
  // service after the index was read.
  note->Set(kSync, std::to_string(CounterOr(reply, "syncnum", index.Syncnum(i))));
  note->Set(kVersion, std::to_string(CounterOr(reply, "version", index.VersionNumber(i))));
  std::string tags = index.Tags(i);
  if (reply.Has("tags")) SimplenoteIndex::ReadTags(reply, tags);
  note->SetSet(kTags, tags);
  note->SetSet(kKeyAttributes, kExchanged);
  // Last, because the stamp is compared with the note's change time, which the writes above may
  // move.
  SetExchanged(note);
}

void SimplenoteImporter::SetExchanged(Node* note) {
  const STime now(STime::CurrentTime());
  const STime local = note->Modified();
  // If the clock was set back and says 120 for a note changed at 130, the stamp is 130 and the
  // difference 0; a stamp of 120 would give 10 and cause an upload.
  note->Set(kModified, now < local ? local : now);
}

void SimplenoteImporter::MakeConflictCopy(Node* note) {
  Node* copy = NewNote(note->Name() + kConflictSuffix, note);
  if (copy == nullptr) return;
  copy->SetText(note->GetText());
  // No key is set, which is what makes Walk list the copy among the notes to create.
  copy->SetSet(kTags, note->GetString(kTags));
}

// Right of the note it follows, as the map places a next note.
Node* SimplenoteImporter::NewNote(const std::string& name, Node* after) {
  Node* container = after != nullptr ? after->Father() : Container();
  if (container == nullptr) return nullptr;
  double x = 0;
  double y = 0;
  if (after != nullptr) {
    after->GetPosition(x, y);
    x += after->GetWidth();
  }
  return document_->MakeNode(name, container, after, x, y);
}

void SimplenoteImporter::Uploaded(int i, const std::string& reply) {
  const JsonToken answer = Read(reply);
  std::string error = NoteError(answer);
  // Unlike a download, an upload has no use for a reply without counters: with the old ones kept,
  // the next pass could take our own upload for a change on the service and download it.
  if (error.empty() && (!answer.Has("syncnum") || !answer.Has("version"))) error = "it has no counters";
  if (!error.empty()) {
    lastError_ = "The note service did not take " + service_->Index().Key(i) + ": " + error + ".";
    return;
  }
  Node* note = ExistingNoteFor(i);
  if (note == nullptr) return;
  StChanges changes(document_);
  note->Set(kSync, std::to_string(SimplenoteIndex::Counter(answer.Get("syncnum"))));
  note->Set(kVersion, std::to_string(SimplenoteIndex::Counter(answer.Get("version"))));
  SetExchanged(note);
  if (placard_ != nullptr) placard_->SetSubtitle(note->Name());
}

// What the service no longer lists goes once the whole index has been read.
void SimplenoteImporter::Walk() {
  step_ = Step::kCreating;
  fresh_.clear();
  Node* container = FindContainer();
  std::vector<Node*> unlisted;
  if (container != nullptr) {
    for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAlias() || child->IsAdornment() || child->IsHidden()) continue;
      const std::string key = child->GetString(kKey);
      if (key.empty()) {
        fresh_.push_back(child->GetID().GetID());
      } else if (!service_->IndexLists(key)) {
        // Collected first and hidden after the loop, since Hide deletes the note and the loop
        // still needs its Brother().
        unlisted.push_back(child);
      }
    }
  }
  if (!unlisted.empty()) {
    StChanges changes(document_);
    for (Node* note : unlisted) Hide(note);
  }
  NextCreation();
}

// Gone for good, as an agent drops an alias: no edit of the user's to undo.
void SimplenoteImporter::Hide(Node* note) {
  // Set while the note is being hidden and deleted, so that IsHiding can tell this from a deletion
  // by the user. The caller's pointer must not be used afterwards. It is reset at the end because
  // a later note could get the same address.
  hiding_ = note;
  note->Hide(true);
  if (note->IsHidden()) {
    note->Unhook();
    delete note;
  }
  hiding_ = nullptr;
}

void SimplenoteImporter::NextCreation() {
  while (!fresh_.empty()) {
    const std::uint64_t noteID = fresh_.front();
    fresh_.pop_front();
    Node* note = Live(noteID);
    if (note == nullptr || !note->GetString(kKey).empty()) continue;
    StChanges changes(document_);
    std::string content = note->GetText();
    if (content.empty()) {
      content = note->Name();
      note->SetText(content);
    }
    // A note without tags gets the document's own; otherwise an index read for those tags would
    // not list it, and the next pass's Walk would hide it.
    if (note->GetString(kTags).empty()) {
      note->SetSet(kTags, document_->GetPreferences().GetString("SimplenoteTag"));
    }
    service_->CreateNote(content, TagsJson(note),
                         [this, noteID](const std::string& reply, const std::string& error) {
                           if (Answered(error)) Created(noteID, reply);
                         });
    // One creation at a time: the reply leads through Created back here for the next note.
    return;
  }
  Finish();
}

void SimplenoteImporter::Created(std::uint64_t noteID, const std::string& reply) {
  const JsonToken answer = Read(reply);
  std::string error = NoteError(answer);
  // Without a key the note could not be matched with its index entry, so it is reported and stays
  // a note to create.
  if (error.empty() && (!answer.Has("key") || answer.Get("key").Value().empty())) error = "it has no key";
  Node* note = Live(noteID);
  if (!error.empty()) return Skip("The note service did not create a note: " + error + ".");
  if (note != nullptr) {
    StChanges changes(document_);
    if (answer.Has("content")) note->SetText(answer.Get("content").Value());
    note->Set(kKey, answer.Get("key").Value());
    note->Set(kSync, std::to_string(CounterOr(answer, "syncnum", 0)));
    note->Set(kVersion, std::to_string(CounterOr(answer, "version", 0)));
    note->SetSet(kKeyAttributes, kExchanged);
    SetExchanged(note);
  }
  NextCreation();
}

// ---- Ends ----

bool SimplenoteImporter::Answered(const std::string& error) {
  // When this returns false the pass has already ended, and Finish may have begun the next one, so
  // callers return at once.
  if (error.empty()) return true;
  Fail(error);
  return false;
}

// A reply that cannot be taken leaves its note as it was for the next pass.
void SimplenoteImporter::Skip(const std::string& message) {
  lastError_ = message;
  if (step_ == Step::kCreating) {
    NextCreation();
  } else {
    NextDeletion();
  }
}

void SimplenoteImporter::Fail(const std::string& error) {
  lastError_ = error;
  service_->Cancel();
  pending_.clear();
  resume_ = false;
  fresh_.clear();
  // A failed deletion drops the rest of the queue, or Finish would send the next one straight
  // away. After a failed pass the queue is kept and Finish sends it.
  if (step_ == Step::kDeleting) deletions_.clear();
  Finish();
}

void SimplenoteImporter::Finish() {
  placard_.reset();
  step_ = Step::kIdle;
  if (nextService_ != nullptr) service_ = std::move(nextService_);
  SetStatus(kFinished);
  SetStatusMessage(lastError_.empty() ? "idle" : lastError_);
  Broadcast();
  // Deletions go before a waiting pass: its index would still list the deleted note, which has no
  // local counterpart any more, and download it again. NextDeletion starts that pass once the
  // queue is empty.
  if (!deletions_.empty()) {
    NextDeletion();
  } else if (again_) {
    Synchronize();
  }
}

void SimplenoteImporter::DeleteOnService(const std::string& key) {
  if (key.empty()) return;
  deletions_.push_back(key);
  // While something is under way the key just waits; Finish or the running chain of deletions
  // picks it up.
  if (!IsBusy()) NextDeletion();
}

void SimplenoteImporter::NextDeletion() {
  if (deletions_.empty()) {
    step_ = Step::kIdle;
    if (again_) Synchronize();
    return;
  }
  step_ = Step::kDeleting;
  const std::string key = deletions_.front();
  deletions_.pop_front();
  service_->Delete(key, [this](const std::string&, const std::string& error) {
    if (Answered(error)) NextDeletion();
  });
}
