// Image fills laid over note bodies (a note's "Fill"): a Fill is the JPEG named
// after it in the user's "fill" folder or else the program's, read once when it
// is made; Fills keeps every fill a drawing policy has asked for, including those
// whose file was missing, so that no name is looked for twice.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/geometry/SRect.h"

class DC;
class QImage;

class Fill {
 public:
  explicit Fill(const std::string& name);
  virtual ~Fill();

  bool HasImage() const { return image_ != nullptr; }
  // Cuts the image's top-left corner to r, not stretched: a note up to 511 x 349
  // pixels shows twice its size at half size, a larger one its own size.
  virtual void Draw(DC* dc, const SRect& r) const;

 private:
  std::string name_;
  std::shared_ptr<const QImage> image_;
};

class Fills {
 public:
  Fills();
  virtual ~Fills();

  // The cached fill, or a new one that is cached.
  virtual Fill* Get(const std::string& name);
  virtual void Draw(DC* dc, const std::string& name, const SRect& r);

 private:
  std::map<std::string, std::unique_ptr<Fill>> fills_;
};
