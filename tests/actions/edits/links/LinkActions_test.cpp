// The link edits: making a link, deleting one, changing its values and moving
// it in the link order, each undone and redone against the written document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/edits/links/CreateLinkAction.h"
#include "actions/edits/links/DeleteLinkAction.h"
#include "actions/edits/links/LinkEditAction.h"
#include "actions/edits/links/LinkPromoteAction.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/seams/EditingActions.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class LinkActionsTest : public EditedDocument {
 protected:
  // A null destination name gives a record without a destination; the source must name a note of
  // the document.
  LinkRecord Record(const char* from, const char* to, const char* name) {
    LinkRecord record;
    record.source = &Note(from);
    record.dest = to != nullptr ? &Note(to) : nullptr;
    record.name = name;
    return record;
  }
  // Adds straight to the model without posting an action, so links made this way belong to a
  // test's starting state and UndoAction does not take them away.
  Link* Add(const char* from, const char* to, const char* name) {
    return Model().Links()->Add(Model().CreateLink(Record(from, to, name)));
  }
  // Answers the first link of that name in priority order, or null when there is none.
  Link* Named(const std::string& name) {
    for (Link* link : Model().Links()->All()) {
      if (link->Name() == name) return link;
    }
    return nullptr;
  }
  // The names of the links in priority order.
  std::string Order() {
    std::string names;
    // Each name is followed by a space, the last one too, which is why the expected orders end in
    // one.
    for (Link* link : Model().Links()->All()) names += link->Name() + " ";
    return names;
  }
};

TEST_F(LinkActionsTest, AMadeLinkGoesOnUndoAndAnEqualOneComesBackOnRedo) {
  const std::string before = Masked(Written());
  const std::size_t links = Model().LinkCount();
  LinkRecord record = Record("Beta", "Archive", "refers");
  record.sourceStart = 2;
  record.sourceLength = -4;
  record.destLength = -1;
  auto made = std::make_unique<CreateLinkAction>(record);
  // PostAction takes the ownership, so this plain pointer is kept to ask the action for its link
  // afterwards.
  CreateLinkAction* action = made.get();
  document->PostAction(std::move(made));
  Link* link = action->Made();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(Model().LinkCount(), links + 1);
  EXPECT_EQ(link->GetSourceLength(), 0) << "a negative anchor length becomes 0";
  EXPECT_EQ(link->GetDestLength(), 0);
  EXPECT_EQ(link->DestNode(), &Note("Archive"));
  const std::string made_ = Masked(Written());

  Undoer().UndoAction();
  EXPECT_EQ(Model().LinkCount(), links);
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().RedoAction();
  // The texts are compared rather than the link pointers, since redo need only bring back an equal
  // link; Made() is asked again below for the same reason.
  EXPECT_EQ(Difference(Masked(Written()), made_), "");

  // A link deleted by other means meanwhile is only forgotten.
  Model().Links()->Delete(action->Made());
  // The count is already back to its starting value here, so this undo must neither fail on the
  // missing link nor remove another one.
  Undoer().UndoAction();
  EXPECT_EQ(Model().LinkCount(), links);
}

TEST_F(LinkActionsTest, TheDestinationIsSelectedOnlyWhenThePreferenceAsksForIt) {
  const struct {
    long preference;
    bool web;
    bool canSelect;
    bool selected;
  } cases[] = {
      {2, false, true, true}, {1, false, true, false}, {2, true, true, false}, {2, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.preference) + (c.web ? " web" : "") + (c.canSelect ? "" : " no"));
    // Starts each case from a freshly opened document, so no link, selection or preference is
    // carried over from the case before.
    Reopen();
    document->GetPreferences().afterLinkingSelect = c.preference;
    Note("Beta").Select();
    LinkRecord record = Record("Beta", "Archive", "x");
    if (c.web) record.url = "https://example.org/";
    auto action = std::make_unique<CreateLinkAction>(record);
    action->CanSelect(c.canSelect);
    document->PostAction(std::move(action));
    EXPECT_EQ(Note("Archive").IsSelected(), c.selected);
    EXPECT_EQ(Note("Beta").IsSelected(), !c.selected);
    Undoer().UndoAction();
    EXPECT_TRUE(Note("Beta").IsSelected());
  }
}

TEST_F(LinkActionsTest, ADeletedLinkComesBackAtItsPlaceInTheOrder) {
  // With two more links behind it, "prototype" stands second of four, so a link restored at the
  // end of the order would show.
  Add("Beta", "Gamma", "third");
  Add("Gamma", "Beta", "fourth");
  ASSERT_EQ(Order(), "see prototype third fourth ");
  const std::string before = Masked(Written());
  // Both notes are fetched before the deletion, after which the link can no longer be asked for
  // them.
  Node* user = Named("prototype")->DestNode();
  Node* prototype = user->GetPrototype();
  ASSERT_NE(prototype, nullptr);
  EditingActions::Installed()->DeleteLink(Named("prototype"));
  EXPECT_EQ(Order(), "see third fourth ");
  EXPECT_EQ(user->GetPrototype(), nullptr);
  Undoer().UndoAction();
  EXPECT_EQ(Order(), "see prototype third fourth ");
  EXPECT_EQ(user->GetPrototype(), prototype);
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().RedoAction();
  EXPECT_EQ(Order(), "see third fourth ");
}

TEST_F(LinkActionsTest, EditingTheTypeMovesTheDestinationsPrototypeAndUndoRestoresIt) {
  // A prototype link runs from the prototype to the note that uses it.
  Link* prototype = Named("prototype");
  ASSERT_NE(prototype, nullptr);
  Node* dest = prototype->DestNode();
  const std::string before = Masked(Written());
  const struct {
    const char* name;
    const char* guard;
    bool keeps;
  } cases[] = {{"plain", "", false}, {"prototype", "$Mood", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record starts as a copy of the link's present values, so only the three fields set below
    // differ.
    LinkRecord record(prototype);
    record.name = c.name;
    record.guard = c.guard;
    record.title = "a title";
    EditingActions::Installed()->EditLink(prototype, record);
    EXPECT_EQ(prototype->Name(), c.name);
    EXPECT_EQ(prototype->Guard(), c.guard);
    EXPECT_EQ(prototype->Title(), "a title");
    // Renaming to "plain" takes the destination's prototype away; keeping the name "prototype"
    // while guard and title change leaves it in place.
    EXPECT_EQ(dest->GetPrototype() != nullptr, c.keeps);
    Undoer().UndoAction();
    EXPECT_EQ(prototype->Name(), "prototype");
    EXPECT_EQ(prototype->Title(), "");
    EXPECT_NE(dest->GetPrototype(), nullptr);
    // Each case ends with the document as it began, so the same link can serve the next one.
    EXPECT_EQ(Difference(Masked(Written()), before), "");
  }
  // A plain link made a prototype link gives its destination that prototype.
  Link* see = Named("see");
  auto action = std::make_unique<LinkEditAction>(see, "prototype", "", see->GetStyleImmediate());
  document->PostAction(std::move(action));
  EXPECT_EQ(see->DestNode()->GetPrototype(), see->SourceNode());
  Undoer().UndoAction();
  EXPECT_EQ(see->DestNode()->GetPrototype(), nullptr);
}

TEST_F(LinkActionsTest, AReorderedLinkGoesBackAfterTheLinkThatPrecededIt) {
  Link* third = Add("Beta", "Gamma", "third");
  Link* fourth = Add("Gamma", "Beta", "fourth");
  const std::string before = Masked(Written());
  const struct {
    Link* link;
    Link* target;
    bool after;
    const char* order;
  } cases[] = {
      {fourth, Named("see"), false, "fourth see prototype third "},
      {Named("see"), third, true, "prototype third see fourth "},
      {third, nullptr, true, "see prototype fourth third "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    document->PostAction(std::make_unique<LinkPromoteAction>(c.link, c.target, c.after));
    EXPECT_EQ(Order(), c.order);
    Undoer().UndoAction();
    EXPECT_EQ(Order(), "see prototype third fourth ");
    Undoer().RedoAction();
    EXPECT_EQ(Order(), c.order);
    // Undoes the redone move as well, since every case expects to start from "see prototype third
    // fourth".
    Undoer().UndoAction();
  }
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

}  // namespace
