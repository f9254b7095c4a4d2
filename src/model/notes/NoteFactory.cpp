/*
 * Holds the program's single install point for the note factory, which Install and Installed share
 * and which gets MakePlainFactory as its maker of the default.
 */
#include "model/notes/NoteFactory.h"

#include "foundation/core/InstallPoint.h"
#include "model/notes/NodeFactory.h"

namespace {
std::unique_ptr<NoteFactory> MakePlainFactory() {
  return std::make_unique<NodeFactory>();
}

InstallPoint<NoteFactory>& Point() {
  // Built at the first call, so it is ready however early a caller asks.
  static InstallPoint<NoteFactory> point(MakePlainFactory);
  return point;
}
}  // namespace

std::unique_ptr<NoteFactory> NoteFactory::Install(std::unique_ptr<NoteFactory> factory) {
  return Point().Install(std::move(factory));
}

NoteFactory* NoteFactory::Installed() {
  return Point().Installed();
}
