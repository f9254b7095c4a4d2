// An icon read from an image file, for menu items and views; SIconImpl is the
// platform's icon behind it (Platform::SIconHelper). The icon exists only when the
// file could be read.
#pragma once

#include <memory>

class SFile;

class SIconImpl {
 public:
  virtual ~SIconImpl() = default;
};

class SIcon {
 public:
  // Reads the file when it exists.
  explicit SIcon(const SFile& file);
  ~SIcon();

  bool Exists() const { return impl_ != nullptr; }
  // The platform icon, owned by this SIcon; null when the file was not read.
  const SIconImpl* Get() const { return impl_.get(); }
  // 0 when the file was read, else the reason (SFile's result codes).
  int Error() const { return error_; }

 private:
  std::unique_ptr<SIconImpl> impl_;
  int error_;
};
