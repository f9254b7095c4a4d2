/*
 * Checks the program's link class in two ways: as an object built from a LinkRecord, and through
 * its edit dialog. The fixture has two notes in a model with a table of link types, and a second,
 * plain model without one, so a link's appearance can be read with and without a matching type.
 * Dialog tests queue a scripted answer first, then call DoEdit or Edit, and last read back the
 * form that was shown. DoEdit writes a confirmed answer into the record it was given, whereas Edit
 * leaves the link as it is and posts the change as an edit.
 */
#include "model/links/CLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/document/Hypertext.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkTypes.h"
#include "support/FailureCode.h"
#include "support/FakeDocumentServices.h"
#include "support/NoteWorld.h"

namespace {

using Choice = Questions::LinkChoice;
using Form = Questions::TypedLinkForm;

// Links between two notes of the program's document model, typed by its table.
class CLinkTest : public testing::Test {
 protected:
  LinkRecord Record(const std::string& name, Node* source, Node* dest) {
    LinkRecord record;
    record.source = source;
    record.dest = dest;
    record.name = name;
    return record;
  }
  LinkRecord Record(const std::string& name) { return Record(name, &a_, &b_); }
  // A record between two new notes of the base model, which keeps no link-type table.
  LinkRecord RecordWithoutTypes(const std::string& name) {
    Node* root = base_.Root();
    Node* from = Node::Create("a", root, root->YoungestSon(), 0, 0);
    Node* to = Node::Create("b", root, from, 0, 0);
    return Record(name, from, to);
  }
  // A link placed among its source document's links, which own it.
  CLink& Make(const LinkRecord& record) {
    auto link = std::make_unique<CLink>(record);
    // Taken before the move, since `link` is null afterwards. The object itself stays where it is
    // on the heap, so the reference holds for as long as the manager keeps the link.
    CLink& made = *link;
    made.GetHypertext()->Links()->Add(std::move(link));
    return made;
  }
  CLink& Make(const std::string& name) { return Make(Record(name)); }
  // Types made here are visible but hide their label, whereas a link of unknown type shows its
  // label. That difference tells a test which of the two it is reading.
  void AddType(const std::string& name, const std::string& label, std::uint32_t style = 0) {
    types_.Add(name, label, PColor(0x1111, 0x2222, 0x3333), "slate", true, false, LinkStyle(style));
  }

  // The members below refer into this world, so it has to come first. In the same way
  // `baseServices_` stands before `base_`, which is given its address.
  NoteWorld world_;
  LinkTypes& types_ = *world_.model.GetLinkTypes();
  LinkManager& links_ = *world_.model.Links();
  CNode& a_ = world_.Make("a");
  CNode& b_ = world_.Make("b");
  FakeDocumentServices baseServices_;
  Hypertext base_{&baseServices_};
};

TEST_F(CLinkTest, AMadeLinkJoinsTheDocumentsLinksWithTheRecordsValues) {
  LinkRecord record = Record("agree");
  record.guard = "$Checked";
  // Start 3 and length 4 put the source's end at 7. The negative length of the destination further
  // down is read back as 0.
  record.sourceStart = 3;
  record.sourceLength = 4;
  record.destStart = 1;
  record.destLength = -2;
  record.url = "https://example.org/";
  record.target = "_blank";
  record.title = "Example";
  record.cssClass = "quote";
  record.style = LinkStyle(8);
  CLink& link = Make(record);

  EXPECT_TRUE(links_.Has(&link));
  EXPECT_EQ(link.Source(), &a_);
  EXPECT_EQ(link.DestNode(), &b_);
  EXPECT_EQ(link.Guard(), "$Checked");
  EXPECT_EQ(link.GetSourceStart(), 3);
  EXPECT_EQ(link.GetSourceEnd(), 7);
  EXPECT_EQ(link.GetDestLength(), 0);
  EXPECT_EQ(link.URL() + link.Target() + link.Title(), "https://example.org/_blankExample");
  EXPECT_EQ(link.GetCSSClass(), "quote");
  EXPECT_EQ(link.GetStyleImmediate(), LinkStyle(8));
  EXPECT_TRUE(link.IsTextLink());
  EXPECT_FALSE(link.IsPlainLink());
  EXPECT_FALSE(link.IsGraphicLink());
  // The guard text is set, yet the link counts as satisfied for an unrelated context and for none
  // at all.
  EXPECT_TRUE(link.GuardSatisfied("anything"));
  EXPECT_TRUE(link.GuardSatisfied(nullptr));
  // This class keeps no graphic rectangle: the setter is accepted, but the getter goes on giving
  // an empty one.
  link.SetGraphicRect(SRect(1, 2, 3, 4));
  EXPECT_EQ(link.GetGraphicRect(), SRect());
}

TEST_F(CLinkTest, WithoutAURLTheTargetAndTitleStayEmpty) {
  LinkRecord record = Record("agree");
  // Target and title are dropped when the link is built, because the record has no URL to go with
  // them. The record may still carry them, as the dialog test on web links shows.
  record.target = "_blank";
  record.title = "a title";
  CLink& link = Make(record);
  EXPECT_EQ(link.Title(), "");
  EXPECT_EQ(link.Target(), "");
  EXPECT_TRUE(link.IsPlainLink());
  EXPECT_FALSE(link.IsTextLink());
}

TEST_F(CLinkTest, ALinkNeedsASource) {
  LinkRecord record = Record("agree");
  record.source = nullptr;
  // The failure must come before the link is placed, so the document's links stay empty.
  EXPECT_EQ(CodeOf([&] { Make(record); }), kNilPointer);
  EXPECT_EQ(links_.size(), 0u);
  CLink& link = Make("agree");
  // A rejected source leaves the old one in place, so the link is never without one.
  EXPECT_EQ(CodeOf([&] { link.SetSource(nullptr); }), kNilPointer);
  EXPECT_EQ(link.Source(), &a_);
}

TEST_F(CLinkTest, APrototypeLinkMakesItsSourceAPrototype) {
  EXPECT_FALSE(a_.GetBoolean("IsPrototype"));
  // Simply making a link of this name marks its source note; no further call is needed.
  Make("prototype");
  EXPECT_TRUE(a_.GetBoolean("IsPrototype"));
  // The destination inherits the value from its new prototype; it has none of its own.
  EXPECT_FALSE(b_.HasImmediate("IsPrototype"));
  // The name has to match exactly. With "prototypes", making `b_` the source gives it no value of
  // its own.
  Make("prototypes").SetSource(&b_);
  EXPECT_FALSE(b_.HasImmediate("IsPrototype"));
}

TEST_F(CLinkTest, TheTypeGivesTheAppearance) {
  AddType("agree", "agrees with", 32);
  CLink& link = Make("agree");
  EXPECT_EQ(link.Label(), "agrees with");
  EXPECT_EQ(link.GetColor(), PColor(0x1111, 0x2222, 0x3333));
  EXPECT_EQ(link.GetColorString(), "slate");
  EXPECT_TRUE(link.Visible());
  EXPECT_FALSE(link.ShowLabel());
  EXPECT_EQ(link.GetStyle(), LinkStyle(32));
  // The value 1 is turned into 64. The link's own style then replaces the 32 of its type and is
  // not merged with it, which would have given 96.
  link.SetStyle(LinkStyle(1));
  EXPECT_EQ(link.GetStyle(), LinkStyle(64));
  EXPECT_EQ(link.GetStyleImmediate(), LinkStyle(64));
}

TEST_F(CLinkTest, ALinkOfAnUnknownTypeReadsTheDefaultTypeAndLeavesTheTableAlone) {
  const std::size_t types = types_.size();
  // An unknown type falls back to the link's name as its label and to a visible black line.
  // Reading these must not add an entry, hence the size taken beforehand.
  CLink& link = Make("refutes");
  EXPECT_EQ(link.Label(), "refutes");
  EXPECT_EQ(link.GetColor(), PColor::Black());
  EXPECT_EQ(link.GetColorString(), "black");
  EXPECT_TRUE(link.Visible());
  EXPECT_TRUE(link.ShowLabel());
  EXPECT_TRUE(link.GetStyle().IsNormal());
  EXPECT_EQ(types_.size(), types);

  // Here the document has no table at all, and the fallback has to work just the same.
  const CLink& untyped = Make(RecordWithoutTypes("refutes"));
  EXPECT_EQ(untyped.Label(), "refutes");
  EXPECT_EQ(untyped.GetColorString(), "black");
}

TEST_F(CLinkTest, AnchorSettersRewriteTheAnchors) {
  CLink& link = Make("agree");
  link.SetSourceStart(5);
  // The end is kept as a length: 9 less the start of 5 gives 4. Likewise the destination's start
  // of 2 and end of 6 give 4 below.
  link.SetSourceEnd(9);
  link.SetDestStart(2);
  link.SetDestLength(-1);
  EXPECT_EQ(link.GetSourceLength(), 4);
  EXPECT_EQ(link.GetDestLength(), 0);
  link.SetDestEnd(6);
  EXPECT_EQ(link.GetDestLength(), 4);
  // Start 0 with length 0 makes a link that is both text and plain. A record with its anchors left
  // alone is plain but not text, so the two questions don't exclude each other.
  link.BeTextLink(0, 0, -1, 0);
  EXPECT_TRUE(link.IsTextLink());
  EXPECT_TRUE(link.IsPlainLink());
}

TEST_F(CLinkTest, ACloneIsAProgramLinkOfTheSameRecord) {
  LinkRecord record = Record("agree");
  record.cssClass = "c";
  record.sourceStart = 1;
  record.sourceLength = 2;
  const CLink& link = Make(record);
  std::unique_ptr<Link> clone = link.Clone(nullptr);
  ASSERT_NE(dynamic_cast<CLink*>(clone.get()), nullptr);
  // The caller places it.
  EXPECT_FALSE(links_.Has(clone.get()));
  EXPECT_EQ(clone->GetCSSClass(), "c");
  EXPECT_EQ(clone->GetSourceEnd(), 3);
  // The clone comes second after the link it was made from. Adding it hands over ownership, so
  // `clone` is empty afterwards.
  EXPECT_EQ(links_.PriorityOf(links_.Add(std::move(clone))), 2u);
}

class CLinkDialogTest : public CLinkTest {
 protected:
  // Both belong to `world_`: the first plays back queued answers and records what was asked, the
  // second collects the edits that are posted.
  ScopedInstall<ScriptedQuestions>& questions_ = world_.questions;
  ScopedInstall<FakeEditingActions>& editing_ = world_.editing;
};

TEST_F(CLinkDialogTest, TheDialogShowsTheTypesTheWebTextsAndTheStyle) {
  AddType("agree", "agrees with");
  AddType("cite", "cites");
  // "cites" is the label of the type "cite", not its name, and the dialog still has to find the
  // entry.
  LinkRecord record = Record("cites");
  record.url = "https://example.org/";
  record.target = "t";
  record.title = "ti";
  record.cssClass = "c";
  record.style = LinkStyle(3);
  questions_->AnswerEditTypedLink(Choice::kCancel);
  EXPECT_FALSE(CLink::DoEdit(nullptr, record));

  Form shown;
  shown.types = {"*untitled", "agree", "cite", "prototype"};
  // Counted from 1: "*untitled" is 1, "agree" is 2 and "cite" is 3.
  shown.typeItem = 3;
  shown.type = "cites";
  shown.webLink = true;
  shown.url = "https://example.org/";
  shown.target = "t";
  shown.title = "ti";
  shown.cssClass = "c";
  shown.styleItem = 5;
  ASSERT_EQ(questions_->ShownLinkForms().size(), 1u);
  EXPECT_EQ(questions_->ShownLinkForms()[0], shown);
  // The title names the source and the destination. It doesn't mention deleting, because DoEdit
  // was given no link.
  EXPECT_EQ(questions_->AskedQuestions()[0], (ScriptedQuestions::Asked{"EditTypedLink", "a -> b"}));
  // Cancelling leaves the record alone: the label it came with is not even replaced by the type's
  // name.
  EXPECT_EQ(record.name, "cites");
}

TEST_F(CLinkDialogTest, ConfirmingANewLabelAddsATypeOfThatName) {
  AddType("agree", "agrees with");
  LinkRecord record = Record("agree");
  // "refutes" is neither a name nor a label in the table, so it is added as a new type that uses
  // the one word for both.
  questions_->AnswerEditTypedLink(Choice::kOK, [](Form& form, auto&) { form.type = "refutes"; });
  EXPECT_TRUE(CLink::DoEdit(nullptr, record));
  EXPECT_EQ(record.name, "refutes");
  EXPECT_TRUE(types_.Has("refutes"));
  EXPECT_EQ(types_.GetLabel("refutes"), "refutes");
}

TEST_F(CLinkDialogTest, ATypeChosenInTheListIsConfirmedByItsLabel) {
  AddType("agree", "agrees with");
  AddType("cite", "cites");
  LinkRecord record = Record("cite");
  questions_->AnswerEditTypedLink(Choice::kOK, [](Form& form, const Questions::LabelOf& labelOf) {
    // Element 1 is "agree", after "*untitled". The form takes its label, "agrees with", and DoEdit
    // must turn that back into the name. Without this step the label would be added as a type of
    // its own, which the unchanged table size rules out.
    form.type = labelOf(form.types[1]);
  });
  const std::size_t types = types_.size();
  EXPECT_TRUE(CLink::DoEdit(nullptr, record));
  EXPECT_EQ(record.name, "agree");
  EXPECT_EQ(types_.size(), types);
}

TEST_F(CLinkDialogTest, TheStyleItemBecomesTheStyle) {
  // Items 1 and 2 both lead to 0, while 5 and 6 combine two bits each: 64 + 128 = 192 and 32 + 128
  // = 160. The record starts at 16, and since no result contains it, the chosen item replaces the
  // old style completely.
  const struct {
    int item;
    std::uint32_t bits;
  } cases[] = {{1, 0}, {2, 0}, {3, 64}, {4, 32}, {5, 192}, {6, 160}};
  for (const auto& c : cases) {
    LinkRecord record = Record("agree");
    record.style = LinkStyle(16);
    questions_->AnswerEditTypedLink(Choice::kOK,
                                    [&](Form& form, auto&) { form.styleItem = c.item; });
    EXPECT_TRUE(CLink::DoEdit(nullptr, record));
    EXPECT_EQ(record.style.AsInt(), c.bits) << c.item;
  }
  EXPECT_EQ(questions_->ShownLinkForms()[0].styleItem, 0) << "dashed is none of the items";
}

TEST_F(CLinkDialogTest, AStyleThatIsNoneOfTheItemsSurvivesTheDialog) {
  LinkRecord record = Record("agree");
  // The two bits make 136, which no item stands for. Confirming without touching the item must not
  // reduce the style to one that the list can show.
  record.style = LinkStyle(8 | 128);
  questions_->AnswerEditTypedLink(Choice::kOK);
  EXPECT_TRUE(CLink::DoEdit(nullptr, record));
  EXPECT_EQ(record.style.AsInt(), 136u);
}

TEST_F(CLinkDialogTest, OnlyAWebLinkKeepsAURL) {
  LinkRecord plain = Record("agree");
  // Target, title and class are written to the record even without a URL; only the URL stays
  // empty.
  questions_->AnswerEditTypedLink(Choice::kOK, [](Form& form, auto&) {
    form.target = "t";
    form.title = "ti";
    form.cssClass = "css";
  });
  EXPECT_TRUE(CLink::DoEdit(nullptr, plain));
  EXPECT_EQ(plain.url, "");
  EXPECT_EQ(plain.target + "|" + plain.title + "|" + plain.cssClass, "t|ti|css");
  EXPECT_FALSE(questions_->ShownLinkForms()[0].webLink);

  LinkRecord web = Record("agree");
  web.url = "https://old.example/";
  questions_->AnswerEditTypedLink(Choice::kOK,
                                  [](Form& form, auto&) { form.url = "https://new.example/"; });
  EXPECT_TRUE(CLink::DoEdit(nullptr, web));
  EXPECT_EQ(web.url, "https://new.example/");
}

TEST_F(CLinkDialogTest, DeleteIsOfferedForAnEditableLinkAndPostsItsDeletion) {
  CLink& link = Make("agree");
  questions_->AnswerEditTypedLink(Choice::kDelete);
  // Delete returns false like a cancel, because there is no change to apply. The deletion itself
  // goes out as a posted edit.
  EXPECT_FALSE(link.Edit());
  EXPECT_EQ(editing_->edits, (std::vector<std::string>{"DeleteLink agree"}));

  LinkRecord record = Record("agree");
  questions_->AnswerEditTypedLink(Choice::kDelete);
  // Without a link there is nothing to delete, so the same answer posts nothing. Nor does it for a
  // real link once the document can't be edited, and the edit count stays at 1.
  EXPECT_FALSE(CLink::DoEdit(nullptr, record));
  world_.services.editable = false;
  questions_->AnswerEditTypedLink(Choice::kDelete);
  EXPECT_FALSE(link.Edit());
  EXPECT_EQ(editing_->edits.size(), 1u);
  EXPECT_EQ(questions_->AskedQuestions()[0].name, "a -> b (can delete)");
  EXPECT_EQ(questions_->AskedQuestions()[1].name, "a -> b");
  EXPECT_EQ(questions_->AskedQuestions()[2].name, "a -> b");
}

TEST_F(CLinkDialogTest, EditingALinkPostsTheConfirmedChange) {
  CLink& link = Make("agree");
  questions_->AnswerEditTypedLink(Choice::kOK, [](Form& form, auto&) { form.type = "cite"; });
  EXPECT_TRUE(link.Edit());
  EXPECT_EQ(editing_->edits, (std::vector<std::string>{"EditLink agree to cite guarded "}));
  // The link keeps its old name, since Edit only posts the change and the fake editing actions
  // merely note it down.
  EXPECT_EQ(link.Name(), "agree");
}

TEST_F(CLinkDialogTest, TheDialogNeedsTheDocumentsLinkTypes) {
  // Reading a link's appearance works without a type table, but the dialog has to list types and
  // therefore fails.
  LinkRecord record = RecordWithoutTypes("agree");
  EXPECT_EQ(CodeOf([&] { CLink::DoEdit(nullptr, record); }), kNilPointer);
}

}  // namespace
