/*
 * Keeps one table from class ID to creator function and makes panes and windows through it. Each
 * way into the table first sees to it that the framework's classes are registered, so later
 * registrations by the program replace them and not the reverse. Panes and windows share the
 * table, so an ID stands for one kind at a time.
 */
#include "framework/commanders/URegistrar.h"

#include <map>
#include <variant>

#include "framework/windows/CPlacard.h"
#include "framework/windows/LDialogBox.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"

namespace {

using Creator = std::variant<URegistrar::PaneCreator, URegistrar::WindowCreator>;

std::map<ClassIDT, Creator>& Creators() {
  // Built on first use, so registering from another file's static initializer works too.
  static std::map<ClassIDT, Creator> creators;
  return creators;
}

// The framework's own classes, registered before anything is made.
void RegisterFrameworkClasses() {
  static bool registered = false;
  if (registered) return;
  // Set before the registrations, because each RegisterClass comes back here through
  // RegisterPaneCreator or RegisterWindowCreator; set afterwards, the calls would recurse without
  // end.
  registered = true;
  URegistrar::RegisterClass<LWindow>(LWindow::class_ID);
  URegistrar::RegisterClass<LDialogBox>(LDialogBox::class_ID);
  URegistrar::RegisterClass<CPlacard>(CPlacard::class_ID);
  URegistrar::RegisterClass<LPane>(LPane::class_ID);
  URegistrar::RegisterClass<LView>(LView::class_ID);
  URegistrar::RegisterClass<LMultiPanelView>(LMultiPanelView::class_ID);
  URegistrar::RegisterClass<LScrollerView>(LScrollerView::class_ID);
}

std::map<ClassIDT, Creator>& RegisteredCreators() {
  RegisterFrameworkClasses();
  return Creators();
}

template <typename C>
const C& Find(ClassIDT classID, const char* kind) {
  const auto found = RegisteredCreators().find(classID);
  // An ID held by the other kind counts as missing: asking for a pane with LWindow's ID throws.
  if (found == RegisteredCreators().end() || !std::holds_alternative<C>(found->second)) {
    throw Failure::Code(kNilPointer, std::string("no ") + kind + " class '" +
                                         Failure::CodeText(classID) + "' is registered");
  }
  return std::get<C>(found->second);
}

}  // namespace

void URegistrar::RegisterPaneCreator(ClassIDT classID, PaneCreator creator) {
  // Must come before the assignment, or a program's own 'view' would later be overwritten by the
  // framework's.
  RegisterFrameworkClasses();
  Creators()[classID] = std::move(creator);
}

void URegistrar::RegisterWindowCreator(ClassIDT classID, WindowCreator creator) {
  RegisterFrameworkClasses();
  Creators()[classID] = std::move(creator);
}

bool URegistrar::IsRegistered(ClassIDT classID) {
  return RegisteredCreators().count(classID) != 0;
}

LPane* URegistrar::CreatePane(ClassIDT classID, const SPaneInfo& info, const SViewInfo& view,
                              LCommander* commander) {
  // A copy of the function, so a creator that registers its own ID anew does not destroy itself
  // while it runs.
  const PaneCreator creator = Find<PaneCreator>(classID, "pane");
  return creator(info, view, commander);
}

LWindow* URegistrar::CreateWindow(ClassIDT classID, const SWindowInfo& info,
                                  LCommander* superCommander) {
  const WindowCreator creator = Find<WindowCreator>(classID, "window");
  return creator(info, superCommander);
}
