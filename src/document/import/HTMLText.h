// The plain text of HTML that outlines and mind maps keep for a node's title
// or notes: tags go, paragraphs and line breaks become line breaks, runs of
// blanks become one space, and character references become their characters.
// Maps hold it either as markup escaped inside an attribute or as elements
// the XML reader has already made into items.
#pragma once

#include <string>
#include <string_view>

class XMLItem;

namespace HTMLText {

// The lines of the markup's text joined by `lineBreak`, without blank lines.
std::string Plain(std::string_view html, char lineBreak);

// The same of the element and everything inside it, in document order.
std::string Plain(const XMLItem& element, char lineBreak);

// Whether an attribute's text is markup rather than plain text.
bool IsMarkup(std::string_view text);

}  // namespace HTMLText
