#include "framework/StDesktopDeactivator.h"

#include "framework/EntryPoint.h"
#include "framework/UDesktop.h"

StDesktopDeactivator::StDesktopDeactivator() {
  UDesktop::Deactivate();
}

StDesktopDeactivator::~StDesktopDeactivator() {
  // A destructor may run while a failure unwinds: the activation's own
  // failure stays here.
  Guarded([] { UDesktop::Activate(); });
}
