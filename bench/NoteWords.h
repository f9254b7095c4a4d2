// Plain words in paragraphs: the text of the typing benchmarks' notes and of
// the note the program is timed typing into (tools/typing-timing.sh).
#pragma once

#include <cstddef>
#include <string>

// Words in paragraphs of about `paragraph` characters (0: one paragraph), to
// `size` characters.
std::string Words(std::size_t size, std::size_t paragraph);

// A small note's text led by a stretch of `stretch` characters no line may
// break between words: letters typed at its top are glued to the stretch.
std::string GluedToAStretch(std::size_t stretch);
