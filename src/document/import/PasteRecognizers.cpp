/*
 * Imports pasted text into a note through a short-lived ImportManager.
 */
#include "document/import/PasteRecognizers.h"

#include "document/import/ImportManager.h"

void PasteRecognizers::ImportText(Node* note, const std::string& text) {
  ImportManager(text, note);
}
