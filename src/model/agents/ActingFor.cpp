#include "model/agents/ActingFor.h"

namespace {
thread_local const Node* tActor = nullptr;
}  // namespace

ActingFor::ActingFor(const Node* actor) : outer_(tActor) {
  tActor = actor;
}

ActingFor::~ActingFor() {
  tActor = outer_;
}

const Node* ActingFor::Current(const Node* context) {
  return tActor != nullptr ? tActor : context;
}
