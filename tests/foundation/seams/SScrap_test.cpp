// The clipboard's portable side: how flavours are named on the desktop, the
// registry of live objects behind object flavours, and a clipboard that could
// not be opened.
#include "foundation/seams/SScrap.h"

#include <gtest/gtest.h>

#include "foundation/seams/LiveObjects.h"
#include "foundation/seams/ScrapFlavors.h"

TEST(ScrapFlavorsTest, FlavoursTravelAsMimeTypes) {
  struct Case {
    std::string flavor;
    std::string mimeType;
  };
  // Well-known flavours map to standard types, and all the plain text names share one. Others get
  // the private prefix with their spelling kept, including the trailing blank in "snd ". A slash
  // alone does not make a MIME type, as "a/bc" shows, and a name that already has the prefix does
  // not get it twice.
  const Case cases[] = {
      {"Cxml", "application/x-lorrimond-Cxml"},
      {"styl", "application/x-lorrimond-styl"},
      {"snd ", "application/x-lorrimond-snd "},
      {"a/bc", "application/x-lorrimond-a/bc"},
      {"com.example.notes", "application/x-lorrimond-com.example.notes"},
      {"public.utf8-plain-text", "text/plain;charset=utf-8"},
      {"utf8", "text/plain;charset=utf-8"},
      {"TEXT", "text/plain;charset=utf-8"},
      {"com.apple.traditional-mac-plain-text", "text/plain;charset=utf-8"},
      {"public.html", "text/html"},
      {"com.adobe.pdf", "application/pdf"},
      {"public.png", "image/png"},
      {"image/bmp", "image/bmp"},
      {"text/plain", "text/plain;charset=utf-8"},
      {"application/x-lorrimond-TEXT", "application/x-lorrimond-TEXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScrapFlavors::MimeType(c.flavor), c.mimeType) << c.flavor;
}

TEST(ScrapFlavorsTest, MimeTypesNameTheirFlavours) {
  struct Case {
    std::string mimeType;
    std::string flavor;
  };
  // Not an exact inverse of the table above: plain text comes back under one name, so "TEXT" and
  // "utf8" do not survive a round trip. "text/plainly" shows that the whole type is compared, not
  // just its beginning.
  const Case cases[] = {
      {"application/x-lorrimond-Cxml", "Cxml"},
      {"application/x-lorrimond-snd ", "snd "},
      {"text/plain", "public.utf8-plain-text"},
      {"text/plain;charset=utf-8", "public.utf8-plain-text"},
      {"text/html", "public.html"},
      {"application/pdf", "com.adobe.pdf"},
      {"image/jpeg", "public.jpeg"},
      {"x-special/gnome-copied-files", "x-special/gnome-copied-files"},
      {"text/plainly", "text/plainly"},
      // Not the private name of any flavour.
      {"application/x-lorrimond-TEXT", "application/x-lorrimond-TEXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScrapFlavors::Flavor(c.mimeType), c.flavor) << c.mimeType;
  EXPECT_TRUE(ScrapFlavors::IsText("TEXT"));
  EXPECT_FALSE(ScrapFlavors::IsText("public.html"));
}

TEST(LiveObjectsTest, TokensNameLiveObjectsForTheirFlavourOnly) {
  // Only the addresses of these numbers matter, since the registry hands back the pointer it was
  // given.
  int task = 0, other = 0;
  std::string token;
  {
    StLiveObject live("Sdrg", &task);
    StLiveObject second("Sdrg", &other);
    token = live.Token();
    EXPECT_NE(token, second.Token());
    EXPECT_EQ(LiveObjects::Resolve("Sdrg", token), &task);
    EXPECT_EQ(LiveObjects::Resolve("Sdrg", second.Token()), &other);
    // The flavour is part of the lookup, so a valid token used with another flavour finds nothing.
    EXPECT_EQ(LiveObjects::Resolve("Satr", token), nullptr);
    // The same serial from another process (another random name) names nothing.
    std::string forged = token;
    // Changes the first character after the colon. Choosing between "0" and "1" makes sure that it
    // really differs from the one that was there.
    forged[token.find(':') + 1] = forged[token.find(':') + 1] == '0' ? '1' : '0';
    EXPECT_EQ(LiveObjects::Resolve("Sdrg", forged), nullptr);
    EXPECT_EQ(LiveObjects::Resolve("Sdrg", ""), nullptr);
  }
  // The token text outlives the registration, which ended with the inner block. It must now give
  // null and not a pointer to an object that may be gone.
  EXPECT_EQ(LiveObjects::Resolve("Sdrg", token), nullptr);
}

TEST(SScrapTest, AClipboardThatCouldNotBeOpenedIsInert) {
  // Shared by both ways of getting an unopened clipboard, so the two cannot drift apart in
  // behaviour.
  auto expectInert = [](SScrap& scrap) {
    EXPECT_EQ(scrap.Status(), SScrap::kCannotOpen);
    EXPECT_EQ(scrap.Count(), 0);
    EXPECT_EQ(scrap.Identifier(1), 0u);
    scrap.Clear();
    // Adding to such a clipboard is ignored, and the count below stays at zero.
    scrap.AddFlavor(0, "utf8", "text");
    EXPECT_EQ(scrap.Count(), 0);
    // Asking for an item that does not exist still gives an object. It reports itself as invalid
    // and answers every request with an empty result.
    SScrapItem item = scrap.Item(1);
    EXPECT_FALSE(item.IsValid());
    EXPECT_FALSE(item.GetFlavors().has_value());
    EXPECT_FALSE(item.HasFlavor("utf8"));
    EXPECT_FALSE(item.GetFlavorData("utf8").has_value());
    EXPECT_EQ(item.GetFlavorDataAsString("utf8"), "");
    EXPECT_EQ(item.GetFlavorObject("Sdrg"), nullptr);
  };
  // Built from a null clipboard, where the second case below lets the default constructor look for
  // the system's own.
  SScrap none(nullptr);
  expectInert(none);
  // No desktop in these tests: the system clipboard cannot be opened either.
  SScrap system;
  expectInert(system);
}
