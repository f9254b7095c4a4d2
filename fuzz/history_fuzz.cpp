// Reads arbitrary text as a stored reading history of a small document. Nothing
// may crash; every visit read is of a note of the document; what was read writes
// a text that reads back completely, to the same visits.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSetUp.h"
#include "model/notes/History.h"
#include "support/NoteWorld.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

// Notes 1 "ann", 2 "", 3 "bob", and 1 "bob" again.
struct SmallDocument {
  SmallDocument() {
    const std::pair<std::uint64_t, const char*> identities[] = {
        {1, "ann"}, {2, ""}, {3, "bob"}, {1, "bob"}};
    for (const auto& [number, creator] : identities) world.Make(creator).SetID(number, creator);
  }

  NoteWorld world;
  Hypertext* model = &world.model;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  SetUpOnce();
  SmallDocument small;
  History& history = small.model->GetHistory();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  history.FromStream(in, small.model);
  for (const HistoryItem& item : history.GetHistoryList()) {
    Check(small.model->HasNode(item.GetNote()));
  }

  std::ostringstream out;
  history.ToStream(out);
  History again;
  std::istringstream back(out.str());
  Check(again.FromStream(back, small.model));
  Check(again.GetHistoryList().size() == history.GetHistoryList().size());
  for (std::size_t i = 0; i < history.GetHistoryList().size(); ++i) {
    Check(again.GetHistoryList()[i].GetNote() == history.GetHistoryList()[i].GetNote());
    Check(again.GetHistoryList()[i].GetTime() == history.GetHistoryList()[i].GetTime());
  }
  return 0;
}
