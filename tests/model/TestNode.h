// A note that can be made in model tests: it answers what later parts of the
// model supply with fixed values and records the calls that would change it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Content.h"
#include "model/Node.h"

class TestNode : public Node {
 public:
  explicit TestNode(std::string name = "note") : name_(std::move(name)) {}

  // Every call of an operation that would change the note or raise a notice.
  std::vector<std::string> calls;
  // What attribute access, placement and the document would answer.
  std::map<std::string, std::string> attributes;
  Content content;
  std::uint32_t id = 7;
  std::string creator = "test";
  double x = 0, y = 0;
  SRect window;
  STime created{0}, modified{0};
  int justification = 0;
  Hypertext* document = nullptr;

  bool IsHidden() const override { return false; }
  void Hide(bool hide) override { calls.push_back("Hide"); }
  void Set(const std::string& name, const std::string& text) override {
    calls.push_back("Set");
    attributes[name] = text;
  }
  std::uint32_t GetQuennscapeID() const override { return id; }
  std::string Creator() const override { return creator; }
  std::string Name() const override { return name_; }
  void Changed(ChangeMask mask) override { calls.push_back("Changed"); }
  void Changed(const Attribute* attribute) override { calls.push_back("Changed"); }
  Hypertext* GetHypertext() const override { return document; }
  bool CanEdit() const override { return true; }
  std::string GetString(const std::string& attributeName) override {
    auto found = attributes.find(attributeName);
    return found == attributes.end() ? std::string() : found->second;
  }
  Content& GetContent() override { return content; }
  const Content& GetContent() const override { return content; }
  int Justification() const override { return justification; }
  void GetPosition(double& px, double& py) const override {
    px = x;
    py = y;
  }
  SRect GetWindowPosition() const override { return window; }
  STime Created() const override { return created; }
  STime Modified() const override { return modified; }
  void Remove(const std::string& name) override {
    calls.push_back("Remove");
    attributes.erase(name);
  }
  std::string DefaultFileName() const override { return name_ + ".html"; }

 private:
  std::string name_;
};
