// What every importer does to the bytes it is handed before reading them:
// text that is not well-formed UTF-8 is taken as Latin-1, so that no byte of
// an older file is lost, and line ends of any convention (LF, CR, CRLF) become
// one line break, so that no stray carriage return is left inside a line.
#pragma once

#include <string>
#include <string_view>

namespace ImportText {

// The bytes as UTF-8: unchanged when they are UTF-8 already, else read as Latin-1.
std::string AsUTF8(std::string_view bytes);

// The text with every CRLF, CR and LF replaced by `lineBreak`.
std::string WithLineBreaks(std::string_view text, char lineBreak);

// The same two steps on a text in place, for a large file that should not be
// held twice: UTF-8 is left as it is, and line ends only ever shorten the text.
void MakeUTF8(std::string& bytes);
void UseLineBreaks(std::string& text, char lineBreak);

}  // namespace ImportText
