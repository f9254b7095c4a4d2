// An icon read from an image file, for menu items and views; SIconImpl is the
// platform's icon behind it (Platform::SIconHelper). The icon exists only when the
// file could be read.
#pragma once

#include <memory>

class SFile;
class SRect;

class SIconImpl {
 public:
  virtual ~SIconImpl() = default;
  // Draws the icon into the current port's context, centred in the rectangle
  // (port coordinates), as the transform (SIcon's) shows it.
  virtual void Draw(const SRect& rect, int transform) const {}
};

class SIcon {
 public:
  // Reads the file when it exists.
  // How Draw shows the icon: as it is, greyed out as for a disabled item, or
  // darkened as for a selected one.
  static constexpr int kTransformNone = 0;
  static constexpr int kTransformDisabled = 1;
  static constexpr int kTransformSelected = 0x4000;

  explicit SIcon(const SFile& file);
  ~SIcon();

  // Draws the icon centred in the rectangle (the current port's coordinates)
  // with the transform; nothing when the file was not read.
  void Draw(const SRect& rect, int transform = kTransformNone) const;

  bool Exists() const { return impl_ != nullptr; }
  // The platform icon, owned by this SIcon; null when the file was not read.
  const SIconImpl* Get() const { return impl_.get(); }
  // The same: the icon stays owned by this SIcon.
  const SIconImpl* Detach() const { return impl_.get(); }
  // 0 when the file was read, else the reason (SFile's result codes).
  int Error() const { return error_; }

 private:
  std::unique_ptr<SIconImpl> impl_;
  int error_;
};
