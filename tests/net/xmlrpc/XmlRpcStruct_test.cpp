// Reading an XML-RPC struct: members by name, typed or bare values, the later
// of two equal names, and what a malformed struct does.
#include "net/xmlrpc/XmlRpcStruct.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLReader.h"
#include "support/FailureCode.h"

namespace {

// Root() asks reader_ each time, so a StructText must stay alive as long as an item from it is in
// use. A text that fails to parse is recorded by EXPECT_TRUE and does not stop the test.
class StructText {
 public:
  explicit StructText(const std::string& text) { EXPECT_TRUE(reader_.Parse(text)); }
  const XMLItem* Root() const { return reader_.Root(); }

 private:
  XMLReader reader_;
};

// Four members carry three names: the second "a" replaces the first, so the size is 3 and "a"
// reads "again". A nested struct gives "" just as an absent name does, so Member() alone cannot
// tell the two apart.
TEST(XmlRpcStruct, ReadsTypedAndBareMembersTheLaterWinning) {
  const StructText text(
      "<struct><member><name>a</name><value><int>1</int></value></member>"
      "<member><name>b</name><value>bare</value></member>"
      "<member><name>a</name><value><string>again</string></value></member>"
      "<member><name>nested</name><value><struct><member><name>x</name><value>y</value>"
      "</member></struct></value></member></struct>");
  const XmlRpcStruct members(text.Root());
  EXPECT_EQ(members.size(), 3u);
  EXPECT_EQ(members.Member("a"), "again");
  EXPECT_EQ(members.Member("b"), "bare");
  EXPECT_EQ(members.Member("nested"), "");
  EXPECT_EQ(members.Member("missing"), "");
}

// FromXml lets the failure out, while the constructor given the same item ends up empty: even "a",
// which is well formed, is not kept.
TEST(XmlRpcStruct, MemberWithoutValueFailsTheRead) {
  const StructText text(
      "<struct><member><name>a</name><value>1</value></member>"
      "<member><name>b</name></member></struct>");
  XmlRpcStruct members;
  EXPECT_EQ(CodeOf([&] { members.FromXml(text.Root()); }), kAssertionFailed);
  EXPECT_TRUE(XmlRpcStruct(text.Root()).empty());
}

TEST(XmlRpcStruct, AnythingButAStructReadsEmpty) {
  const StructText text("<array><data><value>1</value></data></array>");
  EXPECT_TRUE(XmlRpcStruct(text.Root()).empty());
  EXPECT_TRUE(XmlRpcStruct(nullptr).empty());
}

}  // namespace
