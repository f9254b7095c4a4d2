// Receiving a file manager's drop of many files: a drop pane makes the drag of
// each item (one per listed file) and reads its file. The whole drop should
// cost time in proportion to the number of files, not to its square: the
// pane's reference reads the URL list once (DragReference::FromEvent); the
// second case reads it again for every item, as a reference without the list does.
#include <benchmark/benchmark.h>

#include <QMimeData>
#include <memory>
#include <string>

#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"

namespace {

void DropFiles(benchmark::State& state, bool listReadOnce) {
  std::string list;
  for (int file = 0; file < state.range(0); ++file) {
    list += "file:///home/ann/Pictures/holiday%20" + std::to_string(file) + ".jpg\r\n";
  }
  QMimeData data;
  data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(list));
  data.setText(QStringLiteral("the file manager's paths"));
  DragReference reference;
  reference.data = &data;
  for (auto _ : state) {
    if (listReadOnce) {
      reference.urls = std::make_shared<const std::vector<std::string>>(DragFlavors::URLs(data));
    }
    const std::uint32_t items = DragFlavors::CountItems(data);
    for (std::uint32_t item = 1; item <= items; ++item) {
      const std::unique_ptr<Drag> drag(Drag::Create(reference, item));
      std::string path;
      benchmark::DoNotOptimize(static_cast<FileDrag&>(*drag).GetFileInfo(path));
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DropFiles(benchmark::State& state) {
  DropFiles(state, true);
}
BENCHMARK(BM_DropFiles)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_DropFilesReadingTheListPerItem(benchmark::State& state) {
  DropFiles(state, false);
}
BENCHMARK(BM_DropFilesReadingTheListPerItem)->Arg(16)->Arg(256)->Arg(1024)
    ->Unit(benchmark::kMillisecond);

}  // namespace
