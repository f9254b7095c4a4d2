// Type-to-select in maps, outlines and lists takes plain keys only: a key
// held with Alt or Ctrl belongs to the menus (Alt and a title's letter opens
// that menu), never to the typed name.
#include <gtest/gtest.h>

#include "framework/commanders/EventRecord.h"
#include "support/KeyDown.h"
#include "views/ViewsTest.h"

namespace {

using TypeToSelectTest = ViewsTest;

TEST_F(TypeToSelectTest, KeysHeldWithAltOrCtrlTypeNothing) {
  RecordingView* view = View("map", projects);
  const struct {
    const char* held;
    std::uint16_t modifiers;
  } cases[] = {{"Alt", EventRecord::kOptionKey},
               {"Ctrl", EventRecord::kCommandKey},
               {"Alt and Shift", EventRecord::kOptionKey | EventRecord::kShiftKey}};
  for (const auto& c : cases) {
    view->ClearTypeahead();
    view->HandleKeyPress(KeyDown(U'b'));
    view->HandleKeyPress(KeyDown(U'f', c.modifiers));
    view->HandleKeyPress(KeyDown(U'e'));
    EXPECT_EQ(view->TypeaheadString(), "be") << c.held;
  }
}

}  // namespace
