/*
 * Offers one UTF-8 text to the card, table and outline recognisers in turn, letting those that
 * accept it fill the target note.
 */
#include "document/import/ImportManager.h"

#include "document/import/ImportText.h"
#include "document/import/Spreadsheet.h"
#include "document/import/TabbedTextReader.h"
#include "document/import/VCard.h"
#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"

ImportManager::ImportManager(const std::string& text, Node* note)
    : text_(ImportText::AsUTF8(text)), target_(note) {
  // Called from the constructor, this runs the class's own Import() even when a subclass overrides
  // it.
  Import();
}

void ImportManager::Import() {
  if (target_ == nullptr) return;
  StChanges batch(target_);
  // No return here: a card's text is still tried as a table and an outline.
  if (const VCard card(text_); card.IsValid()) {
    card.For(target_);
    KeepText();
  }
  if (Spreadsheet table(text_); table.IsValid()) {
    table.For(target_);
    KeepText();
    valid_ = true;
    return;
  }
  if (TabbedTextReader outline(target_); outline.CanRead(text_)) {
    outline.Parse(text_);
    KeepText();
    valid_ = true;
  }
}

void ImportManager::KeepText() {
  target_->SetText(ImportText::WithLineBreaks(text_, '\r'));
}
