// The plain text encodings shared by the action language's encoding functions
// and the export templates' encoding codes, so both write the same bytes.
#pragma once

#include <string>
#include <string_view>

// Bytes outside letters, digits and "*+-./:?_@" as "%" and two lowercase hex digits.
std::string URLEncoded(std::string_view text);
void AppendURLEncoded(std::string& out, std::string_view text);

// An identifier: letters, digits and "_" kept, a leading digit after "_", and
// every run of other bytes as one "_".
std::string IdentifierEncoded(std::string_view text);
void AppendIdentifierEncoded(std::string& out, std::string_view text);

// Text safe inside a quoted XML attribute, as outline files want it: the five
// markup characters as entities and every line end as "&#10;".
std::string AttributeEncoded(std::string_view text);
void AppendAttributeEncoded(std::string& out, std::string_view text);
