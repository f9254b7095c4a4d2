// Reads arbitrary bytes as one of the earlier product's documents. Nothing may
// crash, leak or read outside the bytes: a damaged file is a Failure. A file
// that was read writes bytes that settle: read and written again, they stay
// the same but for the cells' modification stamps, which come from the clock.
#include <cstdint>
#include <cstdlib>

#include <QGuiApplication>

#include "FuzzSetUp.h"
#include "document/QnsFile.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "support/FakeDocumentServices.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Fonts are looked up when the notes' styles are prepared.
void SetUp() {
  static const bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qns_reader_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    SetUpOnce();
    return true;
  }();
  (void)done;
}

struct Model {
  Model() : model(SFile::At("/tmp/Fuzzed.qns"), &services) {}
  FakeDocumentServices services;
  Hypertext model;
};

std::uint32_t Get32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

Bytes WithoutStamps(Bytes bytes) {
  const std::uint32_t cells = Get32(bytes, QnsFile::kCells.offset);
  const std::uint32_t length = Get32(bytes, QnsFile::kCells.length);
  for (std::uint32_t at = cells; at + 148 <= cells + length; at += 148) {
    for (std::size_t i = 72; i < 76; ++i) bytes[at + i] = 0;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUp();
  const Bytes bytes(data, data + size);
  Bytes written;
  try {
    Model first;
    QnsFile::Read(&first.model, bytes);
    written = QnsFile::Write(&first.model);
  } catch (const Failure&) {
    return 0;
  }
  Model second;
  QnsFile::Read(&second.model, written);
  Check(WithoutStamps(QnsFile::Write(&second.model)) == WithoutStamps(written));
  return 0;
}
