/*
 * Starts idling when constructed and turns each idle call into one Autosave of the document.
 */
#include "document/AutosaveManager.h"

#include "document/TovraDoc.h"

AutosaveManager::AutosaveManager(TovraDoc* document) : document_(document) {
  StartIdling(kIntervalSeconds);
}

AutosaveManager::~AutosaveManager() {
  StopIdling();
}

void AutosaveManager::SpendTime(const EventRecord&) {
  document_->Autosave();
}
