/*
 * Draws the movies of a text pane and passes clicks to them, with one loaded movie for each
 * distinct object data, so two objects with equal data share a player. The first Render of some
 * data records a null entry and schedules Load; until a frame arrives it answers with the
 * placeholder. When a frame changes, the callback has the pane render again, and Render then finds
 * the movie.
 */
#include "views/text/MovieObjects.h"

#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <algorithm>

#include "foundation/core/Failure.h"
#include "views/text/MovieMedia.h"

MovieObjects::MovieObjects(std::function<void()> framesChanged,
                           std::function<std::filesystem::path()> folder)
    : framesChanged_(std::move(framesChanged)), folder_(std::move(folder)) {}

MovieObjects::~MovieObjects() = default;

QImage MovieObjects::Render(const std::string& data, SPoint size) {
  const auto found = movies_.find(data);
  // The null entry is made at once, so rendering again before the load runs, or after it failed,
  // does not schedule another.
  if (found == movies_.end()) {
    // Never while the text is being built.
    movies_.emplace(data, nullptr);
    QTimer::singleShot(0, &context_, [this, data] { Load(data); });
  }
  const MovieMedia* movie = Loaded(data);
  const QImage frame = movie != nullptr ? movie->Frame() : QImage();
  if (frame.isNull()) return Placeholder(size);
  return frame.scaled(std::max(1, size.h), std::max(1, size.v), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

void MovieObjects::Load(const std::string& data) {
  auto movie = std::make_unique<MovieMedia>(data);
  if (!movie->IsValid()) return;
  try {
    movie->LoadSoon(folder_());
  } catch (const Failure&) {
    return;  // stays a placeholder
  }
  // This must follow LoadSoon, because OnFrame is ignored while the movie has no player.
  movie->OnFrame([this] {
    if (framesChanged_) framesChanged_();
  });
  movies_[data] = std::move(movie);
}

bool MovieObjects::Click(const std::string& data) {
  const auto found = movies_.find(data);
  if (found == movies_.end() || found->second == nullptr) return false;
  found->second->Click(SPoint(), 0, 0);
  return true;
}

const MovieMedia* MovieObjects::Loaded(const std::string& data) const {
  const auto found = movies_.find(data);
  return found != movies_.end() ? found->second.get() : nullptr;
}

// The play mark is a triangle a third of the shorter side wide, around the centre: in a 120 by 90
// image the side is 30 and the points are (45, 30), (45, 60) and (75, 45). The minimum of 8 pixels
// keeps the image drawable for an empty size.
QImage MovieObjects::Placeholder(SPoint size) {
  QImage image(std::max(8, size.h), std::max(8, size.v), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(40, 40, 40));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(220, 220, 220));
  painter.setPen(Qt::NoPen);
  const double side = std::min(image.width(), image.height()) / 3.0;
  const QPointF middle(image.width() / 2.0, image.height() / 2.0);
  painter.drawPolygon(QPolygonF({middle + QPointF(-side / 2, -side / 2), middle + QPointF(-side / 2, side / 2),
                                 middle + QPointF(side / 2, 0)}));
  return image;
}
