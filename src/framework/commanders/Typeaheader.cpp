/*
 * Collects typed characters as UTF-8 in text_ and tells the view to show and use them. Typeahead
 * adds a key and sets pending_; Update clears the text after more than timeout_ ticks without a
 * key, and otherwise calls DoTypeahead while pending_ is set.
 */
#include "framework/commanders/Typeaheader.h"

#include <unicode/utf8.h>

#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "foundation/seams/Tellable.h"
#include "framework/commanders/EventRecord.h"

Typeaheader::Typeaheader(Tellable* view) : view_(view), lastKeyTime_(STime::Ticks()) {
  ThrowIfNot(view != nullptr, "type-ahead without a view");
}

bool Typeaheader::Typeahead(char32_t key) {
  // Every key restarts the timeout, even one that is answered with false.
  lastKeyTime_ = STime::Ticks();
  switch (key) {
    case EventRecord::kBackspaceChar:
      view_->HandleBackspace();
      return false;
    case EventRecord::kEscapeChar:
      Clear();
      return true;
    case U' ':
    case EventRecord::kEnterChar:
    case EventRecord::kReturnChar:
      return false;
    default:
      break;
  }
  char bytes[U8_MAX_LENGTH];
  std::int32_t length = 0;
  UBool failed = false;
  U8_APPEND(bytes, length, U8_MAX_LENGTH, UChar32(key), failed);
  // Tested before the append, so a key that is no valid character leaves text_ unchanged. U+00E9
  // adds two bytes, C3 A9.
  if (failed || U_IS_SURROGATE(key)) return false;
  text_.append(bytes, std::size_t(length));
  view_->ShowTypeahead();
  pending_ = true;
  return true;
}

std::string Typeaheader::Shown() const {
  std::string shown;
  for (const char c : text_) {
    // Plain char may be signed, which would turn C3 into a huge value; as unsigned, the bytes of
    // multi-byte characters stay at 0x80 or above and pass the test for control characters.
    const auto byte = char32_t(static_cast<unsigned char>(c));
    if (byte >= U' ' && byte != EventRecord::kDeleteChar) shown += c;
  }
  return shown;
}

void Typeaheader::Clear() {
  lastKeyTime_ = STime::Ticks();
  text_.clear();
  pending_ = false;
  view_->ShowTypeahead();
}

void Typeaheader::Update() {
  if (text_.empty()) return;
  // Unsigned differences stay right across a wrap of the tick count.
  if (STime::Ticks() - lastKeyTime_ > timeout_) {
    Clear();
  } else if (pending_) {
    view_->DoTypeahead();
  }
}
