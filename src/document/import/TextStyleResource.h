// The style runs of a text file from its 'styl' resource, as the classic Mac
// text editors stored them in the file's resource fork (most significant byte
// first; copies here carry the fork in the "._" companion file). A run starts
// at a byte of the file; the note's runs start at UTF-16 units of the text the
// importer made of those bytes (UTF-8 or Latin-1, one line break for CRLF).
#pragma once

#include <string_view>
#include <vector>

#include "model/content/Bytes.h"
#include "model/content/StyleElement.h"

class SFile;

class TextStyleResource {
 public:
  // The runs of the file's first 'styl' resource, placed on its bytes; none
  // when it has none or the resource is damaged.
  static std::vector<StyleElement> RunsOf(const SFile& file, std::string_view bytes);
  // The runs of a resource's bytes, placed on the file's bytes; none when the
  // resource is damaged.
  static std::vector<StyleElement> Runs(const Bytes& resource, std::string_view bytes);
};
