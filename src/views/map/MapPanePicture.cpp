// The map pane drawn whole, as a picture or into a context another part
// supplies (the map copied as an image): laid out without margins for the
// drawing, then put back as it was.
#include <QBuffer>
#include <QImage>

#include "foundation/drawing/DC.h"
#include "map/LayoutPolicy.h"
#include "map/drawing/MapArtist.h"
#include "model/content/Picture.h"
#include "platform/QuartzDC.h"
#include "views/map/MapPane.h"

// Holds the pane in its picture layout for one scope, so that every return path puts it back. Two
// must not overlap on one pane, since the inner one's end would clear the lent context and the
// margin setting of the outer.
class MapPane::PictureLayout {
 public:
  // Scroll and origin are saved in the initializers, before the margins are inhibited and can
  // disturb them.
  PictureLayout(MapPane& pane, DC* lent)
      : pane_(pane), scroll_(pane.ScrollPosition()), origin_(pane.origin_) {
    pane_.lentDC_ = lent;
    pane_.InhibitMargins(true);
  }
  // The margins return first and the scroll last, so that the saved position is applied to the
  // normal layout. The lent context is let go here because its owner may destroy it afterwards.
  ~PictureLayout() {
    pane_.InhibitMargins(false);
    pane_.lentDC_ = nullptr;
    pane_.ViewHasChanged();
    pane_.origin_ = origin_;
    pane_.ScrollTo(scroll_.h, scroll_.v, true);
  }
  PictureLayout(const PictureLayout&) = delete;
  PictureLayout& operator=(const PictureLayout&) = delete;

 private:
  MapPane& pane_;
  SPoint scroll_;
  SPoint origin_;
};

SRect MapPane::PictureBounds() {
  PictureLayout layout(*this, nullptr);
  // The result is copied before layout is destroyed, so it holds the bounds without margins.
  return pictureBounds_;
}

void MapPane::DrawIn(DC& dc, double offset) {
  ViewHasChanged();
  PictureLayout layout(*this, &dc);
  const SRect bounds = pictureBounds_;
  dc.Save();
  // Moves the top left of the bounds to the context's origin: bounds starting at (-40, 15) are
  // shifted by 40 and -15.
  dc.TranslateCTM(-bounds.Left(), -bounds.Top());
  bounds.Fill(&dc, GetBackgroundColor(), 1);
  if (artist_ != nullptr && layoutPolicy_ != nullptr) {
    artist_->SetLinks(links_);
    artist_->SetLayout(&layoutMap_);
    artist_->UseTreeOrder(layoutPolicy_->DrawItemsInTreeOrder());
    artist_->DrawWhole(bounds, offset);
  }
  dc.Restore();
}

std::unique_ptr<Picture> MapPane::AsPicture() {
  // This layout has already been undone when DrawIn sets up its own, so the two do not nest.
  const SRect bounds = PictureBounds();
  if (bounds.IsEmpty() || artist_ == nullptr) return nullptr;
  QImage image(bounds.Width(), bounds.Height(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  // A new QImage has undefined pixels until it is filled.
  image.fill(Qt::white);
  {
    // The inner scope destroys the context before the image is encoded, so drawing into it has
    // finished.
    QuartzDC dc(&image);
    DrawIn(dc, 0);
  }
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return nullptr;
  return std::make_unique<Picture>(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                   std::size_t(png.size()));
}
