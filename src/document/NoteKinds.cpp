/*
 * Keeps the current maker of special notes in one install point, created on first use and shared
 * by Install and Installed. The base class's own makers return null, so callers must be ready for
 * no note.
 */
#include "document/NoteKinds.h"

#include "foundation/core/InstallPoint.h"

namespace {
std::unique_ptr<NoteKinds> MakePlainKinds() {
  return std::make_unique<NoteKinds>();
}

InstallPoint<NoteKinds>& Point() {
  static InstallPoint<NoteKinds> point(MakePlainKinds);
  return point;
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
  return Point().Install(std::move(kinds));
}

NoteKinds* NoteKinds::Installed() {
  return Point().Installed();
}
