#include "model/notes/NoteFactory.h"

#include "foundation/core/Failure.h"
#include "model/notes/NodeFactory.h"

namespace {
std::unique_ptr<NoteFactory>& Installed() {
  static std::unique_ptr<NoteFactory> factory = std::make_unique<NodeFactory>();
  return factory;
}
}  // namespace

std::unique_ptr<NoteFactory> NoteFactory::Install(std::unique_ptr<NoteFactory> factory) {
  std::unique_ptr<NoteFactory> previous = std::move(Installed());
  Installed() = std::move(factory);
  return previous;
}

NoteFactory& NoteFactory::Current() {
  return *ThrowIfNil(Installed().get(), "no note factory installed");
}
