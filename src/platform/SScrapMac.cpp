/*
 * Reads flavours from whatever data the clipboard holds, and writes by replacing that data as a
 * whole. Put remembers the last object written, and comparing it with the clipboard's current one
 * tells whether this process still owns the contents. Adding a flavour requires that ownership, so
 * a writer calls Clear first.
 */
#include "platform/SScrapMac.h"

#include <QMimeData>

#include "foundation/seams/SScrap.h"
#include "platform/MimeFlavors.h"

namespace {

// The data this process last gave the clipboard; compared, never read, since
// the clipboard deletes it when another program takes over.
const QMimeData*& Written() {
  static const QMimeData* written = nullptr;
  return written;
}

}  // namespace

SScrapMac::SScrapMac(QClipboard* clipboard) : clipboard_(clipboard) {}

// Even an empty object makes this process the owner, which lets AddFlavor succeed afterwards.
std::int32_t SScrapMac::Clear() {
  Put(std::make_unique<QMimeData>());
  return 0;
}

long SScrapMac::Count() {
  const QMimeData* data = clipboard_->mimeData();
  return data != nullptr && !data->formats().isEmpty() ? 1 : 0;
}

std::int32_t SScrapMac::AddFlavor(const std::string& flavor, const std::string& bytes) {
  if (!IsFromThisProcess()) return SScrap::kNotOwner;
  // The clipboard owns the object it was given, so the flavour goes into a copy. The ownership
  // test above also ensures that there is data to copy.
  std::unique_ptr<QMimeData> data = MimeFlavors::Copy(*clipboard_->mimeData());
  if (!MimeFlavors::Add(*data, flavor, bytes)) return SScrap::kDuplicateFlavor;
  Put(std::move(data));
  return 0;
}

std::int32_t SScrapMac::GetFlavors(std::vector<std::string>& flavors) {
  const QMimeData* data = clipboard_->mimeData();
  if (data == nullptr || data->formats().isEmpty()) return SScrap::kBadItem;
  flavors = MimeFlavors::List(*data);
  return 0;
}

std::int32_t SScrapMac::GetFlavorData(const std::string& flavor, std::string& bytes) {
  const QMimeData* data = clipboard_->mimeData();
  if (data == nullptr || data->formats().isEmpty()) return SScrap::kBadItem;
  auto found = MimeFlavors::Get(*data, flavor);
  if (!found) return SScrap::kNoSuchFlavor;
  bytes = std::move(*found);
  return 0;
}

bool SScrapMac::IsFromThisProcess() {
  const QMimeData* data = clipboard_->mimeData();
  return data != nullptr && data == Written();
}

void SScrapMac::Put(std::unique_ptr<QMimeData> data) {
  // Recorded before release gives up the pointer, and before the clipboard can announce the
  // change.
  Written() = data.get();
  clipboard_->setMimeData(data.release());
}
