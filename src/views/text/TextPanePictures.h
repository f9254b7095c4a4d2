// Puts a note's pictures and movies into its text pane and answers where
// they are and how big they are drawn: their stored frames scaled by the
// view's text scale when the text policy magnifies pictures. A stored frame
// whose top is not 0 is a movie's: the top holds the movie's number.
#pragma once

#include <cstdint>

#include "foundation/geometry/SRect.h"

class Node;
class TextDisplay;

class TextPanePictures {
 public:
  // Works through the display (not owned).
  explicit TextPanePictures(TextDisplay* display) : display_(display) {}
  virtual ~TextPanePictures() = default;
  TextPanePictures(const TextPanePictures&) = delete;
  TextPanePictures& operator=(const TextPanePictures&) = delete;

  // 1 unless the text policy magnifies pictures, then the view's text scale.
  virtual double ScaleFactor() const;
  // The stored frame of the viewed note's picture i, a movie's with top 0;
  // empty for a bad index.
  virtual SRect GetPictureFrame(int i) const;
  // The picture standing at the text offset; -1 when none.
  virtual int IndexOfPictureAt(std::int32_t offset) const;
  // Places every picture and movie of the note's text at its offset; answers
  // the widest one's width in pixels.
  virtual std::int32_t InstallPicturesFor(const Node* note);
  virtual bool IsMovie(const Node* note, int i) const;
  // Places movie i of the note at the selection, drawn at the size.
  virtual void AddMovie(const Node* note, int i, const SRect& frame);

 private:
  TextDisplay* display_;
};
