/*
 * Picks a name out of the loaded page, sets it on the note if that can still be found, and then
 * reports to the client through the base class.
 */
#include "net/fetch/NewNameFetcher.h"

#include "document/import/ImportText.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

NewNameFetcher::NewNameFetcher(Fetchable* owner, Node* note, const std::string& address)
    : NewFetcher(owner, note, address),
      document_(note->GetHypertext()),
      noteID_(note->GetID().GetID()) {}

bool NewNameFetcher::NameFromPage(const std::string& page, std::string& name) {
  const std::size_t open = page.find("<title");
  if (open == std::string::npos) {
    if (page.size() > kLongestUntitledName) return false;
    name = page;
    return true;
  }
  const std::size_t close = page.find("</title", open);
  if (close == std::string::npos) return false;
  const std::size_t tagEnd = page.find('>', open);
  // A tag end beyond the closing tag would make the length below wrap round. For
  // "<title>Home</title>" tagEnd is 6 and close 11, so 4 characters from 7 give "Home".
  if (tagEnd == std::string::npos || tagEnd > close) return false;
  name = page.substr(tagEnd + 1, close - tagEnd - 1);
  return true;
}

// A page that is not UTF-8 is read as Latin-1, so no name holds broken text.
void NewNameFetcher::Fetched(const std::string& text) {
  std::string name;
  Node* note = document_ != nullptr ? document_->FindNode(noteID_) : nullptr;
  if (note != nullptr && !note->IsHidden() && NameFromPage(ImportText::AsUTF8(text), name)) {
    note->SetName(name);
  }
  // Comes last, since the client may destroy this fetcher during the call.
  NewFetcher::Fetched(text);
}
