// The picture pane of an assistant's panels: shows a picture file (any still
// format the desktop reads) scaled to fill the pane; nothing when it holds no
// file or the file does not read as a picture. The file is read once, when it
// is set, and drawn from then on from what was read.
#pragma once

#include <QImage>
#include <string>

#include "framework/panes/LPane.h"

class JPEGImage : public LPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Jpeg");

  explicit JPEGImage(const SPaneInfo& info);

  // Holds the file and draws it again; the file already held changes nothing.
  void Set(const std::string& path);
  void Clear();
  const std::string& Path() const { return path_; }

 protected:
  void DrawSelf() override;

 private:
  std::string path_;
  QImage picture_;
};
