// Reads arbitrary bytes as the formats another program's drag offers: the
// input is split at 0x00 bytes into a URL list, plain text, a browser's URL and
// title, HTML and a private flavour. Choosing the kind and reading every
// flavour of every item must never fail, and a drag from outside this process
// must never lead to a live object.
#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "views/drag/Drag.h"
#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::array<const char*, 6> kFormats = {
    "text/uri-list", "text/plain", "text/x-moz-url", "text/html",
    "application/x-lorrimond-Smcr", "application/x-lorrimond-Satt"};

constexpr std::array<const char*, 12> kFlavors = {"TEXT", "url ", "urln", "hfs ", "PICT", "snd ",
                                                  "vCrd", "Satt", "Smcr", "Sdrg", "Tcol", "Link"};

void ReadEverything(Drag& drag) {
  for (const char* flavor : kFlavors) {
    const std::string bytes = drag.GetDataHandle(flavor);
    Check(drag.GetSize(flavor) == long(bytes.size()));
  }
  NodeVector notes;
  if (auto* native = dynamic_cast<NativeDrag*>(&drag)) Check(native->GetNodeFlavorRecord(notes) == nullptr);
  if (auto* macro = dynamic_cast<MacroDrag*>(&drag)) Check(macro->GetName().empty());
  if (auto* column = dynamic_cast<ColumnDrag*>(&drag)) Check(column->GetValue() == 0);
  if (auto* link = dynamic_cast<LinkDrag*>(&drag)) Check(link->GetLink() == nullptr);
  if (auto* url = dynamic_cast<URLDrag*>(&drag)) url->IsEmail();
  if (auto* file = dynamic_cast<FileDrag*>(&drag)) {
    std::string path;
    if (file->GetFileInfo(path)) Check(!path.empty() && path.front() == '/');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  QMimeData mime;
  std::size_t start = 0;
  for (const char* format : kFormats) {
    if (start > input.size()) break;
    std::size_t end = input.find('\0', start);
    if (end == std::string::npos) end = input.size();
    mime.setData(QString::fromLatin1(format),
                 QByteArray(input.data() + start, qsizetype(end - start)));
    start = end + 1;
  }
  const std::uint32_t items = DragFlavors::CountItems(mime);
  Check(items >= 1 && items <= DragFlavors::kMaxURLs);
  DragReference reference;
  reference.data = &mime;
  for (std::uint32_t item = 1; item <= items + 1 && item <= 64; ++item) {
    const std::unique_ptr<Drag> drag(Drag::Create(reference, item));
    ReadEverything(*drag);
  }
  return 0;
}
