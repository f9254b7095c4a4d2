// A commander for tests: it handles the commands and keys it is told to,
// answers the command status it is given, and logs what happens to it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LCommander.h"

// The overrides read the public sets and flags at the moment of the call, so a test can change an
// answer between two calls. The log is held by reference and the destructor still writes to it, so
// it has to outlive the commander.
class TestCommander : public LCommander {
 public:
  struct Status {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
  };
  static Status Enabled() { return {true, false, 0, ""}; }
  static Status Disabled() { return {false, false, 0, ""}; }

  TestCommander(LCommander* super, std::string name, std::vector<std::string>& log)
      : LCommander(super), name_(std::move(name)), log_(log) {}
  ~TestCommander() override { log_.push_back(name_ + " deleted"); }

  std::set<CommandT> commands;
  std::map<CommandT, Status> statuses;
  std::set<char32_t> keys;
  bool letsTargetGo = true;
  bool agreesToQuit = true;
  bool failsToLeave = false;

  // With commands {1042}, a call with 1042 logs "obeys 1042" and returns true, while 1005 goes on
  // to LCommander, whose result is returned and nothing is logged here.
  bool ObeyCommand(CommandT command, void* ioParam) override {
    if (commands.count(command) == 0) return LCommander::ObeyCommand(command, ioParam);
    log_.push_back(name_ + " obeys " + std::to_string(command));
    return true;
  }

  // A listed command overwrites the four outputs together. The name is among them, so a status
  // made by Enabled() replaces the caller's text with an empty string.
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override {
    const auto status = statuses.find(command);
    if (status == statuses.end()) {
      LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
      return;
    }
    enabled = status->second.enabled;
    usesMark = status->second.usesMark;
    mark = status->second.mark;
    name = status->second.name;
  }

  bool HandleKeyPress(const EventRecord& event) override {
    if (keys.count(event.character) == 0) return LCommander::HandleKeyPress(event);
    log_.push_back(name_ + " takes key " + std::to_string(int(event.character)));
    return true;
  }

  // A refusal is logged as well as a consent, which lets a test see who was asked and where the
  // asking stopped.
  bool AttemptQuitSelf(long) override {
    log_.push_back(name_ + (agreesToQuit ? " agrees to quit" : " refuses to quit"));
    return agreesToQuit;
  }

 protected:
  bool AllowDontBeTarget(LCommander*) override { return letsTargetGo; }
  void BeTarget() override { log_.push_back(name_ + " is target"); }
  // The entry goes into the log before the throw, so a hook that fails still shows that it was
  // called.
  void DontBeTarget() override {
    log_.push_back(name_ + " is no longer target");
    if (failsToLeave) throw Failure::Code(kAssertionFailed, "focus lost");
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};
