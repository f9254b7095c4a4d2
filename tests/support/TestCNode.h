// A concrete note for model tests whose kind the test sets (adornment, alias,
// agent), locked by its "Lock" value, and counting the times it is re-indexed.
#pragma once

#include <string>

#include "model/notes/CNode.h"

class TestCNode : public CNode {
 public:
  TestCNode(Hypertext* document, const std::string& name) : CNode(document) { SetName(name); }

  bool adornment = false;
  bool alias = false;
  bool agent = false;
  // Every Index call.
  int indexed = 0;

  bool IsAdornment() const override { return adornment; }
  bool IsAlias() const override { return alias; }
  bool IsAgent() const override { return agent; }
  bool IsLocked() const override { return GetBoolean("Lock"); }
  void Index() override { ++indexed; }
};
