// Checks of byte strings that claim to be UTF-8, made where text reaches the
// platform (text boxes, the clipboard): bytes that are not UTF-8 must not be
// handed on as if they were.
#pragma once

#include <string_view>

namespace UTF8 {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF). The empty text is.
bool IsValid(std::string_view bytes);

}  // namespace UTF8
