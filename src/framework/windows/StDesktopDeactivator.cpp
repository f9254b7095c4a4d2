#include "framework/windows/StDesktopDeactivator.h"

#include "framework/commanders/EntryPoint.h"
#include "framework/windows/UDesktop.h"

StDesktopDeactivator::StDesktopDeactivator() {
  UDesktop::Deactivate();
}

StDesktopDeactivator::~StDesktopDeactivator() {
  // A destructor may run while a failure unwinds: the activation's own
  // failure stays here.
  Guarded([] { UDesktop::Activate(); });
}
