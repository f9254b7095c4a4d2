// A movie embedded in note text as an engine object of type 'MOov'. Its whole
// state is one 108-byte record, which is also the object's data:
//
//   0  4  tag 'MOov'          28  4  the view showing it        36  70  file reference:
//   4  4  movie               32  1  active                         volume (2), folder (4),
//   8  4  controller          33  1  file-based                     name (length byte + 63)
//  12  4  clip region         34  1  loaded                    106   2  resource ID
//  16  8  bounds (t l b r)    35  1  valid
//  24  4  zero
//
// Integers are big-endian. The movie, controller, clip region and view fields
// mean something only inside a running program: they are written as zero and
// never read back, so a record from a document is loaded again before use.
//
// A movie imported here names its file by its whole path, which the record has
// no room for: its data is the record, the tag 'path' and the path's UTF-8
// bytes. Its number is -1 (the file's first movie), so that the picture's
// frame marks it a movie. A record of the earlier product names its file by
// volume and folder numbers, which mean nothing here: it never loads.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class LPane;
class MoviePlayerQt;

struct MovieFileReference {
  std::int16_t volume = 0;
  std::int32_t folder = 0;
  // At most 63 bytes, cut at a character.
  std::string name;
  bool operator==(const MovieFileReference&) const = default;
};

class MovieMedia {
 public:
  static constexpr std::size_t kRecordSize = 108;
  static constexpr FourCharCode kTag = MakeFourCharCode("MOov");
  static constexpr FourCharCode kPathTag = MakeFourCharCode("path");
  static constexpr std::int16_t kFirstMovie = -1;
  // Controller actions.
  static constexpr int kActionDraw = 2;
  static constexpr int kActionActivate = 3;
  static constexpr int kActionDeactivate = 4;

  // A movie of a file (its whole path) and resource ID (0: the file's first
  // movie): file-based and valid.
  MovieMedia(LPane* view, const std::string& filePath, std::int16_t resourceID);
  MovieMedia(LPane* view, const MovieFileReference& file, std::int16_t resourceID);
  // The record of an object's data: copied when it has exactly 108 bytes, or
  // is followed by the tag 'path' and a path, and starts with the tag;
  // otherwise the movie stays invalid.
  explicit MovieMedia(const std::string& data);
  virtual ~MovieMedia();

  virtual bool HasQuickTime() const { return true; }
  // Writes the record into a handle of exactly 108 bytes ('asrt' for any
  // other size); nothing for no handle.
  virtual void CopyTo(std::string* handle) const;
  // The object's data: the record, and the path when there is one.
  virtual std::string MakeDataHandle() const;
  virtual bool IsValid() const { return valid_; }
  // Opens the movie's file, a relative path taken inside `folder` (the
  // document's; none: such a path names no file): the bounds become the
  // movie's own size and its first frame follows. 'asrt' when the file is
  // missing, holds no movie that can be played or does not open within a few
  // seconds (events go on meanwhile); the movie stays invalid then.
  virtual void Load(const std::filesystem::path& folder = {});
  // As Load, but never waits: 'asrt' at once only for a missing file. The
  // file opens away from the window; until it has, the movie shows no frame
  // and a click does nothing, and one that cannot be played stays so.
  void LoadSoon(const std::filesystem::path& folder);
  virtual SPoint GetSize() const;
  virtual void Dispose();
  virtual void Click(SPoint point, std::uint16_t modifiers, std::uint32_t when);
  virtual void DrawSelf(const SRect& rect);
  virtual void SetBounds(const SRect& rect);
  virtual void DoAction(int action, void* parameter);
  virtual void Activate(bool on);

  // The frame the movie shows now; null before it has one.
  QImage Frame() const;
  bool IsPlaying() const;
  // Called whenever the frame shown changes.
  void OnFrame(std::function<void()> changed);

  const MovieFileReference& GetFile() const { return file_; }
  const std::string& GetPath() const { return path_; }
  std::int16_t GetResourceID() const { return resourceID_; }
  SRect GetBounds() const { return bounds_; }
  bool IsFileBased() const { return fileBased_; }
  bool IsLoaded() const { return loaded_; }
  bool IsActive() const { return active_; }

 private:
  // A player of the movie's file, opening; 'asrt' when there is no such file.
  void StartPlayer(const std::filesystem::path& folder);
  // The player has opened a movie that plays.
  void Opened();

  SRect bounds_;
  LPane* view_ = nullptr;
  bool active_ = false;
  bool fileBased_ = false;
  bool loaded_ = false;
  bool valid_ = false;
  MovieFileReference file_;
  std::int16_t resourceID_ = 0;
  std::string path_;
  std::unique_ptr<MoviePlayerQt> player_;
};
