// Peak memory of loading the 20,000-note benchmark document, against the file's
// size. The document is written first, then loaded by a fresh run of this
// program: the peak of the process that wrote it would hide the load's own.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "DocumentBench.h"
#include "document/TovraReader.h"
#include "foundation/files/SFile.h"

namespace {
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The resident size now.
long CurrentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes allocated and not yet freed.
double AllocatedKilobytes() {
  return double(mallinfo2().uordblks) / 1024;
}

// Loads the file into an empty model and reports the growth of the peak.
int Load(const std::filesystem::path& path) {
  SetUpDocumentBench();
  const double fileKB = double(file_size(path)) / 1024;
  auto bench = std::make_unique<BenchModel>();
  // Memory freed while the program started would otherwise be reused by the
  // load unseen: hand it back first, so that the peak grows by all the load takes.
  malloc_trim(0);
  const long before = CurrentKilobytes();
  const double allocatedBefore = AllocatedKilobytes();
  bool read = false;
  {
    TovraReader reader(bench->model.Root(), nullptr, true);
    read = reader.Parse(SFile::At(path));
  }
  const long after = PeakKilobytes();
  const double allocated = AllocatedKilobytes();
  std::printf("read %s, %zu notes\n", read ? "yes" : "NO", bench->model.CellCount());
  std::printf("file %.0f KB; resident before %ld KB, peak after %ld KB; growth %.2fx the file\n", fileKB,
              before, after, double(after - before) / fileKB);
  // What the loaded model alone keeps: the floor under the peak.
  std::printf("allocated after the load %.0f KB more: %.2fx the file\n",
              allocated - allocatedBefore, (allocated - allocatedBefore) / fileKB);
  return read ? 0 : 1;
}

// Writes the document, then runs this program again to load it.
int WriteAndLoad(const char* self) {
  const std::filesystem::path& path = BenchDocumentFile();
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", self, path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 1;
  if (child < 0 || waitpid(child, &status, 0) != child) status = 1;
  std::filesystem::remove_all(path.parent_path());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
}  // namespace

int main(int argc, char** argv) {
  return argc > 1 ? Load(argv[1]) : WriteAndLoad(argv[0]);
}
