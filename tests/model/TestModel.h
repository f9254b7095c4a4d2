// The document model for model tests: the real Hypertext, with the tests' link
// registry in place of the link library's.
#pragma once

#include "foundation/SFile.h"
#include "model/FakeLinks.h"
#include "model/Hypertext.h"

class TestModel : public Hypertext {
 public:
  explicit TestModel(DocumentServices* document) : Hypertext(document) {}
  TestModel(const SFile& file, DocumentServices* document) : Hypertext(file, document) {}

  FakeLinkManager links;

  LinkManager* Links() override { return &links; }
  // The tests make their links themselves.
  Link* CreateLink(const LinkRecord& record) override { return nullptr; }
};
