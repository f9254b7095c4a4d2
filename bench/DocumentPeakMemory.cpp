// Peak memory of loading the 20,000-note benchmark document, against the file's
// size, in a process of its own so that nothing else raises the peak.
#include <sys/resource.h>

#include <cstdio>

#include "DocumentBench.h"
#include "document/TovraReader.h"
#include "foundation/files/SFile.h"

namespace {
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
}  // namespace

int main() {
  const std::filesystem::path& path = BenchDocumentFile();
  const double fileKB = double(file_size(path)) / 1024;
  const long before = PeakKilobytes();
  bool read = false;
  std::size_t notes = 0;
  {
    BenchModel bench;
    TovraReader reader(bench.model.Root(), nullptr, true);
    read = reader.Parse(SFile::At(path));
    notes = bench.model.CellCount();
  }
  const long after = PeakKilobytes();
  std::filesystem::remove_all(path.parent_path());
  std::printf("read %s, %zu notes\n", read ? "yes" : "NO", notes);
  std::printf("file %.0f KB; peak before %ld KB, after %ld KB; growth %.2fx the file\n", fileKB,
              before, after, double(after - before) / fileKB);
  return read ? 0 : 1;
}
