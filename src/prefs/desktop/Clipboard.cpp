/*
 * Reads and writes typed data on a single clipboard item, turning each four-byte code into a
 * string key before handing it to SScrap. Clipboard forwards every call to the AbstractClipboard
 * it owns, a ScrapClipboard unless another is passed in. Adding writes under item identifier 0,
 * while reading asks for item number 1.
 */
#include "prefs/desktop/Clipboard.h"

#include <optional>

#include "foundation/seams/SScrap.h"

namespace {

// The desktop's clipboard has one item, which every writer's identifier names.
constexpr SScrap::ItemID kTheItem = 0;
constexpr int kFirstItem = 1;

}  // namespace

ScrapClipboard::ScrapClipboard() : ScrapClipboard(std::make_unique<SScrap>()) {}

ScrapClipboard::ScrapClipboard(std::unique_ptr<SScrap> scrap) : scrap_(std::move(scrap)) {}

ScrapClipboard::~ScrapClipboard() = default;

// Takes the bytes from the most significant down: 0x54455854 gives 0x54, 0x45, 0x58, 0x54, which
// is "TEXT".
std::string ScrapClipboard::FlavorName(FourCharCode type) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) name += char((type >> shift) & 0xFF);
  return name;
}

void ScrapClipboard::Clear() {
  scrap_->Clear();
}

// A flavour that is present but empty counts as missing, which agrees with GetHandle answering 0
// for it.
bool ScrapClipboard::HasFlavor(FourCharCode type) {
  const std::optional<std::string> data = scrap_->Item(kFirstItem).GetFlavorData(FlavorName(type));
  return data.has_value() && !data->empty();
}

std::string ScrapClipboard::GetString(FourCharCode type) {
  return scrap_->Item(kFirstItem).GetFlavorDataAsString(FlavorName(type));
}

long ScrapClipboard::GetHandle(FourCharCode type, Bytes& data) {
  const std::optional<std::string> bytes = scrap_->Item(kFirstItem).GetFlavorData(FlavorName(type));
  if (!bytes || bytes->empty()) return 0;
  data.assign(bytes->begin(), bytes->end());
  return long(data.size());
}

void ScrapClipboard::Add(FourCharCode type, const std::string& text) {
  scrap_->AddFlavor(kTheItem, FlavorName(type), text);
}

void ScrapClipboard::Add(FourCharCode type, const Bytes& data) {
  scrap_->AddFlavor(kTheItem, FlavorName(type), data.data(), data.size());
}

Clipboard::Clipboard() : Clipboard(std::make_unique<ScrapClipboard>()) {}

Clipboard::Clipboard(std::unique_ptr<AbstractClipboard> clipboard)
    : clipboard_(std::move(clipboard)) {
  // Refused here because the forwarding methods use the pointer without checking it.
  ThrowIfNil(clipboard_.get(), "no clipboard");
}
