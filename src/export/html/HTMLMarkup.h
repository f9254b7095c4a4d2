// The escaping of text for HTML that all of export shares: the entity filter
// that every code writing note data goes through, the two blunt encoders the
// encode code layers on top of it, and the scanner that tells whether a
// position lies inside a code element, where markup characters must be quoted.
// None of them keeps state.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class HTMLMarkup {
 public:
  // Follows one element (an opening and a closing tag pattern, such as "<code"
  // and "</code") through a text, one character at a time.
  class TagState {
   public:
    TagState(std::string opening, std::string closing);
    // Moves over the character at the offset of the text (the character
    // itself, not yet handled, is what the move looks at).
    void Advance(std::string_view text, std::size_t offset);
    // Inside the element's content: after the opening tag's ">", before the
    // closing tag begins.
    bool InContent() const { return state_ == kContent; }
    // Only a "<" or a ">" can move it on: it waits for a tag pattern (which
    // begins with "<") or for the end of a tag.
    bool WaitsForMarkup() const { return state_ != kOpened; }

   private:
    enum State { kOutside, kOpening, kOpened, kContent, kClosing };
    // The pattern begins at the offset; a text that ends first counts.
    static bool Begins(std::string_view text, std::size_t offset, const std::string& pattern);

    State state_ = kOutside;
    std::string opening_;
    std::string closing_;
  };

  // The UTF-8 text escaped for HTML: "&" becomes "&amp;" unless `keepAmpersands`
  // or it begins an entity; "<" and ">" become "&lt;" and "&gt;" when
  // `quoteMarkup` or inside a code element; characters above 126 become
  // numeric references.
  static std::string EntityFilter(std::string_view text, bool keepAmpersands, bool quoteMarkup);
  // Every double quote as "&quot;".
  static std::string EncodeQuotes(std::string_view text);
  // Every ampersand as "&amp;", those of entities too.
  static std::string EncodeAmpersands(std::string_view text);
  // One character as the filter writes it: itself up to 126, else "&#x" and
  // its code in lower-case hexadecimal and ";".
  static void AsEntity(std::ostream& out, long character);
  // The filter writes the text as it is, whatever its switches: no ampersand,
  // angle bracket or character above 126.
  static bool WrittenAsItIs(std::string_view text);
  // The text (what follows an ampersand) begins with an entity's body: letters,
  // digits and "#", then ";".
  static bool IsEntity(std::string_view afterAmpersand);
};
