// The program's document model deciding when its notes reach the network: it
// runs a note's fetch command or hands its URL to the network services the
// network library installs. Whether the document may reach out at all is the
// note's to ask (CNode::UpdateFromNetwork asks for trust first).
#include "model/agents/Action.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/seams/NetworkServices.h"

void Tovra::UpdateAllFromNetwork(bool force) {
  Sync();
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    if (!note->IsAlias()) note->UpdateFromNetwork(force);
  }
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
