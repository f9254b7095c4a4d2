// Idle time for a document's rules and agents in the tests of pasting and of
// a document's standing: the rules' pause passes, then a few idle calls and
// an update of the agents run them as the program's idle time does.
#pragma once

#include "document/TovraDoc.h"
#include "framework/commanders/EventRecord.h"
#include "support/FakeClock.h"

inline void SettleRules(FakeClock& clock, TovraDoc& document) {
  clock.AdvanceTicks(TovraDoc::kRulePause + 10);
  for (int call = 0; call < 3; ++call) {
    clock.AdvanceTicks(6);
    EventRecord event;
    event.when = clock.Ticks();
    document.SpendTime(event);
  }
  document.DoUpdateAgents(true);
}
