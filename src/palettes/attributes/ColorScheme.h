// The colour-scheme file (".lrc"): a document's whole table of named colours
// with its map and text fonts, their sizes and the paragraph spacing, as a small
// XML text that another document takes over:
//
//   <colors version="1" >
//   <color name="red" color="#ff0000"  />
//   <mapfont >
//   Helvetica</mapfont>
//   ...
//   </colors>
//
// Reading checks the whole file before anything changes: a file too large,
// not XML, nested or shaped otherwise, a colour that does not read, a name
// given twice or one that is itself a colour ("#ff0000"), a font name longer
// than any family's or a size that is no number is refused with a message
// saying why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "foundation/drawing/PColor.h"

class Colors;
class Hypertext;

class ColorScheme {
 public:
  static constexpr const char* kExtension = ".lrc";
  static constexpr const char* kProposedName = "color scheme.lrc";
  // No scheme comes near this size; larger files are refused unread.
  static constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 20;
  // The largest font size or spacing a scheme may give.
  static constexpr long kLargestSize = 1000;
  // No font family's name comes near this many bytes.
  static constexpr std::size_t kLongestFontName = 255;

  // What a scheme holds besides its colours.
  struct Type {
    std::string mapFont;
    std::string textFont;
    // -1: the scheme gives none.
    long mapFontSize = -1;
    long textSize = -1;
    long paragraphSpacing = -1;
    bool operator==(const Type&) const = default;
  };

  // The document's colours and type; empty without a colour table.
  static ColorScheme Of(Hypertext* document);
  // The text of the file.
  std::string Text() const;
  // Reads a scheme's text; false, with the reason, when it is no sound scheme.
  static bool FromText(const std::string& text, ColorScheme& scheme, std::string& reason);
  // Reads the file; false, with the reason, when it cannot.
  static bool FromFile(const std::filesystem::path& file, ColorScheme& scheme, std::string& reason);
  // Adds the colours to the document's table (replacing those of the same
  // names) and gives it the fonts, sizes and spacing the scheme holds.
  void ApplyTo(Hypertext* document) const;

  // Saves the document's scheme where the user chooses; false when cancelled.
  static bool Save(Hypertext* document);
  // Reads the file into the document; a file that is no sound scheme changes
  // nothing and the user is told why. False then.
  static bool Load(const std::filesystem::path& file, Hypertext* document);

  // Name order, like the colour table.
  std::map<std::string, RGBColor> colors;
  Type type;
};
