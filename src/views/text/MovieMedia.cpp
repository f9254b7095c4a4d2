#include "views/text/MovieMedia.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <filesystem>

namespace {

constexpr std::size_t kNameBytes = 63;

void PutBE(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = char((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

std::uint32_t GetBE(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | std::uint8_t(in[at + std::size_t(i)]);
  return value;
}

std::string CutName(const std::string& name) {
  if (name.size() <= kNameBytes) return name;
  std::size_t cut = kNameBytes;
  while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

}  // namespace

MovieMedia::MovieMedia(LPane* view, const std::string& filePath, std::int16_t resourceID)
    : MovieMedia(view, MovieFileReference{0, 0, std::filesystem::path(filePath).filename().string()},
                 resourceID) {}

MovieMedia::MovieMedia(LPane* view, const MovieFileReference& file, std::int16_t resourceID)
    : view_(view), fileBased_(true), valid_(true), file_(file), resourceID_(resourceID) {
  file_.name = CutName(file_.name);
}

MovieMedia::MovieMedia(const std::string& data) {
  if (data.size() != kRecordSize || GetBE(data, 0, 4) != kTag) return;
  bounds_ = SRect(std::int16_t(GetBE(data, 18, 2)), std::int16_t(GetBE(data, 16, 2)),
                  std::int16_t(GetBE(data, 22, 2)), std::int16_t(GetBE(data, 20, 2)));
  active_ = false;
  fileBased_ = data[33] != 0;
  loaded_ = false;  // the movie and controller of another run are gone
  valid_ = data[35] != 0;
  file_.volume = std::int16_t(GetBE(data, 36, 2));
  file_.folder = std::int32_t(GetBE(data, 38, 4));
  const std::size_t length = std::min<std::size_t>(std::uint8_t(data[42]), kNameBytes);
  file_.name = CutName(data.substr(43, length));
  resourceID_ = std::int16_t(GetBE(data, 106, 2));
}

MovieMedia::~MovieMedia() { Dispose(); }

void MovieMedia::CopyTo(std::string* handle) const {
  if (handle == nullptr) return;
  if (handle->size() != kRecordSize) throw Failure::Code(kAssertionFailed, "movie record size");
  std::string& out = *handle;
  std::fill(out.begin(), out.end(), '\0');
  PutBE(out, 0, kTag, 4);
  PutBE(out, 16, std::uint16_t(bounds_.Top()), 2);
  PutBE(out, 18, std::uint16_t(bounds_.Left()), 2);
  PutBE(out, 20, std::uint16_t(bounds_.Bottom()), 2);
  PutBE(out, 22, std::uint16_t(bounds_.Right()), 2);
  out[32] = char(active_);
  out[33] = char(fileBased_);
  out[34] = char(loaded_);
  out[35] = char(valid_);
  PutBE(out, 36, std::uint16_t(file_.volume), 2);
  PutBE(out, 38, std::uint32_t(file_.folder), 4);
  out[42] = char(file_.name.size());
  out.replace(43, file_.name.size(), file_.name);
  PutBE(out, 106, std::uint16_t(resourceID_), 2);
}

std::string MovieMedia::MakeDataHandle() const {
  std::string handle(kRecordSize, '\0');
  CopyTo(&handle);
  return handle;
}

void MovieMedia::Load() {
  valid_ = false;
  loaded_ = false;
  if (!HasQuickTime()) return;
  // A player would open the file here; a stored ID of -1 means the first movie.
  if (resourceID_ == -1) resourceID_ = 0;
  active_ = false;
  loaded_ = valid_ = true;
}

SPoint MovieMedia::GetSize() const { return SPoint(bounds_.Width(), bounds_.Height()); }

void MovieMedia::Dispose() {
  view_ = nullptr;
  loaded_ = false;
}

void MovieMedia::SetBounds(const SRect& rect) {
  if (!HasQuickTime() || !loaded_ || !valid_) return;
  bounds_ = rect;
}

void MovieMedia::DoAction(int, void*) {}

void MovieMedia::Activate(bool on) {
  if (on == active_) return;
  DoAction(on ? kActionActivate : kActionDeactivate, nullptr);
  active_ = on;
}

void MovieMedia::DrawSelf(const SRect& rect) {
  if (!loaded_ || !valid_) return;
  SetBounds(rect);
  DoAction(kActionDraw, nullptr);
  if (!active_) Activate(true);
}

// Clicks would go to the movie's controller; without a player there is none.
void MovieMedia::Click(SPoint, std::uint16_t, std::uint32_t) {}

QImage MoviePlaceholder::Render(const std::string&, SPoint size) {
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
