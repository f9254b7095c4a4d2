/*
 * Keeps window and view descriptions in two maps by number, which Register fills and Find reads.
 */
#include "framework/panes/PaneResources.h"

#include <map>

#include "framework/windows/StandardWindows.h"

namespace {

// Built on first use, so registering works even during static initialisation, and the standard
// windows are in before any replacement of them.
std::map<ResIDT, WindowResource>& Windows() {
  static std::map<ResIDT, WindowResource> windows = [] {
    std::map<ResIDT, WindowResource> standard;
    standard[kPlacardWindowID] = PlacardWindowResource();
    standard[kWarningDialogID] = WarningDialogResource();
    return standard;
  }();
  return windows;
}

std::map<ResIDT, ViewResource>& Views() {
  static std::map<ResIDT, ViewResource> views;
  return views;
}

}  // namespace

void WindowResource::Register(ResIDT windowID, WindowResource resource) {
  // Replacing assigns into the existing entry: a pointer from an earlier Find stays valid but then
  // shows the new description.
  Windows()[windowID] = std::move(resource);
}

const WindowResource* WindowResource::Find(ResIDT windowID) {
  const auto found = Windows().find(windowID);
  return found != Windows().end() ? &found->second : nullptr;
}

void ViewResource::Register(ResIDT viewID, ViewResource resource) {
  Views()[viewID] = std::move(resource);
}

const ViewResource* ViewResource::Find(ResIDT viewID) {
  const auto found = Views().find(viewID);
  return found != Views().end() ? &found->second : nullptr;
}
