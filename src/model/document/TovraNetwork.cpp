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
  return document != nullptr && document->IsTrustedToRun("synchronise the notes of /Simplenote with " + server);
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
  if (document == nullptr || !document->IsTrustedToRun("collect mail from " + host)) return;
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

// An item is looked for before a source; the note is made empty, then filled.
bool Tovra::DoNetNewsWirePaste(Node* parent, Node* after) {
  SScrapItem item = SScrap().Item(1);
  for (const char* flavor :
       {NetNewsWireReader::kNetNewsWireItemFlavor, NetNewsWireReader::kNetNewsWireSourceFlavor}) {
    if (!item.HasFlavor(flavor)) continue;
    const NetNewsWireReader reader(item.GetFlavorDataAsString(flavor));
    reader.SetNode(flavor, MakeNode(std::string(), parent, after, 0, 0));
    return true;
  }
  return false;
}
