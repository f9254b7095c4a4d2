// Commands run through the shell runner: output, exit status, input on standard
// input, escapes, a shell that cannot start, and output and input larger than a
// pipe holds.
#include "foundation/files/Shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

namespace {
struct Ran {
  int status;
  std::string output;
};

Ran RunShell(const std::string& command) {
  std::ostringstream out;
  const int status = Shell().Run(command, out);
  return {status, out.str()};
}

Ran RunShell(const std::string& command, const std::string& input) {
  std::ostringstream out;
  const int status = Shell().Run(command, input, out);
  return {status, out.str()};
}

TEST(ShellTest, CopiesTheOutputAndGivesTheWaitStatus) {
  EXPECT_EQ(RunShell("echo hello").output, "hello\n");
  EXPECT_EQ(RunShell("echo hello").status, 0);
  const Ran failing = RunShell("echo partial; exit 3");
  EXPECT_EQ(failing.output, "partial\n");
  EXPECT_EQ(failing.status, 3 * 256);
  // The shell starts; the command it names does not exist.
  const Ran missing = RunShell("no-such-command-here-at-all 2>/dev/null");
  EXPECT_EQ(missing.output, "");
  EXPECT_EQ(missing.status, 127 * 256);
}

TEST(ShellTest, TrimsAndRewritesLineEscapesWithoutInput) {
  EXPECT_EQ(RunShell("  echo a\\necho b  ").output, "a\nb\n");
  EXPECT_EQ(RunShell("printf '%s' x\\rx").output, "x\rx");
  EXPECT_EQ(RunShell("printf '%s' \\$HOME").output, "$HOME");
  EXPECT_EQ(Shell::Unescape("a\\tb\\"), "a\\tb\\");
  EXPECT_EQ(Shell::Unescape("a\\nb\\rc"), "a\nb\rc");
  // Without input the command reads an empty standard input.
  EXPECT_EQ(RunShell("wc -c | tr -d ' '").output, "0\n");
}

TEST(ShellTest, FeedsTheInputOnStandardInput) {
  EXPECT_EQ(RunShell("wc -l | tr -d ' '", "one\ntwo\nthree\n").output, "3\n");
  EXPECT_EQ(RunShell("cat", "as it is\\n").output, "as it is\\n");
  EXPECT_EQ(RunShell("  cat  ", "").output, "");
  // The command's line is taken as written: no escapes on this path.
  EXPECT_EQ(RunShell("printf '%s' a\\\\nb", "").output, "a\\nb");
  // Bytes of every value pass, the zero byte included.
  const std::string binary("a\0b\xff", 4);
  EXPECT_EQ(RunShell("cat", binary).output, binary);
}

TEST(ShellTest, OutputPassesWholeAcrossZeroBytes) {
  struct Case {
    const char* command;
    std::string expected;
  };
  for (const Case& c : {Case{"printf 'a\\000b\\000'", std::string("a\0b\0", 4)},
                        Case{"printf '\\000\\000\\000'", std::string(3, '\0')},
                        // A zero byte at the end of one read and past it.
                        Case{"head -c 8191 /dev/zero; printf tail",
                             std::string(8191, '\0') + "tail"}}) {
    const Ran ran = RunShell(c.command);
    EXPECT_EQ(ran.output, c.expected) << c.command;
    EXPECT_EQ(ran.status, 0) << c.command;
  }
}

TEST(ShellTest, TheCommandGetsNoOtherDescriptorOfTheProgram) {
  // Opened the plain way, without close-on-exec, as a library might.
  const int open = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(open, 3);
  const std::string descriptor = std::to_string(open);
  const std::string probe =
      "if [ -e /proc/self/fd/" + descriptor + " ]; then echo open; else echo closed; fi";
  EXPECT_EQ(RunShell(probe).output, "closed\n");
  EXPECT_EQ(RunShell(probe, "input").output, "closed\n");
  ::close(open);
}

TEST(ShellTest, AShellThatCannotStartGivesMinusOneAndNoOutput) {
  std::ostringstream out;
  EXPECT_EQ(Shell("/no/such/shell").Run("echo never", out), -1);
  EXPECT_EQ(Shell("/no/such/shell").Run("cat", "input", out), -1);
  EXPECT_EQ(out.str(), "");
}

TEST(ShellTest, LargeOutputAndInputPassWithoutStalling) {
  for (const std::size_t size : {std::size_t{8191}, std::size_t{20000}, std::size_t{1} << 20}) {
    const Ran produced = RunShell("head -c " + std::to_string(size) + " /dev/zero | tr '\\0' x");
    EXPECT_EQ(produced.output, std::string(size, 'x')) << size;
  }
  // Both pipes fill at once: the command writes while it still reads.
  std::string input;
  for (int line = 0; line < 50000; ++line) input += "line " + std::to_string(line) + "\n";
  const Ran echoed = RunShell("cat", input);
  EXPECT_EQ(echoed.output, input);
  EXPECT_EQ(echoed.status, 0);
}

TEST(ShellTest, ACommandThatStopsReadingEndsTheInputQuietly) {
  const std::string input(1 << 20, 'y');
  const Ran ran = RunShell("head -c 3", input);
  EXPECT_EQ(ran.output, "yyy");
  EXPECT_EQ(ran.status, 0);
  // The program goes on: no SIGPIPE reached it.
  EXPECT_EQ(RunShell("echo after").output, "after\n");
}
}  // namespace
