// Asks its document to save itself every 60 seconds of idle time; the document
// decides whether it may (TovraDoc::Autosave). The document owns it.
#pragma once

#include "framework/commanders/LPeriodical.h"

class TovraDoc;

class AutosaveManager : public LPeriodical {
 public:
  static constexpr double kIntervalSeconds = 60.0;

  explicit AutosaveManager(TovraDoc* document);
  ~AutosaveManager() override;

  void SpendTime(const EventRecord& event) override;

 private:
  TovraDoc* document_;
};
