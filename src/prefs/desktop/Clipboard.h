// The clipboard as copy and paste use it: typed flavours, named by
// four-character codes, read and written on the system clipboard. A caller
// that replaces the clipboard clears it first, then adds every flavour;
// adding never clears what is there. The clipboard itself is behind
// AbstractClipboard, which ScrapClipboard serves over SScrap.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"

class SScrap;

class AbstractClipboard {
 public:
  virtual ~AbstractClipboard() = default;
  // Empties the clipboard.
  virtual void Clear() = 0;
  // The clipboard holds data of that flavour.
  virtual bool HasFlavor(FourCharCode type) = 0;
  // The data of that flavour as text; empty when there is none.
  virtual std::string GetString(FourCharCode type) = 0;
  // Copies the data of that flavour into `data` and answers its size; 0 (and
  // `data` left alone) when there is none.
  virtual long GetHandle(FourCharCode type, Bytes& data) = 0;
  // Adds a flavour holding the text's bytes, without a terminating zero.
  virtual void Add(FourCharCode type, const std::string& text) = 0;
  virtual void Add(FourCharCode type, const Bytes& data) = 0;
};

// The system clipboard through SScrap; flavours travel as the MIME types
// ScrapFlavors gives their four-character names.
class ScrapClipboard : public AbstractClipboard {
 public:
  ScrapClipboard();
  explicit ScrapClipboard(std::unique_ptr<SScrap> scrap);
  ~ScrapClipboard() override;

  void Clear() override;
  bool HasFlavor(FourCharCode type) override;
  std::string GetString(FourCharCode type) override;
  long GetHandle(FourCharCode type, Bytes& data) override;
  void Add(FourCharCode type, const std::string& text) override;
  void Add(FourCharCode type, const Bytes& data) override;

  // The four-character name of a flavour code.
  static std::string FlavorName(FourCharCode type);

 private:
  std::unique_ptr<SScrap> scrap_;
};

class Clipboard {
 public:
  // The system clipboard.
  Clipboard();
  explicit Clipboard(std::unique_ptr<AbstractClipboard> clipboard);
  virtual ~Clipboard() = default;

  virtual void Clear() { clipboard_->Clear(); }
  virtual bool HasFlavor(FourCharCode type) { return clipboard_->HasFlavor(type); }
  virtual std::string GetString(FourCharCode type) { return clipboard_->GetString(type); }
  virtual long GetHandle(FourCharCode type, Bytes& data) {
    return clipboard_->GetHandle(type, data);
  }
  virtual void Add(FourCharCode type, const std::string& text) { clipboard_->Add(type, text); }
  virtual void Add(FourCharCode type, const Bytes& data) { clipboard_->Add(type, data); }

 private:
  std::unique_ptr<AbstractClipboard> clipboard_;
};
