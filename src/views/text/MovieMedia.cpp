/*
 * Keeps a movie embedded in note text: it reads and writes the object's data, opens the movie's
 * file in a player, and passes clicks and frames between the two. A movie made from a path or from
 * data has no player until Load or LoadSoon is called; both go through StartPlayer and end in
 * Opened when the file plays. The loaded and valid flags together gate drawing, resizing and
 * clicks, so each of these does nothing until then.
 */
#include "views/text/MovieMedia.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/MoviePlayerQt.h"

namespace {

constexpr std::size_t kNameBytes = 63;
constexpr std::size_t kPathTagSize = 4;
// A local file opens in milliseconds; a file that takes longer is not waited for.
constexpr std::chrono::milliseconds kOpenWait(5000);

// Writes the highest byte first: 0x0102 in two bytes is stored as 01, 02. Signed fields pass
// through an unsigned type of the same width, so -1 is stored as FF FF and read back as -1.
void PutBE(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = char((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

std::uint32_t GetBE(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | std::uint8_t(in[at + std::size_t(i)]);
  return value;
}

// The byte at the cut is the first one dropped. While it is a UTF-8 continuation byte the cut
// moves back, so that no character is split: with 62 ASCII bytes and then a two-byte letter, the
// cut moves from 63 to 62 and the whole letter goes.
std::string CutName(const std::string& name) {
  if (name.size() <= kNameBytes) return name;
  std::size_t cut = kNameBytes;
  while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

}  // namespace

MovieMedia::MovieMedia(LPane* view, const std::string& filePath, std::int16_t resourceID)
    : MovieMedia(view, MovieFileReference{0, 0, std::filesystem::path(filePath).filename().string()},
                 resourceID == 0 ? kFirstMovie : resourceID) {
  path_ = filePath;
}

MovieMedia::MovieMedia(LPane* view, const MovieFileReference& file, std::int16_t resourceID)
    : view_(view), fileBased_(true), valid_(true), file_(file), resourceID_(resourceID) {
  file_.name = CutName(file_.name);
}

MovieMedia::MovieMedia(const std::string& data) {
  // The path must have at least one byte, so data of exactly 112 bytes is refused. The size is
  // tested before the tag is read, which keeps GetBE inside the string.
  const bool withPath = data.size() > kRecordSize + kPathTagSize && GetBE(data, kRecordSize, 4) == kPathTag;
  if ((data.size() != kRecordSize && !withPath) || GetBE(data, 0, 4) != kTag) return;
  if (withPath) path_ = data.substr(kRecordSize + kPathTagSize);
  // The record stores top, left, bottom, right, but the rectangle takes left, top, right, bottom,
  // hence the crossed offsets.
  bounds_ = SRect(std::int16_t(GetBE(data, 18, 2)), std::int16_t(GetBE(data, 16, 2)),
                  std::int16_t(GetBE(data, 22, 2)), std::int16_t(GetBE(data, 20, 2)));
  active_ = false;
  fileBased_ = data[33] != 0;
  loaded_ = false;  // the movie and controller of another run are gone
  valid_ = data[35] != 0;
  file_.volume = std::int16_t(GetBE(data, 36, 2));
  file_.folder = std::int32_t(GetBE(data, 38, 4));
  // The length byte is read unsigned and capped at 63, so a bad length cannot run into the
  // resource ID at 106.
  const std::size_t length = std::min<std::size_t>(std::uint8_t(data[42]), kNameBytes);
  file_.name = CutName(data.substr(43, length));
  resourceID_ = std::int16_t(GetBE(data, 106, 2));
}

MovieMedia::~MovieMedia() { Dispose(); }

void MovieMedia::CopyTo(std::string* handle) const {
  if (handle == nullptr) return;
  if (handle->size() != kRecordSize) throw Failure::Code(kAssertionFailed, "movie record size");
  std::string& out = *handle;
  // Zeroing first leaves the fields not written below, such as the view and the controller, as
  // zero.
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
  // The name replaces as many bytes as it has, so the record keeps its size. Both constructors
  // that set a name cut it to 63 bytes, which ends it at 106 at the latest.
  out.replace(43, file_.name.size(), file_.name);
  PutBE(out, 106, std::uint16_t(resourceID_), 2);
}

std::string MovieMedia::MakeDataHandle() const {
  std::string handle(kRecordSize, '\0');
  CopyTo(&handle);
  if (path_.empty()) return handle;
  handle.resize(kRecordSize + kPathTagSize);
  PutBE(handle, kRecordSize, kPathTag, 4);
  return handle + path_;
}

void MovieMedia::StartPlayer(const std::filesystem::path& folder) {
  // The flags are cleared and the old player dropped before anything can fail, so a throw leaves
  // the movie invalid even if it was loaded before.
  valid_ = false;
  loaded_ = false;
  player_.reset();
  if (!HasQuickTime()) return;
  const std::filesystem::path named(path_);
  // A relative path means nothing without a folder: never the working one.
  const std::filesystem::path file = named.is_absolute() || folder.empty() ? named : folder / named;
  std::error_code error;
  // The error code form of is_regular_file reports an unreadable path as false instead of throwing
  // its own exception.
  if (path_.empty() || !file.is_absolute() || !std::filesystem::is_regular_file(file, error))
    throw Failure::Code(kAssertionFailed, "the movie's file cannot be found");
  player_ = std::make_unique<MoviePlayerQt>(file);
}

void MovieMedia::Opened() {
  bounds_ = SRect(0, 0, player_->Size().width(), player_->Size().height());
  active_ = false;
  loaded_ = valid_ = true;
}

void MovieMedia::Load(const std::filesystem::path& folder) {
  StartPlayer(folder);
  if (player_ == nullptr) return;
  if (!player_->Open(kOpenWait)) {
    player_.reset();
    throw Failure::Code(kAssertionFailed, "the movie cannot be played");
  }
  Opened();
}

// A movie that cannot be played keeps its player: the player is what tells so.
void MovieMedia::LoadSoon(const std::filesystem::path& folder) {
  StartPlayer(folder);
  // The callback keeps a pointer to this movie, so the movie must stay at its address while the
  // player is opening.
  if (player_ != nullptr) player_->Open([this](bool plays) {
      if (plays) Opened();
    });
}

QImage MovieMedia::Frame() const { return player_ != nullptr ? player_->Frame() : QImage(); }

bool MovieMedia::IsPlaying() const { return player_ != nullptr && player_->IsPlaying(); }

void MovieMedia::OnFrame(std::function<void()> changed) {
  if (player_ != nullptr) player_->OnFrame(std::move(changed));
}

SPoint MovieMedia::GetSize() const { return SPoint(bounds_.Width(), bounds_.Height()); }

// The destructor ends here too, and a second call does no harm. The bounds and the path are kept,
// so the data can still be written afterwards.
void MovieMedia::Dispose() {
  player_.reset();
  view_ = nullptr;
  loaded_ = false;
}

void MovieMedia::SetBounds(const SRect& rect) {
  if (!HasQuickTime() || !loaded_ || !valid_) return;
  bounds_ = rect;
}

// Does nothing itself: it is the point where a derived class can receive the controller actions
// sent by DrawSelf and Activate.
void MovieMedia::DoAction(int, void*) {}

void MovieMedia::Activate(bool on) {
  if (on == active_) return;
  DoAction(on ? kActionActivate : kActionDeactivate, nullptr);
  active_ = on;
}

void MovieMedia::DrawSelf(const SRect& rect) {
  if (!loaded_ || !valid_) return;
  // The bounds are set before the draw action is sent, and the first draw also activates the
  // movie.
  SetBounds(rect);
  DoAction(kActionDraw, nullptr);
  if (!active_) Activate(true);
}

// A click plays a paused movie and pauses a playing one.
void MovieMedia::Click(SPoint, std::uint16_t, std::uint32_t) {
  if (loaded_ && valid_ && player_ != nullptr) player_->Toggle();
}

