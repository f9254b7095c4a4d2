// Reads arbitrary bytes as the earlier product's records (cells, tree pairs,
// picture descriptors), as style handles, as text-engine soups and as text blocks.
// Nothing may crash or read outside its bytes; bad bytes are refused with a
// Failure 'crpt' (or 'rang' where a count is too large) and change nothing; what is
// read writes back to bytes that read back to the same value.
//
// The first byte picks the reader; the second, where two blocks are needed, splits
// the rest.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/content/Content.h"
#include "model/content/MacStyleHandle.h"
#include "model/content/PicList.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QnsPair.h"
#include "platform/PlatformFactoryQt.h"

namespace {

// Aborting, unlike throwing, can't be swallowed by the catch clauses below, so a broken rule
// always ends the run.
void Check(bool condition) {
  if (!condition) std::abort();
}

// Runs the reader; a refusal must be one of the expected failures.
bool Refused(const std::function<void()>& read) {
  try {
    read();
    return false;
  } catch (const Failure& failure) {
    // Only these two codes count as a refusal; another code aborts here, and an exception of
    // another type passes through to the caller.
    Check(failure.GetCode() == kCorruptData || failure.GetCode() == MakeFourCharCode("rang"));
    return true;
  }
}

void FuzzCell(const Bytes& bytes) {
  QnsCellStruct cell;
  if (Refused([&] { cell = QnsCellStruct::Read(bytes.data(), bytes.size()); })) return;
  const Bytes written = cell.Write();
  Check(written.size() == QnsCellStruct::kSize);
  // Compares values, not the written bytes with the input, which may be longer than one record.
  Check(QnsCellStruct::Read(written.data(), written.size()) == cell);
  const int justification = cell.Justification();
  Check(justification >= -1 && justification <= 1);
  // The input also serves as the block each part is taken from. Either outcome is fine, so the
  // result is dropped, but a refusal must still carry an expected code.
  Refused([&] { cell.TextFrom(bytes); });
  Refused([&] { cell.StyleFrom(bytes); });
  Refused([&] { cell.PicturesFrom(bytes); });
  Refused([&] { cell.DescriptorsFrom(bytes); });
}

void FuzzPair(const Bytes& bytes) {
  QnsPair pair;
  if (Refused([&] { pair = QnsPair::Read(bytes.data(), bytes.size()); })) return;
  const Bytes written = pair.Write();
  Check(written.size() == QnsPair::kSize);
  Check(QnsPair::Read(written.data(), written.size()) == pair);
}

void FuzzPictureRecords(const Bytes& data, const Bytes& descriptors) {
  PicList list;
  // Gives the list something to lose, so that a refused Set can be seen to leave it untouched.
  list.AddPicture(3, SRect(), Picture(Bytes{1, 2, 3}), true);
  if (Refused([&] { list.Set(&data, &descriptors); })) {
    Check(list.Count() == 1 && list.IsCompressed(0));
    return;
  }
  // A successful Set replaces the picture added above: 36 bytes of descriptors must give exactly 2
  // pictures, and none must give 0.
  Check(list.Count() == descriptors.size() / 18);
  for (int i = 0; i < list.Count(); ++i) Check(list.GetPicture(i).has_value());
  // Must come before SortDescriptors, which may change the order the bytes are compared in.
  if (list.Count() > 0) Check(*list.GetQuennscapeDescriptors() == descriptors);
  list.SortDescriptors();
  list.GetDescriptors();
}

void FuzzStyleHandle(const Bytes& bytes) {
  Bytes handle = bytes;
  std::vector<StyleElement> runs;
  if (Refused([&] { runs = MacStyleHandle(&handle).AsStyleVector(); })) {
    // The && matters: the handle is compared only after ScaleBy has been refused, which shows that
    // it wrote nothing first.
    Check(Refused([&] { MacStyleHandle(&handle).ScaleBy(2.0); }) && handle == bytes);
    return;
  }
  const Bytes made = MacStyleHandle::CreateMacStyleHandle(runs);
  Check(MacStyleHandle(&made).AsStyleVector() == runs);
  // Once the runs have been read, changing them must succeed: these calls stand outside Refused,
  // so a Failure would end the run.
  MacStyleHandle(&handle).ScaleBy(1.5);
  MacStyleHandle(&handle).TranslateColor(PColor::Black(), PColor(0xFFFF, 0, 0));
  Content content;
  content.SetStyle(&bytes, 0.5, PColor(0xFFFF, 0, 0));
  Check(content.GetStyleDataSize() == content.MakeStyleHandle(PColor::White(), 3.0).size());
  // Goes one past both ends: with 2 styles it asks for -1, 0, 1 and 2.
  for (int i = -1; i <= content.GetStyleCount(); ++i) content.GetStyleFont(i);
}

void FuzzSoup(const Bytes& text, const Bytes& soup) {
  Content content;
  content.SetText(&text);
  content.SetStyle({StyleElement()});
  // Taken from the content rather than from the input bytes, so the checks below hold even if
  // SetText converts them.
  const std::string before = content.GetText();
  try {
    content.SetSoup(&soup, 1.0);
  } catch (const std::out_of_range&) {
    Check(content.GetText() == before && content.CountPictures() == 0);
    return;
  } catch (const Failure& failure) {
    // Accepts one code more than Refused does, which is why the soup has handlers of its own.
    Check(failure.GetCode() == kCorruptData || failure.GetCode() == kAssertionFailed ||
          failure.GetCode() == MakeFourCharCode("rang"));
    Check(content.GetText() == before && content.CountPictures() == 0);
    return;
  }
  for (int i = 0; i < content.CountPictures(); ++i) {
    Check(content.GetPicture(i).has_value());
    content.IsMovie(i);
  }
  content.GetQuennscapePictures();
  Refused([&] { content.GetQuennscapeDescriptors(); });
}

void FuzzText(const Bytes& bytes) {
  Content content;
  content.SetText(&bytes);
  content.WordCount();
  content.AppendText(content.GetText());
  // Places the picture at half the input's byte count, so 10 bytes give position 5.
  content.AddPicture(std::int32_t(bytes.size() / 2), SRect(), Picture(bytes), false);
  try {
    content.DeletePicturePlaceholder(0);
  } catch (const std::out_of_range&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static's initializer runs the installation once per process, before the first reader.
  static const bool installed = (PlatformFactoryQt::InstallPlatform(), true);
  (void)installed;
  // Guarantees that data[1] exists and that rest holds at least one byte, so rest.size() - 1 can't
  // wrap around.
  if (size < 2) return 0;
  const Bytes rest(data + 1, data + size);
  // With 10 input bytes, rest has 9: a second byte of 3 gives blocks of 3 and 5 bytes, while 200
  // is cut to 8 and leaves the second block empty.
  const std::size_t split = std::min<std::size_t>(data[1], rest.size() - 1);
  const Bytes first(rest.begin() + 1, rest.begin() + 1 + split);
  const Bytes second(rest.begin() + 1 + split, rest.end());
  switch (data[0] % 6) {
    case 0:
      // Readers of a single block get rest whole, so the split byte is the first byte of their
      // data.
      FuzzCell(rest);
      break;
    case 1:
      FuzzPair(rest);
      break;
    case 2:
      FuzzPictureRecords(first, second);
      break;
    case 3:
      FuzzStyleHandle(rest);
      break;
    case 4:
      FuzzSoup(first, second);
      break;
    default:
      FuzzText(rest);
  }
  return 0;
}
