// The program's document model deciding when its notes reach the network: it
// runs a note's fetch command or hands its URL to the network services the
// network library installs. Whether the document may reach out at all is the
// note's to ask (CNode::UpdateFromNetwork asks for trust first).
#include "foundation/seams/SScrap.h"
#include "model/agents/Action.h"
#include "model/document/NetNewsWireReader.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/seams/EditingActions.h"
#include "model/seams/NetworkServices.h"

void Tovra::UpdateAllFromNetwork(bool force) {
  Sync();
  CheckForMail();
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    if (!note->IsAlias()) note->UpdateFromNetwork(force);
  }
}

void Tovra::Sync() {
  SyncSimplenote();
}

// The note service reaches outside the document: it asks for trust first.
bool Tovra::MaySyncNotes() {
  const DocumentPrefs& prefs = GetPreferences();
  const std::string server = prefs.GetString("SimplenoteServer");
  if (!prefs.GetBoolean("CheckSimplenote") || server.empty()) return false;
  DocumentServices* document = GetDocument();
  return document != nullptr && document->IsTrustedToRun("synchronise the notes of /Simplenote with " + server, nullptr);
}

void Tovra::SyncSimplenote() {
  NetworkServices* network = NetworkServices::Installed();
  if (network != nullptr && MaySyncNotes()) network->SyncNotes(this);
}

// Only a note the user deletes counts: one going with its closing document,
// or registered again under a new identity, is not being hidden.
void Tovra::AboutToDelete(Node* note) {
  NetworkServices* network = NetworkServices::Installed();
  if (network == nullptr || note == nullptr || !note->IsHidden()) return;
  if (note->GetString("SimplenoteKey").empty() || !MaySyncNotes()) return;
  network->DeleteNote(note);
}

// Collecting mail reaches outside the document: it asks for trust first.
void Tovra::CheckForMail() {
  NetworkServices* network = NetworkServices::Installed();
  if (network == nullptr || !GetPreferences().GetBoolean("CheckMail")) return;
  DocumentServices* document = GetDocument();
  const std::string host = GetPreferences().GetString("MailHost");
  if (document == nullptr || !document->IsTrustedToRun("collect mail from " + host, nullptr)) return;
  network->CheckMail(this);
}

void Tovra::FetchFromNetwork(Node* note) {
  if (note == nullptr) return;
  const std::string command = note->GetString("AutoFetchCommand");
  if (!command.empty()) {
    Action::Do(note, nullptr, command);
    return;
  }
  NetworkServices* network = NetworkServices::Installed();
  if (network != nullptr && !note->GetString("URL").empty()) network->FetchNote(note);
}

// An item is looked for before a source; the note is made empty and filled
// outside the tree, then pasted as one undoable edit like any other paste.
bool Tovra::DoNetNewsWirePaste(Node* parent, Node* after) {
  EditingActions* editing = EditingActions::Installed();
  SScrapItem item = SScrap().Item(1);
  for (const char* flavor :
       {NetNewsWireReader::kNetNewsWireItemFlavor, NetNewsWireReader::kNetNewsWireSourceFlavor}) {
    if (!item.HasFlavor(flavor)) continue;
    if (editing == nullptr) return true;
    std::unique_ptr<Node> note = MakeNode();
    NetNewsWireReader(item.GetFlavorDataAsString(flavor)).SetNode(flavor, note.get());
    editing->PasteNote(std::move(note), parent, after);
    return true;
  }
  return false;
}
