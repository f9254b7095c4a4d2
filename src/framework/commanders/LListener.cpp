#include "framework/commanders/LListener.h"

#include "framework/commanders/LBroadcaster.h"

LListener::~LListener() {
  // Each removal takes the broadcaster out of broadcasters_.
  while (!broadcasters_.empty()) broadcasters_.back()->RemoveListener(this);
}
