#include "document/NoteKinds.h"

namespace {
std::unique_ptr<NoteKinds>& Installed() {
  static std::unique_ptr<NoteKinds> kinds = std::make_unique<NoteKinds>();
  return kinds;
}
}  // namespace

Node* NoteKinds::MakeAgent(Node* parent, Node* after) {
  return nullptr;
}

Node* NoteKinds::MakeAdornment(Node* parent, Node* after) {
  return nullptr;
}

Node* NoteKinds::MakeAlias(Node* original) {
  return nullptr;
}

std::unique_ptr<NoteKinds> NoteKinds::Install(std::unique_ptr<NoteKinds> kinds) {
  std::unique_ptr<NoteKinds> previous = std::move(Installed());
  Installed() = kinds != nullptr ? std::move(kinds) : std::make_unique<NoteKinds>();
  return previous;
}

NoteKinds& NoteKinds::Current() {
  return *Installed();
}
