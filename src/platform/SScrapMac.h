// The system clipboard behind SScrap, over QClipboard: one item whose flavours
// are the clipboard data's MIME types. Writing builds on what this process put
// there last; the clipboard is handed a fresh copy with each added flavour.
#pragma once

#include <QClipboard>

#include "foundation/seams/SScrapImpl.h"

class SScrapMac : public SScrapImpl {
 public:
  explicit SScrapMac(QClipboard* clipboard);

  std::int32_t Clear() override;
  long Count() override;
  std::int32_t AddFlavor(const std::string& flavor, const std::string& bytes) override;
  std::int32_t GetFlavors(std::vector<std::string>& flavors) override;
  std::int32_t GetFlavorData(const std::string& flavor, std::string& bytes) override;
  bool IsFromThisProcess() override;

 private:
  // Hands the data to the clipboard and remembers it as this process's.
  void Put(std::unique_ptr<QMimeData> data);

  QClipboard* clipboard_;
};
