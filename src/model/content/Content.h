// The body text of a note with everything the text engine needs to show it again
// as it was edited: the UTF-8 characters, the style runs, the pictures and movies
// embedded in the text, the alignment, an optional RTF rendering and the struck-
// through ranges. The note, the document reader and writer, the clipboard, the
// text panes and the earlier product's files all go through these operations.
//
// Towards the text engine runs travel as style handles (MacStyleHandle) with sizes
// at the view's magnification and the view's text colour in place of black; the
// model keeps them at 100 % and in black. Run starts and picture positions count
// UTF-16 code units of the text, the engine's units.
//
// After Dispose the runs and pictures are gone: every operation on them is then a
// Failure 'asrt', except the SetStyle forms that take runs, which make new ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "model/content/AbstractTextStyle.h"
#include "model/content/Bytes.h"
#include "model/content/PicList.h"
#include "model/content/TextSpan.h"

class DocumentPrefs;

class Content {
 public:
  // Empty text, no runs, no pictures, justification 0, no RTF, no ranges.
  Content();
  // Copies text, runs, pictures, justification, RTF and struck ranges.
  Content(const Content& other);
  Content& operator=(const Content& other);
  ~Content();

  // Text.
  const std::string& GetText() const { return text_; }
  std::size_t TextSize() const { return text_.size(); }
  // The text becomes `text`; the RTF and the runs are dropped.
  void SetText(const std::string& text);
  // A non-empty `text` is appended and the RTF dropped; runs stay.
  void AppendText(const std::string& text);
  // The text from a text pane's block: its bytes, or, after the marker FE FF, its
  // big-endian UTF-16 as UTF-8; the RTF is dropped. No block empties the text only.
  void SetText(const Bytes* block);
  Bytes GetTextHandle() const { return Bytes(text_.begin(), text_.end()); }
  // Words are runs of bytes other than white space and punctuation; the
  // apostrophe and every byte from 0x80 up belong to words.
  std::size_t WordCount() const;
  static bool IsWordBreak(char c);

  // RTF, kept only while it is not empty.
  void SetRTF(const std::string& rtf);
  // Nothing without a block.
  void SetRTF(const Bytes* block);
  std::string GetRTF() const { return hasRTF_ ? rtf_ : std::string(); }
  bool HasRTF() const { return hasRTF_; }

  std::vector<TextSpan> GetStrike() const { return strike_; }
  void SetStrike(const std::vector<TextSpan>& ranges) { strike_ = ranges; }

  int Justification() const { return justification_; }
  void SetJustification(int justification) { justification_ = justification; }

  // Style runs. The handle forms take sizes at `scale` and `color` for black (a
  // scale that is not above 0 is a Failure 'asrt'); a corrupt handle is a Failure
  // 'crpt' that changes nothing.
  void SetStyle(const Bytes* handle, double scale, const PColor& color);
  void SetStyle(const std::vector<StyleElement>& runs, double scale, const PColor& color);
  void SetStyle(const std::vector<StyleElement>& runs);
  Bytes MakeStyleHandle() const;
  // The handle for a text pane: black runs in `color`; sizes, line heights and
  // ascents times `scale`.
  Bytes MakeStyleHandle(const PColor& color, double scale) const;
  bool HasStyle() const;
  // The size of MakeStyleHandle(): 2 + 20 bytes a run left after merging.
  std::size_t GetStyleDataSize() const;
  int GetStyleCount() const;
  // std::out_of_range outside 0 ... count - 1.
  const StyleElement& GetStyle(int i) const;
  StyleElement GetStyleElement(int i) const;
  // Replaces run i, appends for i = count, else does nothing.
  void SetStyleElement(int i, const StyleElement& element);
  // 0 outside the runs.
  int GetStyleFont(int i) const;
  // The family name of the first run's font (SFont).
  std::string InitialFont() const;
  // Font numbers stored with a document become this system's numbers.
  void TranslateFonts(const DocumentPrefs& prefs);

  // Pictures: the picture list's operations (PicList).
  void SetQuennscapePictureData(const Bytes* pictures, const Bytes* descriptors);
  std::int16_t CountPictures() const;
  std::uint16_t CountPicturesBefore(unsigned long position) const;
  std::optional<Picture> GetPicture(int i) const;
  void ReplacePicture(int i, const Bytes* data);
  // True when picture i has a frame whose top is not 0: the mark of a movie.
  bool IsMovie(int i) const;
  SRect GetPictureFrame(int i) const;
  bool GetPictureFrame(int i, SRect& frame) const;
  bool SetPictureFrame(int i, const SRect& frame);
  std::int32_t GetPicturePosition(int i) const;
  std::int16_t IndexOfPictureAt(unsigned long position) const;
  std::optional<Bytes> GetQuennscapePictures() const;
  // The picture data, still the content's; null when there is none.
  const Bytes* GetPictureHandle() const;
  // The earlier product's 18-byte descriptor records.
  std::optional<Bytes> GetQuennscapeDescriptors() const;
  // The 20-byte descriptor records of the document format.
  std::optional<Bytes> GetDescriptors() const;
  // Takes the pictures out of the text engine's soup, then their placeholders
  // out of the text; nothing changes when either step fails.
  void SetSoup(const Bytes* soup, double scale);
  void ForPicture(const Picture& picture);
  void AddPicture(std::int32_t position, const SRect& frame, const Picture& picture,
                  bool compressed);
  bool PictureIsCompressed(int i) const;
  // Removes the character standing for picture i from the text and moves the runs
  // after it back; std::out_of_range when the text has no character there.
  void DeletePicturePlaceholder(int i);

  // Drops the runs and the pictures.
  void Dispose();

 private:
  AbstractTextStyle& Style() const;
  PicList& Pictures() const;
  void DropRTF();

  std::string text_;
  std::unique_ptr<AbstractTextStyle> style_;
  std::unique_ptr<PicList> pictures_;
  int justification_ = 0;
  std::string rtf_;
  bool hasRTF_ = false;
  std::vector<TextSpan> strike_;
};
