// Throws arbitrary bytes at the RTF reader and checks what must hold for any
// input: no crash, UTF-8 text, runs and paragraphs in order inside it, fonts
// named from the text's table, sizes, shifts, indents and spaces a page can
// show, and that what the writer makes of it reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/text/RTFReader.h"
#include "foundation/text/RTFWriter.h"
#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <typename Spans>
void CheckOrder(const Spans& spans, long size) {
  long last = 0;
  for (const auto& span : spans) {
    Check(span.start >= last && span.start <= size);
    last = span.start;
  }
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Most inputs should be RTF, so that the parser is what gets exercised.
  const std::string rtf = RTFReader::IsRTF(bytes) ? std::string(bytes) : "{\\rtf1 " + std::string(bytes);
  const RTFText read = RTFReader::Read(rtf);
  Check(UTF8::IsValid(read.text));
  const long units = UnicodeString(read.text, true).size();
  CheckOrder(read.runs, units);
  for (const RTFText::Run& run : read.runs) {
    Check(run.font < long(read.fonts.size()));
    Check(Within(run.size, 1, RTFReader::kLargestSize) &&
          Within(run.shift, -RTFReader::kLargestSize, RTFReader::kLargestSize));
  }
  CheckOrder(read.paragraphs, units);
  constexpr double kPage = RTFReader::kLongestPage;
  for (const RTFText::Paragraph& paragraph : read.paragraphs) {
    Check(Within(paragraph.leftIndent, -kPage, kPage) && Within(paragraph.rightIndent, -kPage, kPage) &&
          Within(paragraph.firstIndent, -kPage, kPage));
    Check(Within(paragraph.spaceBefore, 0, kPage) && Within(paragraph.spaceAfter, 0, kPage));
  }
  std::string lines = read.text;
  for (char& c : lines) {
    if (c == '\n') c = '\r';
  }
  Check(RTFReader::Read(RTFWriter::Write(read)).text == lines);
  return 0;
}
