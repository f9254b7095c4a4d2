// How a colour-scheme file dropped on a map is read into its document: as the
// Attributes palette's Load reads one, the whole file or, when it is no sound
// scheme, nothing and a message saying why. The palettes install their reader
// (AttributeView::Register); start-up fills the slot.
#pragma once

#include <filesystem>
#include <functional>

class Hypertext;

class ColorSchemeDrop {
 public:
  // Reads the file into the document; false, after telling the user why, when
  // it took nothing.
  using Reader = std::function<bool(const std::filesystem::path& file, Hypertext* document)>;

  // Installs the reader used from now on (empty: none); returns the previous one.
  static Reader Install(Reader reader);
  // The installed reader; empty when none is.
  static const Reader& Installed();
};
