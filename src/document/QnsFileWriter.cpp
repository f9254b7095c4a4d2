// QnsFile: writing a model as one of the earlier product's documents.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "document/QnsFile.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SafeSave.h"
#include "foundation/text/UnicodeString.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBundle.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/records/ByteOrder.h"
#include "model/records/LegacyString.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QnsHeader.h"
#include "model/records/QnsLinkStruct.h"
#include "model/records/QnsPair.h"

namespace {

constexpr std::size_t kCreatorField = 8;
constexpr std::size_t kMinimumFileSize = 200;
constexpr std::size_t kMaxCount = std::numeric_limits<std::uint16_t>::max();

// A window rectangle never set gets the earlier product's default; one
// smaller than 100 each way grows to 100.
void PrepareToSave(Node& note) {
  SRect window = note.GetWindowPosition();
  // SRect takes left, top, right, bottom, so this default is 506 wide and 340 high.
  if (window.Top() == -1 && window.Left() == -1) window = SRect(2, 20, 508, 360);
  // Top and left stay fixed and only the far edge moves: a window from top 50 to bottom 90 becomes
  // 50 to 150.
  if (window.Bottom() - window.Top() < 100) window = SRect(window.Left(), window.Top(), window.Right(), window.Top() + 100);
  if (window.Right() - window.Left() < 100) window = SRect(window.Left(), window.Top(), window.Left() + 100, window.Bottom());
  // The note itself is changed, so saving can alter the model; a window that already fits is not
  // set again.
  if (window != note.GetWindowPosition()) note.SetWindowPosition(window);
}

// Builds the whole file in memory. Run reserves room for the header at the front of out_, so from
// then on the size of out_ is the file offset of the next byte. Each section is appended in turn
// and its place recorded through EndSection. An object serves for one Run, which moves out_ away.
class Writing {
 public:
  explicit Writing(Hypertext* model) : model_(ThrowIfNil(model, "no model to write")) {
    // Root first, then in Next order. Cells, structure pairs and keyword holders all follow this
    // one list, so the nth cell and the nth pair belong to the same note.
    for (Node* note = model_->Root(); note != nullptr; note = note->Next()) notes_.Add(note);
  }

  Bytes Run() {
    header_ = model_->GetQuennscapeHeader();
    // Checked before WriteTextAndCells, so a document refused here has had none of its note
    // windows changed by PrepareToSave.
    if (notes_.size() > kMaxCount || model_->Links()->All().size() > kMaxCount)
      throw Failure::Code(kAssertionFailed, "A Quennscape document holds at most 65535 notes and links");
    header_.SetCellCount(notes_.size());
    out_.resize(header_.U32(QnsFile::kText.offset));
    WriteTextAndCells();
    WriteStructure();
    WriteKeywords();
    WriteLinks();
    WriteWindows();
    // Offsets were narrowed to 32 bits while writing; a file past 2147483647 bytes throws here,
    // before any of them can be returned.
    if (out_.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
      throw Failure::Code(kAssertionFailed, "The document is too large for a Quennscape document");
    if (out_.size() < kMinimumFileSize) out_.resize(kMinimumFileSize);
    // The header goes in last, over the reserved space, because each section has changed it on the
    // way.
    const Bytes header = header_.Write();
    std::copy(header.begin(), header.end(), out_.begin());
    return std::move(out_);
  }

 private:
  // The section from `start` to the end of what is written so far.
  void EndSection(const QnsFile::Section& section, std::size_t start) {
    // section.offset and section.length are the places of two header fields, not the values; the
    // start stored there counts from the beginning of the file.
    header_.SetU32(section.offset, std::uint32_t(start));
    header_.SetU32(section.length, std::uint32_t(out_.size() - start));
  }

  // Appends a block of the text section, followed by one zero after an odd
  // length and two after an even one; its offset within the section.
  std::int32_t Block(const Bytes& block, std::size_t sectionStart) {
    const std::size_t offset = out_.size() - sectionStart;
    out_.insert(out_.end(), block.begin(), block.end());
    // With its padding a 5-byte block takes 6 bytes and a 6-byte block 8, so every block starts at
    // an even offset in the section. An empty block still takes two zeros.
    out_.insert(out_.end(), block.size() % 2 == 0 ? 2 : 1, 0);
    return std::int32_t(offset);
  }

  void WriteTextAndCells() {
    const std::size_t start = out_.size();
    // The cells are held back until the text section is finished, as each one needs the offsets
    // its blocks were given.
    std::vector<QnsCellStruct> cells;
    for (Node* note : notes_) {
      PrepareToSave(*note);
      QnsCellStruct cell(note);
      const Content& content = note->GetContent();
      if (cell.textLength > 0) {
        const std::string text = UnicodeString(content.GetText(), true).MacRoman();
        cell.textOffset = Block(Bytes(text.begin(), text.end()), start);
      }
      if (content.HasStyle()) {
        const Bytes style = content.MakeStyleHandle(PColor::Black(), 1.0);
        cell.styleLength = std::int32_t(style.size());
        cell.styleOffset = Block(style, start);
      }
      if (content.CountPictures() > 0) {
        // An absent value becomes an empty block, with length 0 but an offset of its own.
        const Bytes pictures = content.GetQuennscapePictures().value_or(Bytes());
        const Bytes descriptors = content.GetQuennscapeDescriptors().value_or(Bytes());
        cell.pictureLength = std::int32_t(pictures.size());
        cell.pictureOffset = Block(pictures, start);
        cell.descriptorLength = std::int32_t(descriptors.size());
        cell.descriptorOffset = Block(descriptors, start);
      } else {
        // Picture bytes without descriptors show nothing and are not written.
        cell.pictureLength = 0;
        cell.descriptorLength = 0;
      }
      cells.push_back(cell);
    }
    // Rounds the section up to a multiple of 4, so 10 bytes become 12 and 8 stay 8. This comes
    // before EndSection, so the padding counts in the recorded length.
    out_.resize(start + (out_.size() - start + 3) / 4 * 4);
    EndSection(QnsFile::kText, start);
    const std::size_t cellsStart = out_.size();
    for (const QnsCellStruct& cell : cells) Append(cell.Write());
    EndSection(QnsFile::kCells, cellsStart);
  }

  void WriteStructure() {
    const std::size_t start = out_.size();
    for (Node* note : notes_) Append(QnsPair::For(note).Write());
    EndSection(QnsFile::kStructure, start);
  }

  void WriteKeywords() {
    const std::size_t start = out_.size();
    AttributeBundle keywords;
    model_->GetQuennscapeAttributes(keywords);
    std::size_t records = 0;
    std::size_t longest = 0;
    for (const Attribute* keyword : keywords) {
      NodeVector holders;
      for (Node* note : notes_) {
        if (note != model_->Root() && note->GetLong(keyword) != 0) holders.Add(note);
      }
      // A keyword that no note but the root holds leaves no record and is not counted.
      if (holders.empty()) continue;
      const std::size_t recordStart = out_.size();
      LittleEndianWriter out(out_);
      WriteLegacyString(out, keyword->Name(), QnsFile::kKeywordNameField);
      out.U32(std::uint32_t(holders.size()));
      for (Node* note : holders) {
        out.U32(std::uint32_t(note->GetQuennscapeID()));
        WriteLegacyString(out, note->Creator(), kCreatorField);
      }
      ++records;
      longest = std::max(longest, out_.size() - recordStart);
    }
    header_.SetU16(QnsFile::kKeywordCount, std::uint16_t(std::min(records, kMaxCount)));
    header_.SetU32(QnsFile::kLongestKeyword, std::uint32_t(longest));
    EndSection(QnsFile::kKeywords, start);
  }

  // A name or guard: at most 64 characters, a length byte first, padded to
  // an even number of bytes.
  void LinkText(const std::string& text) {
    std::string stored = UnicodeString(text, true).MacRoman();
    stored.resize(std::min(stored.size(), QnsFile::kLinkTextLimit));
    out_.push_back(std::uint8_t(stored.size()));
    out_.insert(out_.end(), stored.begin(), stored.end());
    // The length byte counts too: 4 characters make 5 bytes and get a zero, 5 make 6 and get none.
    if (stored.size() % 2 == 0) out_.push_back(0);
  }

  void WriteLinks() {
    const std::size_t start = out_.size();
    const LinkBundle links = model_->Links()->All();
    header_.SetLinkCount(links.size());
    // Name and guard vary in length, so a link can be found only by reading through the ones
    // before it.
    for (const Link* link : links) {
      LinkText(link->Name());
      QnsLinkStruct record;
      link->GetQuennscapeLinkData(record);
      out_.insert(out_.end(), record.bytes.begin(), record.bytes.end());
      LinkText(link->Guard());
    }
    EndSection(QnsFile::kLinks, start);
  }

  void WriteWindows() {
    const std::size_t start = out_.size();
    Append(model_->GetWindowData());
    EndSection(QnsFile::kWindows, start);
  }

  void Append(const Bytes& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

  Hypertext* model_;
  NodeVector notes_;
  QnsHeader header_;
  Bytes out_;
};

}  // namespace

Bytes QnsFile::Write(Hypertext* model) {
  return Writing(model).Run();
}

void QnsFile::SafeSave(Hypertext* model) {
  // The bytes are complete before saving begins, so an exception from Write leaves the file on
  // disk as it was.
  const Bytes bytes = Write(model);
  // Name lookup before :: passes over functions, so this is the SafeSave of the files library, not
  // this method. Mode 0644 lets the owner write and others only read.
  SafeSave::Write(model->GetSpecifier(),
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0644);
}
