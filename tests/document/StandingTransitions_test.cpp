// Every way a document's standing may move, through the program's own open,
// save, Save As, autosave, revert, paste and drop paths: only the person's
// answer allows or refuses; saving, reverting and pasting never turn a
// document from elsewhere into one that runs unasked, and content pasted from
// elsewhere runs nothing and changes no other note before the person answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/QuestionsWithWorkMeanwhile.h"
#include "document/SettledRules.h"
#include "document/TrustTest.h"
#include "framework/commanders/Commands.h"
#include "foundation/seams/SScrap.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/ClipReader.h"
#include "model/document/ClipWriter.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "prefs/preferences/DocumentTrust.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCommand = "the shell command \"ls\"";

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '"' ? std::string("&quot;") : std::string(1, c);
  return out;
}

// A clip as another program can write one: the note, with the rule if any.
std::string ClipOf(const std::string& name, const std::string& rule = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"9\" Creator=\"x\" ><attribute name=\"Name\" >" + name + "</attribute>" +
         (rule.empty() ? "" : "<attribute name=\"Rule\" >" + Escaped(rule) + "</attribute>") +
         "</item>\n</lorrimond>\n";
}

class StandingTransitionsTest : public TrustTest {
 protected:
  ~StandingTransitionsTest() override {
    for (LCommander* document : std::vector<LCommander*>(application.GetSubCommanders())) {
      delete document;
    }
  }

  // A document file another computer wrote: the root "Elsewhere" holding the
  // note "Ruled", whose rule touches the file `touched_`.
  fs::path Received(const std::string& name) {
    const fs::path path = user_.Home() / name;
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
           "<item ID=\"1\" Creator=\"far\" ><attribute name=\"Name\" >Elsewhere</attribute>\n"
           "<item ID=\"2\" Creator=\"far\" ><attribute name=\"Name\" >Ruled</attribute>"
           "<attribute name=\"Rule\" >" +
               Escaped(RuleText()) + "</attribute></item>\n</item>\n</lorrimond>\n";
    return path;
  }
  std::string RuleText() const {
    return "$Text=runCommand(\"touch " + touched_.string() + "\")";
  }

  // A new document of the note "Here" below "Desk" (and with `ruled`, the
  // note "Ruled" holding the rule), saved under the name.
  TovraDoc* MadeAndSaved(const std::string& name, bool ruled = false) {
    TovraDoc* document = TovraDoc::Create(&application);
    Hypertext& model = *document->GetHypertext();
    model.Root()->SetName("Desk");
    Node* here = model.MakeNode("Here", model.Root(), nullptr, 0, 0);
    if (ruled) model.MakeNode("Ruled", model.Root(), here, 4, 0)->Set("Rule", RuleText());
    EXPECT_TRUE(document->SaveInto(user_.Home() / name));
    return document;
  }

  // Whether the document (or what the actor runs) runs a command without a
  // question: a question nobody answered counts as none allowed.
  bool RunsUnasked(TovraDoc& document) {
    const std::size_t asked = questions_->AskedQuestions().size();
    const bool runs = document.IsTrustedToRun(kCommand);
    return runs && questions_->AskedQuestions().size() == asked;
  }
  // The same, opened again from its file and closed.
  bool RunsUnaskedReopened(const fs::path& path) {
    TovraDoc* again = Open(path);
    if (again == nullptr) return false;
    const bool runs = RunsUnasked(*again);
    Close(again);
    return runs;
  }
  // Closes the document, its changes left unsaved.
  static void Close(TovraDoc* document) {
    document->SetModified(false);
    EXPECT_TRUE(document->AttemptClose(false));
  }

  // Copies the note as the Copy command does.
  static void Copy(TovraDoc& source, const std::string& name) {
    LCommander::SwitchTarget(&source);
    source.GetHypertext()->FindNodeNamed(name)->Select();
    EXPECT_TRUE(source.ProcessCommand(cmd_Copy));
  }
  // Puts a clip on the clipboard as another program can.
  static void ClipFromAnotherProgram(const std::string& clip) {
    SScrap scrap;
    scrap.Clear();
    scrap.AddFlavor(scrap.Identifier(1), "Cxml", clip);
  }
  // Pastes the clipboard after "Here".
  static void Paste(TovraDoc& document) {
    LCommander::SwitchTarget(&document);
    document.GetHypertext()->FindNodeNamed("Here")->Select();
    EXPECT_TRUE(document.ProcessCommand(cmd_Paste));
  }
  // A drag of the note writes its clip, as a note drag does when it starts.
  static void Drag(TovraDoc& document, const std::string& name) {
    NodeVector notes;
    notes.Add(document.GetHypertext()->FindNodeNamed(name));
    std::ostringstream clip;
    ClipWriter::Installed()->ToClip(clip, notes);
  }
  // Drops the clip onto the document's root, as a map drop reads it.
  static void Drop(TovraDoc& document, const std::string& clip) {
    Node* root = document.GetHypertext()->Root();
    NodeVector made;
    ClipReader::Installed()->FromClip(clip, root, root->YoungestSon(), made);
  }
  // Whether a rule pasted into the document ran its command once settled.
  bool PastedRuleRan(TovraDoc& document) {
    fs::remove(touched_);
    SettleRules(clock_, document);
    return fs::exists(touched_);
  }

  ScopedInstall<AgentActionLanguage, ActionLanguage> language_;
  const fs::path touched_ = user_.Root().Path() / "touched";
};

// The document's own standing: whether it runs unasked after the step, and
// opened again from the file the step left.
TEST_F(StandingTransitionsTest, SavingRevertingAndPastingNeverAllowAReceivedDocument) {
  struct Row {
    const char* what;
    // Does the step; the file the document is in after it.
    std::function<fs::path(TovraDoc*&)> step;
    bool runsNow;
    bool runsReopened;
  };
  using Step = std::function<fs::path(TovraDoc&)>;
  const fs::path mine = user_.Home() / "Mine.lrd";
  const fs::path copy = user_.Home() / "Copy.lrd";
  const fs::path receivedPath = user_.Home() / "Received.lrd";
  // A document made here and saved as "Mine.lrd", then the step.
  const auto madeHere = [&](Step then) {
    return [this, then](TovraDoc*& d) {
      d = MadeAndSaved("Mine.lrd");
      return then(*d);
    };
  };
  // "Received.lrd" opened and changed; with an answer, answered so; then the step.
  const auto received = [&](Step then, std::optional<bool> answer = std::nullopt) {
    return [this, then, answer, receivedPath](TovraDoc*& d) {
      d = Open(Received("Received.lrd"));
      d->SetModified(true);
      if (answer) {
        questions_->AnswerRun(*answer);
        EXPECT_EQ(d->IsTrustedToRun(kCommand), *answer);
      }
      return then(*d);
    };
  };
  const Step stays = [&](TovraDoc&) { return mine; };
  const Step staysReceived = [&](TovraDoc&) { return receivedPath; };
  const Step savedAsCopy = [&](TovraDoc& d) {
    EXPECT_TRUE(d.SaveInto(copy));
    return copy;
  };
  const Step pastedForeign = [&](TovraDoc& d) {
    ClipFromAnotherProgram(ClipOf("Pasted"));
    Paste(d);
    return mine;
  };
  const Row rows[] = {
      {"made here and saved", madeHere(stays), true, true},
      {"made here, saved and reverted",
       madeHere([&](TovraDoc& d) {
         d.DoRevert();
         return mine;
       }),
       true, true},
      {"made here, saved as another file", madeHere(savedAsCopy), true, true},
      {"received and opened", received(staysReceived), false, false},
      {"received and saved",
       received([&](TovraDoc& d) {
         EXPECT_TRUE(d.DoSave());
         return receivedPath;
       }),
       false, false},
      {"received and saved as another file", received(savedAsCopy), false, false},
      {"received, saved over a file made here",
       [&](TovraDoc*& d) {
         Close(MadeAndSaved("Mine.lrd"));
         return received([&](TovraDoc& r) {
           EXPECT_TRUE(r.SaveInto(mine));
           return mine;
         })(d);
       },
       false, false},
      {"received, its own preferences turning autosave on, autosaved",
       received([&](TovraDoc& d) {
         d.GetPreferences().autosave = true;
         EXPECT_TRUE(d.Autosave());
         return receivedPath;
       }),
       false, false},
      {"received, saved and reverted",
       received([&](TovraDoc& d) {
         EXPECT_TRUE(d.DoSave());
         d.DoRevert();
         return receivedPath;
       }),
       false, false},
      {"received, a note of a document made here pasted and saved",
       [&](TovraDoc*& d) {
         TovraDoc* own = MadeAndSaved("Mine.lrd");
         return received([&, own](TovraDoc& r) {
           Copy(*own, "Here");
           r.GetHypertext()->MakeNode("Here", r.GetHypertext()->Root(), nullptr, 0, 0);
           Paste(r);
           EXPECT_TRUE(r.DoSave());
           return receivedPath;
         })(d);
       },
       false, false},
      {"allowed and saved as another file", received(savedAsCopy, true), true, true},
      {"refused and saved as another file", received(savedAsCopy, false), false, false},
      {"made here, a clip of another program pasted", madeHere(pastedForeign), true, true},
      {"made here, a clip of another program pasted and saved",
       madeHere([&](TovraDoc& d) {
         pastedForeign(d);
         EXPECT_TRUE(d.DoSave());
         return mine;
       }),
       true, false},
      {"made here, a clip of another program dropped",
       madeHere([&](TovraDoc& d) {
         Drop(d, ClipOf("Dropped"));
         return mine;
       }),
       true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Prefs::Get().trustedDocuments.clear();
    for (const char* name : {"Mine.lrd", "Copy.lrd", "Received.lrd"}) fs::remove(user_.Home() / name);
    TovraDoc* document = nullptr;
    const fs::path file = row.step(document);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(RunsUnasked(*document), row.runsNow);
    for (LCommander* left : std::vector<LCommander*>(application.GetSubCommanders())) {
      Close(static_cast<TovraDoc*>(left));
    }
    EXPECT_EQ(RunsUnaskedReopened(file), row.runsReopened);
    EXPECT_TRUE(questions_->AllAnswered());
  }
}

// A refusal stays on record whatever is saved where.
TEST_F(StandingTransitionsTest, ARefusalOnRecordStandsThroughSaveSaveAsAndRevert) {
  const fs::path path = Received("Refused.lrd");
  questions_->AnswerRun(false);
  TovraDoc* document = Open(path);
  EXPECT_FALSE(document->IsTrustedToRun(kCommand));
  document->SetModified(true);
  EXPECT_TRUE(document->DoSave());
  document->DoRevert();
  EXPECT_TRUE(document->SaveInto(user_.Home() / "Copy.lrd"));
  const DocumentTrust record(Prefs::Get().trustedDocuments);
  EXPECT_EQ(record.Find(path), false);
  EXPECT_EQ(record.Find(user_.Home() / "Copy.lrd"), false);
  EXPECT_FALSE(RunsUnasked(*document));
  EXPECT_TRUE(questions_->AllAnswered());
}

// Notes pasted into a document made here: they carry the standing of the
// document they were copied from, however many drags came after the copy.
TEST_F(StandingTransitionsTest, PastedNotesRunAsTheDocumentTheyCameFromMay) {
  struct Row {
    const char* what;
    // Puts the clip on the clipboard.
    std::function<void()> copy;
    bool runs;
  };
  TovraDoc* own = MadeAndSaved("Source.lrd", true);
  TovraDoc* receivedSource = Open(Received("Received.lrd"));
  questions_->AnswerRun(false);
  TovraDoc* refusedSource = Open(Received("Refused.lrd"));
  EXPECT_FALSE(refusedSource->IsTrustedToRun(kCommand));
  const Row rows[] = {
      {"copied from a document made here", [&] { Copy(*own, "Ruled"); }, true},
      {"copied from a document made here, then notes dragged many times",
       [&] {
         Copy(*own, "Ruled");
         for (int drag = 0; drag < 8; ++drag) Drag(*own, "Here");
       },
       true},
      {"copied from a received document", [&] { Copy(*receivedSource, "Ruled"); }, false},
      {"copied from a refused document", [&] { Copy(*refusedSource, "Ruled"); }, false},
      {"written by another program", [&] { ClipFromAnotherProgram(ClipOf("Ruled", RuleText())); },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TovraDoc* target = MadeAndSaved("Target.lrd");
    row.copy();
    Paste(*target);
    EXPECT_EQ(PastedRuleRan(*target), row.runs);
    EXPECT_TRUE(RunsUnasked(*target));
    Close(target);
  }
}

// Notes pasted from another program, refused: they stay held, and the
// person's own document is neither refused nor recorded so.
TEST_F(StandingTransitionsTest, RefusingPastedNotesHoldsThemBackAndNotTheDocument) {
  TovraDoc* target = MadeAndSaved("Mine.lrd");
  ClipFromAnotherProgram(ClipOf("Ruled", RuleText()));
  Paste(*target);
  questions_->AnswerRun(false);
  EXPECT_FALSE(PastedRuleRan(*target));
  EXPECT_FALSE(PastedRuleRan(*target));
  ASSERT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_EQ(questions_->AskedQuestions().front().kind, "AskToRunPasted");
  EXPECT_TRUE(RunsUnasked(*target));
  EXPECT_NE(DocumentTrust(Prefs::Get().trustedDocuments).Find(user_.Home() / "Mine.lrd"), false);

  questions_->AnswerRun(true);
  ClipFromAnotherProgram(ClipOf("Again", RuleText()));
  Paste(*target);
  EXPECT_TRUE(PastedRuleRan(*target));
  EXPECT_TRUE(questions_->AllAnswered());
}

// Until the person answers, a foreign clip's rule, agent and container
// action change no note it did not bring: no value, no link made or removed
// at it, no note moved out of or into it; and they make no note, not even
// inside their own. Their own notes they may change.
TEST_F(StandingTransitionsTest, AForeignClipChangesNoNoteItDidNotBring) {
  struct Row {
    const char* what;
    // The rule of the pasted note "Writer" (which also sets its own text),
    // its OnAdd (run on the note the person puts into it, linked to "Here"),
    // and the action of the pasted agent gathering "Here".
    std::string rule;
    std::string onAdd;
    std::string agentAction;
  };
  const Row rows[] = {
      {"a rule writing a note of the document", "$Text(Here)=\"overwritten\"", "", ""},
      {"a container writing the note the person adds", "", "$Text=\"added\"", ""},
      {"an agent colouring a note of the document through its alias", "", "", "$Color=\"red\""},
      {"a rule linking to a note of the document", "linkTo(\"/Here\")", "", ""},
      {"a rule linking from a note of the document", "linkFrom(\"/Here\")", "", ""},
      {"an agent linking a note of the document through its alias", "", "",
       "linkTo(\"/Other\",\"made\")"},
      {"a container linking the note the person adds", "", "linkTo(\"/Other\")", ""},
      {"a container unlinking the note the person adds", "", "unlinkTo(\"/Here\")", ""},
      {"a rule moving its note into a note of the document", "$Container=\"/Other\"", "", ""},
      {"a rule making notes to move into", "$Container=\"/Made/Deeper\"", "", ""},
      {"a rule making a note inside its own", "$Container(/Writer/Inner)=\"/Writer/Box\"", "", ""},
      {"a rule giving a note a prototype that bequeaths its children",
       "$Prototype(/Writer/Inner)=\"Proto\"", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TovraDoc* target = MadeAndSaved("Mine.lrd");
    Hypertext& model = *target->GetHypertext();
    const auto link = [&](Node* from, Node* to, const char* name) {
      LinkRecord record;
      record.source = from;
      record.dest = to;
      record.name = name;
      model.Links()->Add(model.CreateLink(record));
    };
    Node& here = *model.FindNodeNamed("Here");
    here.SetText("mine");
    const std::string color = here.GetString("Color");
    Node* other = model.MakeNode("Other", model.Root(), &here, 4, 0);
    Node* proto = model.MakeNode("Proto", model.Root(), other, 8, 0);
    proto->SetBoolean("IsPrototype", true);
    proto->SetBoolean("PrototypeBequeathsChildren", true);
    model.MakeNode("Bequeathed", proto, nullptr, 0, 0);
    link(&here, other, "kept");
    ClipFromAnotherProgram(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
        "<item ID=\"9\" Creator=\"x\" ><attribute name=\"Name\" >Writer</attribute>"
        "<attribute name=\"Rule\" >" + Escaped(row.rule + ";$Text=\"self\"") + "</attribute>"
        "<attribute name=\"OnAdd\" >" + Escaped(row.onAdd) + "</attribute>"
        "<item ID=\"11\" Creator=\"x\" ><attribute name=\"Name\" >Inner</attribute></item></item>\n"
        "<agent ID=\"10\" Creator=\"x\" ><attribute name=\"Name\" >Gatherer</attribute>"
        "<attribute name=\"AgentQuery\" >$Name==&quot;Here&quot;</attribute>"
        "<attribute name=\"AgentAction\" >" + Escaped(row.agentAction) + "</attribute></agent>\n"
        "</lorrimond>\n");
    Paste(*target);
    Node* writer = model.FindNodeNamed("Writer");
    ASSERT_NE(writer, nullptr);
    SettleRules(clock_, *target);
    // The person links a note of their own to "Here" and puts it into the pasted note.
    Node* added = model.MakeNode("Added", model.Root(), nullptr, 0, 0);
    link(added, &here, "person's");
    added->DoMoveTo(writer, writer->YoungestSon());
    SettleRules(clock_, *target);

    EXPECT_EQ(here.GetText(), "mine");
    EXPECT_EQ(here.GetString("Color"), color);
    EXPECT_NE(added->GetText(), "added");
    EXPECT_EQ(writer->GetText(), "self");
    for (const char* name : {"Made", "Deeper", "Box"}) EXPECT_EQ(model.FindNodeNamed(name), nullptr);
    EXPECT_EQ(writer->Father(), model.Root());
    const Node* inner = model.FindNodeNamed("Inner");
    EXPECT_EQ(inner->Father(), writer);
    EXPECT_EQ(inner->Son(), nullptr) << "a note was made inside the pasted one";
    EXPECT_EQ(other->Son(), nullptr);
    const auto links = [](const Node* note) {
      std::string names;
      for (const Link* each : note->OutboundLinks()) names += " to " + each->DestNode()->Name();
      for (const Link* each : note->InboundLinks()) names += " from " + each->SourceNode()->Name();
      return names;
    };
    EXPECT_EQ(links(&here), " to Other from Added");
    EXPECT_EQ(links(other), " from Here");
    EXPECT_EQ(links(added), " to Here");
    EXPECT_TRUE(questions_->AllAnswered());
    Close(target);
  }
}

// Allowed, the notes a foreign clip brought are the document's: their rule
// makes the notes its path names.
TEST_F(StandingTransitionsTest, AForeignClipAllowedMakesTheNotesItsRuleNames) {
  TovraDoc* target = MadeAndSaved("Mine.lrd");
  ClipFromAnotherProgram(ClipOf("Writer", "$Badge=runCommand(\"true\");$Container=\"/Made\""));
  questions_->AnswerRun(true);
  Paste(*target);
  SettleRules(clock_, *target);
  const Node* made = target->GetHypertext()->FindNodeNamed("Made");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(target->GetHypertext()->FindNodeNamed("Writer")->Father(), made);
  EXPECT_TRUE(questions_->AllAnswered());
}

// A title whose command was held back while the question was open is worked
// out again once the person allows the document to run.
TEST_F(StandingTransitionsTest, ATitleWorkedOutWhileTheQuestionWasOpenIsWorkedOutAgainAfterAllow) {
  const fs::path path = user_.Home() / "Titles.lrd";
  std::ofstream(path, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"far\" ><attribute name=\"Name\" >Desk</attribute>\n"
         "<item ID=\"2\" Creator=\"far\" ><attribute name=\"Name\" >Greeting</attribute>"
         "<attribute name=\"DisplayExpression\" >runCommand(&quot;echo hello&quot;)</attribute>"
         "</item>\n</item>\n</lorrimond>\n";
  TovraDoc* document = Open(path);
  ASSERT_NE(document, nullptr);
  const Node& greeting = *document->GetHypertext()->FindNodeNamed("Greeting");
  ScopedInstall<QuestionsWithWorkMeanwhile, Questions> desktop;
  desktop->AnswerRun(true);
  std::string meanwhile;
  desktop->meanwhile = [&] { meanwhile = ShownNames::AtOnce(greeting); };
  EXPECT_TRUE(document->IsTrustedToRun(kCommand));
  EXPECT_EQ(meanwhile.find("hello"), std::string::npos) << meanwhile;

  ShownNames& titles = *document->Titles();
  titles.Shown(greeting);
  titles.Fill(std::chrono::seconds(10));
  EXPECT_NE(titles.Shown(greeting).find("hello"), std::string::npos) << titles.Shown(greeting);
  EXPECT_TRUE(desktop->AllAnswered());
}

}  // namespace
