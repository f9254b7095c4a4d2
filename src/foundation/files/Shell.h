// Runs a command line through the system shell and copies what it writes to
// its standard output into the caller's stream. It is the one way the program
// starts other programs. The command is handed to `/bin/sh -c` as one argument
// by posix_spawn; an input text reaches the command's standard input through a
// pipe, fed while the output is read, so neither side can stall the other and
// no file is written anywhere. The command's standard error goes where the
// program's does. Calls block until the command has finished.
#pragma once

#include <ostream>
#include <string>

class Shell {
 public:
  // `shell` is the program that reads the command line; tests name another.
  explicit Shell(std::string shell = "/bin/sh");
  virtual ~Shell() = default;

  // Runs the command, trimmed, with the escapes \n and \r in it turned into a
  // line feed and a carriage return, on an empty standard input. Gives the wait
  // status of the finished command (exit code n reads n * 256), or -1, writing
  // nothing, when it cannot be started.
  virtual int Run(const std::string& command, std::ostream& out);
  // Runs the trimmed command, as written, with the input on its standard input.
  virtual int Run(const std::string& command, const std::string& input, std::ostream& out);

  // The command as Run(command, out) hands it to the shell.
  static std::string Unescape(const std::string& command);

 private:
  int Spawn(const std::string& command, const std::string& input, std::ostream& out);

  std::string shell_;
};
