/*
 * Walks a note's stored pictures, selects each one's text offset in the display and inserts the
 * picture or movie there at its scaled size. The lookups answer for the note being viewed, while
 * installing works on the note it is given. A movie's frame keeps a number in its top, so movies
 * are measured by the frame's bottom and take their own path.
 */
#include "views/text/TextPanePictures.h"

#include <algorithm>
#include <optional>

#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/notes/Node.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"

double TextPanePictures::ScaleFactor() const {
  const TextPolicy* policy = display_->GetTextPolicy();
  return policy != nullptr && policy->MagnifyPictures() ? display_->ScaleFactor() : 1.0;
}

SRect TextPanePictures::GetPictureFrame(int i) const {
  const Node* note = display_->Viewing();
  SRect frame;
  if (note == nullptr || i < 0 || i >= note->GetContent().CountPictures()) return frame;
  note->GetContent().GetPictureFrame(i, frame);
  // Callers get a plain rectangle: the movie's number must not pass for a coordinate.
  if (frame.Top() != 0) frame.SetTop(0);
  return frame;
}

int TextPanePictures::IndexOfPictureAt(std::int32_t offset) const {
  const Node* note = display_->Viewing();
  if (note == nullptr || offset < 0 || note->GetContent().CountPictures() <= 0) return -1;
  // The cast is sound because negative offsets have already answered -1.
  return note->GetContent().IndexOfPictureAt(std::uint32_t(offset));
}

std::int32_t TextPanePictures::InstallPicturesFor(const Node* note) {
  if (note == nullptr) return 0;
  const Content& content = note->GetContent();
  const double s = ScaleFactor();
  std::int32_t widest = 0;
  for (int i = 0; i < content.CountPictures(); ++i) {
    const std::optional<Picture> picture = content.GetPicture(i);
    SRect frame;
    if (!picture || !content.GetPictureFrame(i, frame)) continue;
    // Fractions are cut off: 101 pixels at 1.5 give 151.
    const std::int32_t width = std::int32_t((frame.Right() - frame.Left()) * s);
    // The insertion calls take no offset, so the empty selection tells them where to go.
    display_->Select(TextSpan(content.GetPicturePosition(i), 0));
    if (IsMovie(note, i)) {
      AddMovie(note, i, frame);
    } else {
      display_->AddPicture(*picture, SPoint(width, std::int32_t(frame.Height() * s)));
    }
    widest = std::max(widest, width);
  }
  return widest;
}

bool TextPanePictures::IsMovie(const Node* note, int i) const {
  return note != nullptr && note->GetContent().IsMovie(i);
}

void TextPanePictures::AddMovie(const Node* note, int i, const SRect& frame) {
  const std::optional<Picture> movie = note->GetContent().GetPicture(i);
  if (!movie) return;
  const double s = ScaleFactor();
  display_->AddMovie(movie->Data(),
                     SPoint(std::int32_t(frame.Width() * s), std::int32_t(frame.Bottom() * s)),
                     std::int16_t(frame.Top()));
}
