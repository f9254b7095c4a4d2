// A note that can be made in model tests: it answers what later parts of the
// model supply with fixed values and records the calls that would change it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Node.h"

class TestNode : public Node {
 public:
  explicit TestNode(std::string name = "note") : name_(std::move(name)) {}

  // Every call of an operation that would change the note or raise a notice.
  std::vector<std::string> calls;

  bool IsHidden() const override { return false; }
  void Hide(bool hide) override { calls.push_back("Hide"); }
  void Set(const std::string& name, const std::string& text) override { calls.push_back("Set"); }
  std::uint32_t GetQuennscapeID() const override { return 7; }
  std::string Creator() const override { return "test"; }
  std::string Name() const override { return name_; }
  void Changed(ChangeMask mask) override { calls.push_back("Changed"); }
  void Changed(const Attribute* attribute) override { calls.push_back("Changed"); }
  Hypertext* GetHypertext() const override { return nullptr; }
  bool CanEdit() const override { return true; }
  std::string GetString(const std::string& attributeName) override { return {}; }
  std::string DefaultFileName() const override { return name_ + ".html"; }

 private:
  std::string name_;
};
