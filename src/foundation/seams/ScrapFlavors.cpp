/*
 * Translates clipboard flavour names to MIME types and back through fixed tables, with a prefix
 * for private names. Names are compared exactly, case included, and nothing is kept between calls.
 * The way back does not restore every name: TEXT goes out as text/plain;charset=utf-8 and returns
 * as public.utf8-plain-text.
 */
#include "foundation/seams/ScrapFlavors.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Standard {
  std::string_view flavor;
  std::string_view mimeType;
};

constexpr std::array<std::string_view, 6> kTextFlavors = {"public.utf8-plain-text",
                                                          "public.plain-text",
                                                          "public.text",
                                                          "com.apple.traditional-mac-plain-text",
                                                          "utf8",
                                                          "TEXT"};
constexpr std::array<std::string_view, 2> kHTMLFlavors = {"public.html", "HTML"};
constexpr std::array<Standard, 4> kStandard = {{{"com.adobe.pdf", "application/pdf"},
                                                {"public.png", "image/png"},
                                                {"public.jpeg", "image/jpeg"},
                                                {"com.compuserve.gif", "image/gif"}}};

template <typename List>
bool Lists(const List& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Plain text or HTML in any character set other programs offer.
bool IsTextMimeType(std::string_view mimeType) {
  // The semicolon keeps longer names out: text/plain;charset=utf-16 passes, text/plainer does not.
  return mimeType == "text/plain" || mimeType.starts_with("text/plain;");
}

bool IsHTMLMimeType(std::string_view mimeType) {
  return mimeType == "text/html" || mimeType.starts_with("text/html;");
}

}  // namespace

std::string ScrapFlavors::MimeType(const std::string& flavor) {
  if (Lists(kTextFlavors, flavor) || IsTextMimeType(flavor)) return kTextMimeType;
  if (Lists(kHTMLFlavors, flavor) || IsHTMLMimeType(flavor)) return kHTMLMimeType;
  for (const Standard& standard : kStandard) {
    if (standard.flavor == flavor) return std::string(standard.mimeType);
  }
  // A four-character name counts as private even with a slash in it, so a/bc gets the prefix,
  // while image/tiff passes through as a MIME type.
  if (flavor.size() != 4 && flavor.find('/') != std::string::npos) return flavor;
  return kPrivatePrefix + flavor;
}

std::string ScrapFlavors::Flavor(const std::string& mimeType) {
  if (mimeType.starts_with(kPrivatePrefix)) {
    // Only a name that travels as this very type; a stray type stays itself.
    std::string name = mimeType.substr(std::string_view(kPrivatePrefix).size());
    // Asking MimeType again catches names that go out under another type: the prefix followed by
    // TEXT comes back unchanged, because TEXT travels as text/plain.
    return MimeType(name) == mimeType ? name : mimeType;
  }
  if (IsTextMimeType(mimeType)) return kUTF8PlainText;
  if (IsHTMLMimeType(mimeType)) return kHTML;
  for (const Standard& standard : kStandard) {
    if (standard.mimeType == mimeType) return std::string(standard.flavor);
  }
  return mimeType;
}

bool ScrapFlavors::IsText(const std::string& flavor) {
  // Only the listed names count; text/plain itself answers false until Flavor has turned it into a
  // listed name.
  return Lists(kTextFlavors, flavor);
}
