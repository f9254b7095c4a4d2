// A drop target for drag tests that takes every kind and records which
// operation of which kind the drag called.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/seams/Recipient.h"
#include "views/drag/DragKinds.h"

// Shows which overload a drag reaches when it calls back. The pointer type picks the overload at
// compile time, and each one passes its own kind name to Ask or Take, so the two strings tell how
// the drag presented itself. KindOf runs the whole exchange for one drag.
class DragRecipient : public Recipient {
 public:
  // The kind last asked about, empty until a drag asks.
  std::string asked;
  // The kind last dropped, empty as long as no Accept has been called.
  std::string accepted;

  bool IsAcceptable(NativeDrag*) override { return Ask("native"); }
  // There is no matching Accept in this class, so "unknown" can turn up in asked but never in
  // accepted.
  bool IsAcceptable(UnknownDrag*) override { return Ask("unknown"); }
  bool IsAcceptable(PictureDrag*) override { return Ask("picture"); }
  bool IsAcceptable(FileDrag*) override { return Ask("file"); }
  bool IsAcceptable(TextDrag*) override { return Ask("text"); }
  bool IsAcceptable(AttributeDrag*) override { return Ask("attribute"); }
  bool IsAcceptable(SyndicationDrag*) override { return Ask("syndication"); }
  bool IsAcceptable(URLDrag*) override { return Ask("url"); }
  bool IsAcceptable(AttributeTableDrag*) override { return Ask("attribute table"); }
  bool IsAcceptable(ColorDrag*) override { return Ask("colour"); }
  bool IsAcceptable(MacroDrag*) override { return Ask("macro"); }
  bool IsAcceptable(LinkDrag*) override { return Ask("link"); }
  bool IsAcceptable(SoundDrag*) override { return Ask("sound"); }
  bool IsAcceptable(VCardDrag*) override { return Ask("vcard"); }
  bool IsAcceptable(ColumnDrag*) override { return Ask("column"); }

  // The Accept overloads ignore the number and the rectangle; only the kind is recorded.
  bool Accept(NativeDrag*, std::uint32_t, const SRect&) override { return Take("native"); }
  bool Accept(AttributeDrag*, std::uint32_t, const SRect&) override { return Take("attribute"); }
  bool Accept(URLDrag*, std::uint32_t, const SRect&) override { return Take("url"); }
  bool Accept(TextDrag*, std::uint32_t, const SRect&) override { return Take("text"); }
  bool Accept(SyndicationDrag*, std::uint32_t, const SRect&) override {
    return Take("syndication");
  }
  bool Accept(PictureDrag*, std::uint32_t, const SRect&) override { return Take("picture"); }
  bool Accept(FileDrag*, std::uint32_t, const SRect&) override { return Take("file"); }
  bool Accept(AttributeTableDrag*, std::uint32_t, const SRect&) override {
    return Take("attribute table");
  }
  bool Accept(ColorDrag*, std::uint32_t, const SRect&) override { return Take("colour"); }
  bool Accept(MacroDrag*, std::uint32_t, const SRect&) override { return Take("macro"); }
  bool Accept(LinkDrag*, std::uint32_t, const SRect&) override { return Take("link"); }
  bool Accept(SoundDrag*, std::uint32_t, const SRect&) override { return Take("sound"); }
  bool Accept(VCardDrag*, std::uint32_t, const SRect&) override { return Take("vcard"); }
  bool Accept(ColumnDrag*, std::uint32_t, const SRect&) override { return Take("column"); }

  // The kind the drag is, asked and dropped through the drag's own calls; the
  // drop's kind is empty when the drag refused to be dropped.
  static std::string KindOf(Drag& drag) {
    // A new recipient for each call, so both strings start empty and nothing is left from an
    // earlier drag.
    DragRecipient recipient;
    // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(drag.IsAcceptable(&recipient));
    const bool dropped = drag.Accept(&recipient, 0, SRect());
    // The drag's answer has to match what happened: true only if an Accept was reached, false only
    // if none was.
    EXPECT_EQ(dropped, !recipient.accepted.empty());
    // Catches a drag that asks as one kind and drops as another, such as asking as "url" and
    // dropping as "text". An empty string passes, for a drag that refused.
    EXPECT_TRUE(recipient.accepted.empty() || recipient.accepted == recipient.asked);
    return recipient.asked;
  }

 private:
  // Always agrees, so a refusal can only come from the drag itself. A second question overwrites
  // the first.
  bool Ask(const char* kind) {
    asked = kind;
    return true;
  }
  bool Take(const char* kind) {
    accepted = kind;
    return true;
  }
};
