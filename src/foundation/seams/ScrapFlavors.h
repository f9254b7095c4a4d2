// How the program's clipboard and drag flavours travel on the desktop, where data
// is typed by MIME type. A four-character flavour ('Cxml', 'styl', 'Sdrg') and
// any other private name becomes "application/x-lorrimond-" and the name; every
// text flavour becomes "text/plain;charset=utf-8" and the HTML flavours
// "text/html"; the PDF, PNG, JPEG and GIF flavours their standard types. A
// flavour that is a MIME type already stays as it is (plain text and HTML in
// any character set become the program's text and HTML).
#pragma once

#include <string>

class ScrapFlavors {
 public:
  static constexpr const char* kUTF8PlainText = "public.utf8-plain-text";
  static constexpr const char* kHTML = "public.html";
  static constexpr const char* kPDF = "com.adobe.pdf";
  static constexpr const char* kPNG = "public.png";
  static constexpr const char* kTextMimeType = "text/plain;charset=utf-8";
  static constexpr const char* kHTMLMimeType = "text/html";
  static constexpr const char* kPrivatePrefix = "application/x-lorrimond-";

  // The MIME type the flavour travels as.
  static std::string MimeType(const std::string& flavor);
  // The flavour a MIME type stands for: the private name, the text or HTML
  // flavour, the standard flavour of an image or PDF, else the MIME type itself.
  static std::string Flavor(const std::string& mimeType);
  // Whether the flavour is text: its bytes are UTF-8.
  static bool IsText(const std::string& flavor);
};
