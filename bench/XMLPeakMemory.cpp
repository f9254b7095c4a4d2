// Peak memory of reading the ~20 MB benchmark document with XMLReader, in a
// process of its own so that nothing else raises the peak:
//   xml_peak_memory [bytes]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "BenchDocument.h"
#include "foundation/xml/XMLReader.h"

namespace {
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv) {
  size_t bytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20 * 1024 * 1024;
  std::filesystem::path document = WriteBenchDocument(bytes);
  double fileKB = double(file_size(document)) / 1024;
  long before = PeakKilobytes();
  bool parsed;
  size_t elements;
  {
    std::ifstream in(document, std::ios::binary);
    XMLReader reader;
    parsed = reader.Parse(in);
    elements = reader.ElementCount();
  }
  long after = PeakKilobytes();
  std::filesystem::remove_all(document.parent_path());
  std::printf("parsed %s, %zu elements\n", parsed ? "yes" : "NO", elements);
  std::printf("file %.0f KB; peak before %ld KB, after %ld KB; growth %.2fx the file, peak %.2fx\n",
              fileKB, before, after, double(after - before) / fileKB, double(after) / fileKB);
  return parsed ? 0 : 1;
}
