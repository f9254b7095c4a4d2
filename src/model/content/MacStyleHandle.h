// A view over a style handle, the form in which style runs travel to the text
// engine, the clipboard ('styl') and the earlier product's files: a 16-bit count,
// then 20 bytes per element, every integer least significant byte first.
//
//   0  4  start            8  2  font number      12  2  size
//   4  2  line height     10  1  face bits        14  6  red, green, blue
//   6  2  ascent          11  1  filler
//
// (offsets within an element, which begins at 2 + 20 * i). The view does not own
// the handle. A handle whose count is negative or names more elements than it
// holds is corrupt: reading or changing it is a Failure 'crpt' that changes nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "model/content/Bytes.h"
#include "model/content/StyleElement.h"

class DocumentPrefs;

class MacStyleHandle {
 public:
  static constexpr std::size_t kElementSize = 20;

  // The handle may be null: a view of no runs.
  explicit MacStyleHandle(Bytes* handle) : handle_(handle), changeable_(handle) {}
  // A view that only reads; changing through it is a Failure 'asrt'.
  explicit MacStyleHandle(const Bytes* handle) : handle_(handle) {}

  // The handle's size in bytes; 0 without one.
  std::size_t GetStyleDataSize() const { return handle_ == nullptr ? 0 : handle_->size(); }
  // The count field; 0 without a handle.
  int GetCount() const;
  // Size, line height and ascent of every element times the factor.
  void ScaleBy(double factor);
  void TranslateColor(const PColor& from, const PColor& to);
  // Every font number as the preferences translate it.
  void TranslateFonts(const DocumentPrefs& prefs);
  // The elements as runs, merged.
  std::vector<StyleElement> AsStyleVector() const;

  // A new handle with the merged runs; a Failure 'rang' beyond 32767 runs.
  static Bytes CreateMacStyleHandle(const std::vector<StyleElement>& runs);
  // The first run, then every run whose look differs from the last one kept.
  static std::vector<StyleElement> RemoveExtraStyles(const std::vector<StyleElement>& runs);
  // Runs look the same when font, size, face and the high byte of each colour
  // channel agree; starts, line heights, ascents and the low bytes do not count.
  static bool DifferentStyles(const StyleElement& a, const StyleElement& b);
  // The element at `at` in the reader's byte order (the same layout most
  // significant byte first is the 'styl' resource of the classic text files).
  template <typename Reader>
  static StyleElement ReadElement(const Reader& in, std::size_t at) {
    StyleElement element;
    element.SetStart(in.I32(at));
    element.SetLineHeight(in.I16(at + 4));
    element.SetAscent(in.I16(at + 6));
    element.SetFont(in.I16(at + 8));
    element.SetFace(in.U8(at + 10));
    element.SetFiller(in.U8(at + 11));
    element.SetSize(in.I16(at + 12));
    element.SetColor(PColor(in.U16(at + 14), in.U16(at + 16), in.U16(at + 18)));
    return element;
  }

 private:
  // Every element, checked; none without a handle.
  std::vector<StyleElement> Elements() const;
  // Writes the elements back over those of the handle.
  void Store(const std::vector<StyleElement>& elements);
  template <typename Change>
  void ChangeEach(Change change);

  const Bytes* handle_;
  Bytes* changeable_ = nullptr;
};
