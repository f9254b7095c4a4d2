// The conditional value, eval(), the export-template values through a fake
// exporter, and shell commands, which run only for documents that trust them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "language/functions/AAShellValue.h"
#include "language/functions/AATemplateValue.h"
#include "language/functions/TemplateExport.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "language/queries/AgentAction.h"
#include "support/FakeDocumentServices.h"
#include "support/ProjectsWorld.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {
// There is no note here, because each table is evaluated for the one note handed to ExpectValues.
struct Case {
  const char* expression;
  std::string value;
};

class ConditionalValuesTest : public testing::Test, public ProjectsWorld {
 protected:
  // Designators written as expressions are evaluated through the installed language.
  ConditionalValuesTest() { AgentActionLanguage::Install(); }

  void ExpectValues(Node* note, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Evaluate(c.expression, note), c.value) << c.expression;
  }
};

TEST_F(ConditionalValuesTest, IfChoosesABranchByTheTruthOfItsCondition) {
  // Empty text, "never", 0 and a syntax error such as that of sum(x) are false, while $Missing
  // counts as true. A false condition without an else gives empty text. A word other than "else"
  // does not open a second branch: with "otherwise" a true condition still gives 'a', and a false
  // one gives nothing.
  ExpectValues(&alpha, {
                           {"if(1>2) 'a' else 'b'", "b"},
                           {"if(2>1) 'a' else 'b'", "a"},
                           {"if(1>2) 'a'", ""},
                           {"if('') 'a' else 'b'", "b"},
                           {"if('never') 'a' else 'b'", "b"},
                           {"if(sum(x)) 'a' else 'b'", "b"},
                           {"if($Missing) 'a' else 'b'", "a"},
                           {"if($Width>5) {'large'} else {'small'}", "large"},
                           {"if($Width>10) 'large' else 'small'", "small"},
                           {"if($Done) $Status", "active"},
                           {"if($Done) 'a' otherwise 'b'", "a"},
                           {"if(1>2) 'a' otherwise 'b'", ""},
                           {"if(1>2) 1 else 2", "2"},
                           {"if(1>2) 'a' else $Kind", "template"},
                           {"if($Width>5) {$Name} else {$Kind}", "Alpha"},
                       });
  // Beta is narrower than Alpha, so the same kind of expression takes the other branch.
  EXPECT_EQ(Evaluate("if($Width>5) 'large' else 'small'", &beta), "small");
}

TEST_F(ConditionalValuesTest, ElseInsideBracesQuotesOrParenthesesNeverCutsABranch) {
  // Cutting at the first " else " would break these. In the first case that would leave "{if(0)
  // 'a'" as the branch, when the else that belongs to the outer if comes after the closing brace.
  // Quoted text such as ' else x' must come out whole.
  ExpectValues(&alpha, {
                           {"if(1) {if(0) 'a' else 'b'} else {'c'}", "b"},
                           {"if(0) {'c'} else {if(1) 'a' else 'b'}", "a"},
                           {"if(1) {if(1) {if(0) 'a' else 'b'} else 'c'} else 'd'", "b"},
                           {"if(1) {$Name+' else x'} else {'c'}", "Alpha else x"},
                           {"if(0) {'c'} else {$Name+' else x'}", "Alpha else x"},
                           {"if(1) (' else ') else 'c'", " else "},
                           {"if(0) 'a' else (' else ')", " else "},
                       });
}

TEST_F(ConditionalValuesTest, AnIfAsTheWholeRightSideStoresNothing) {
  // Status still reads "active" after this action. The second action differs only by the leading
  // ''+, which makes the if part of a larger expression, and then 1 is stored.
  AgentAction::Compile(&model, "$Status=if($Done) 1 else 2")->Apply(&alpha, {});
  EXPECT_EQ(alpha.GetString("Status"), "active");
  AgentAction::Compile(&model, "$Status=''+if($Done) 1 else 2")->Apply(&alpha, {});
  EXPECT_EQ(alpha.GetString("Status"), "1");
}

TEST_F(ConditionalValuesTest, EvalEvaluatesTheTextItComputes) {
  alpha.Set("Status", "$Width*2");
  // The argument is evaluated first and the text it gives is evaluated again: $Status gives
  // "$Width*2", which gives 14 at width 7. With two arguments the first names the note and the
  // second is the expression, and a third is ignored. A designator that finds no note gives empty
  // text.
  ExpectValues(&alpha, {
                           {"eval()", "eval: syntax error"},
                           {"eval('2*3')", "6"},
                           {"eval('1+2')", "3"},
                           {"eval('')", ""},
                           {"eval($Status)", "14"},
                           {"eval(parent, '$Name')", "Projects"},
                           {"eval(nowhere, '$Name')", ""},
                           {"eval('$Name', 'ignored', 'too')", "ignored"},
                       });
  // Text that evaluates itself gives up instead of running away.
  alpha.Set("Status", "eval($Status)");
  EXPECT_EQ(Evaluate("eval($Status)", &alpha), "");
}

TEST_F(ConditionalValuesTest, EvalThatDoublesItsWorkPerLevelRunsOutAndSaysSo) {
  std::vector<std::string> errors;
  // The listener writes into the local errors by reference, so the previous one is kept here and
  // must be put back before this test ends.
  ActionErrors::Listener previous =
      ActionErrors::Install([&](const std::string& message) { errors.push_back(message); });
  // Each level starts two more, so ten levels already mean about a thousand evaluations. A limit
  // on depth alone would not keep that short; the amount of work has to be limited too.
  alpha.Set("Status", "eval($Status)+eval($Status)");
  EXPECT_EQ(Evaluate("eval($Status)", &alpha), "");
  // The whole evaluation reports once, not once for every branch that gives up.
  EXPECT_EQ(errors, std::vector<std::string>{"eval: too much work"});
  // Each evaluation starts with its work whole: a wide one within bounds runs.
  alpha.Set("Status", "eval($Kind)+eval($Kind)");
  // Each eval($Kind) joins the texts "1" and "2" to "12" instead of adding them, and two of these
  // make "1212".
  alpha.Set("Kind", "eval('1')+eval('2')");
  EXPECT_EQ(Evaluate("eval($Status)", &alpha), "1212");
  // The count is still 1, so the second evaluation added no error.
  EXPECT_EQ(errors.size(), 1u);
  ActionErrors::Install(std::move(previous));
}

// An exporter that answers from fields and records what it was handed.
class FakeExporter : public TemplateExport {
 public:
  // The blanks and the return around the text are there to show that exportedString trims what the
  // exporter gives back.
  std::string exported = "  exported text \r";
  std::string element = "value";
  // Calls are added up over the whole test, so a comparison also proves that no other call was
  // made.
  std::vector<std::string> calls;

  std::string ExportedString(Node* subject, Node* context,
                             const std::string& templateName) override {
    calls.push_back(subject->Name() + " from " + context->Name() + " with " + templateName);
    return exported;
  }
  std::string ElementValue(Node* note, const std::string& code) override {
    calls.push_back(note->Name() + " " + code);
    return element;
  }
};

class ExportValuesTest : public ConditionalValuesTest {
 protected:
  // As a member of the derived fixture, the exporter is installed after the notes exist and
  // removed before they go.
  ScopedInstall<FakeExporter> exporter;
};

TEST_F(ExportValuesTest, ExportedStringHandsTheSubjectAndTemplateToTheExporter) {
  // Five expressions lead to three calls: the syntax error and the unknown note never reach the
  // exporter. The template name is evaluated first, so $Kind arrives as "template", and a name
  // left out arrives empty.
  ExpectValues(&alpha, {
                           {"exportedString()", "export: syntax error"},
                           {"exportedString(parent, 'text template')", "exported text"},
                           {"exportedString(this, $Kind)", "exported text"},
                           {"exportedString(this)", "exported text"},
                           {"exportedString(nowhere, 'page')", ""},
                       });
  EXPECT_EQ(exporter->calls,
            (std::vector<std::string>{"Projects from Alpha with text template",
                                      "Alpha from Alpha with template", "Alpha from Alpha with "}));
}

TEST_F(ExportValuesTest, AnInlineTemplateTakesTheRestOfTheExpression) {
  // The "+ 1" is not added to the result; it goes to the exporter as part of the template.
  EXPECT_EQ(Evaluate("^value($Name)^ + 1", &alpha), "value");
  EXPECT_EQ(exporter->calls, std::vector<std::string>{"Alpha ^value($Name)^ + 1"});
  // The result is trimmed and its quotes get a backslash. A result of "false" or only blanks
  // becomes empty text.
  exporter->element = " say \"hi\" it's ";
  EXPECT_EQ(Evaluate("^title^", &alpha), "say \\\"hi\\\" it\\'s");
  exporter->element = "false";
  EXPECT_EQ(Evaluate("^title^", &alpha), "");
  exporter->element = "  ";
  EXPECT_EQ(Evaluate("^title^", &alpha), "");
  EXPECT_EQ(Evaluate("^title^", nullptr), "");
}

TEST_F(ConditionalValuesTest, WithoutAnExporterTheExportValuesAreEmpty) {
  // This uses the base fixture on purpose, because ExportValuesTest would install an exporter.
  EXPECT_EQ(Evaluate("exportedString(this, 'page')", &alpha), "");
  EXPECT_EQ(Evaluate("^title^", &alpha), "");
}

class ShellValuesTest : public ConditionalValuesTest {
 protected:
  // The same fake that the document asks for permission, so a test can change the answer and read
  // which commands were asked about.
  FakeDocumentServices& services = document.services;
};

TEST_F(ShellValuesTest, ATrustedDocumentRunsTheCommandAndGetsItsOutput) {
  // The text holds a real return but spells the tab and the last line feed as a backslash and a
  // letter. cat receives a tab and two line feeds, and the line feeds in its output come back as
  // returns.
  alpha.Set("Status", "one\\ttwo\rthree\\n");
  ExpectValues(&alpha, {
                           {"runCommand('echo hello')", "hello\r"},
                           {"runCommand('printf \"a\\\\nb\"')", "a\rb"},
                           {"runCommand('cat', $Status)", "one\ttwo\rthree\r"},
                           {"runCommand('exit 3')", ""},
                           {"runCommand('')", ""},
                           {"runCommand()", "shell: syntax error"},
                           {"`echo back`", "back\r"},
                           {"`echo back", "back\r"},
                       });
  // The question carries the bare command, without the call or the quotes around it.
  EXPECT_EQ(services.askedToRun.front(), "echo hello");
}

TEST_F(ShellValuesTest, AnUntrustedDocumentOrNoDocumentRunsNothing) {
  TemporaryFolder folder;
  // Empty output alone could also mean that the output was thrown away. The command creates this
  // file, so its absence at the end proves that nothing ran.
  const std::string marker = (folder.Path() / "ran").string();
  const std::string command = "runCommand('touch " + marker + "; echo ran')";
  services.trusted = false;
  EXPECT_EQ(Evaluate(command, &alpha), "");
  EXPECT_EQ(services.askedToRun, std::vector<std::string>{"touch " + marker + "; echo ran"});
  // Without a document there is no one to ask, and that must count as a refusal for both ways of
  // writing a command.
  model.SetDocument(nullptr);
  EXPECT_EQ(Evaluate(command, &alpha), "");
  EXPECT_EQ(Evaluate("`echo back`", &alpha), "");
  model.SetDocument(&services);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ShellInputTest, SpecialCharactersOfTheInput) {
  // A real return becomes a line feed, while one spelled "\\r" stays a return. An unknown escape
  // loses its backslash, and a single backslash at the end is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"a\rb", "a\nb"},   {"a\\tb", "a\tb"}, {"a\\nb", "a\nb"},  {"a\\rb", "a\rb"},
      {"a\\\\b", "a\\b"}, {"a\\qb", "aqb"},  {"end\\", "end\\"},
  };
  for (const auto& [text, input] : cases) {
    EXPECT_EQ(AAShellValue::HandleSpecialCharacters(text), input) << text;
  }
  EXPECT_EQ(AATemplateValue::EscapeQuotes("a\"b'c"), "a\\\"b\\'c");
}
}  // namespace
