// QnsFile: recognising and reading the earlier product's documents.
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "document/ProgressPlacard.h"
#include "document/QnsFile.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/ByteOrder.h"
#include "model/records/LegacyString.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QnsHeader.h"
#include "model/records/QnsLink.h"
#include "model/records/QnsPair.h"
#include "model/records/QuennscapeColor.h"

namespace {

constexpr const char* kDocument = "The Quennscape document";
constexpr FourCharCode kOutOfRange = MakeFourCharCode("rang");
constexpr std::size_t kCreatorField = 8;
constexpr std::size_t kLinkStructSize = 60;
// The note's number takes 4 bytes and its creator the other 8 (kCreatorField).
constexpr std::size_t kKeywordNoteSize = 12;
constexpr const char* kKeywordCategory = "Quennscape";
constexpr std::string_view kPlayPrefix = "PL ";
constexpr FourCharCode kSoundResource = MakeFourCharCode("snd ");
constexpr FourCharCode kScriptResource = MakeFourCharCode("osas");

// Runs parallel to QnsFile::kColorOrder: Prepare finds a keyword's place there and takes the
// colour at the same place here, so a change to one list needs the same change to the other.
constexpr RGBColor kColors[] = {QuennscapeColor::red,     QuennscapeColor::blue,
                                QuennscapeColor::green,   QuennscapeColor::cyan,
                                QuennscapeColor::magenta, QuennscapeColor::yellow,
                                QuennscapeColor::black};

// Copies QnsHeader::kSize bytes without a check of its own; Run refuses a shorter file before
// calling it.
QnsHeader HeaderOf(const std::uint8_t* bytes) {
  QnsHeader header;
  for (std::size_t i = 0; i < QnsHeader::kSize; ++i) header.SetU8(i, bytes[i]);
  return header;
}

// Header offsets and lengths are 32-bit signed values. Stored as FF FF FF FF, a length reads as -1
// and is refused as negative; widened to 64 bits, an offset and a length can be added without
// overflow.
std::int64_t Signed(const QnsHeader& header, std::size_t offset) {
  return std::int32_t(header.U32(offset));
}

// One reading of a file into a model. The notes made from cells stay the
// reading's until the structure places them; those it never places go with it.
class Reading {
 public:
  Reading(Hypertext* model, const Bytes& file, const ResourceFork& fork)
      : model_(ThrowIfNil(model, "no model to read into")), file_(file), fork_(fork) {}

  // The order of the steps matters. The header is checked before a section is cut by it, and the
  // text section is taken before the cells, whose texts, styles and pictures are pieces of it.
  // Links, structure and keywords name notes by number and creator, so the cells come first.
  // Sounds and the final pass walk the outline from the root, which exists only once the structure
  // is read.
  void Run() {
    if (file_.size() < QnsHeader::kSize) ThrowCorrupt(kDocument, "is shorter than its header");
    if (file_.size() > QnsFile::kPlacardBytes) {
      placard_ = ProgressPlacard::Make();
      placard_->SetTitle("Reading...");
      placard_->SetRange(0, kSteps);
    }
    header_ = HeaderOf(file_.data());
    QnsFile::CheckHeader(header_, std::int64_t(file_.size()));
    model_->SetQuennscapeHeader(header_);
    text_ = SectionOf(QnsFile::kText);
    Bump();
    ReadCells();
    Bump();
    ReadLinks();
    Bump();
    ReadStructure();
    Bump();
    ReadKeywords();
    Bump();
    const Bytes windows = SectionOf(QnsFile::kWindows);
    model_->SetWindowData(&windows);
    Bump();
    ReadSounds();
    ReadScripts();
    Bump();
    Prepare();
  }

 private:
  // One step for each Bump in Run: text, cells, links, structure, keywords, windows, and sounds
  // with scripts. A step added there needs this count raised, or the bar is full too early.
  static constexpr std::int32_t kSteps = 7;

  void Bump() const {
    if (placard_ != nullptr) placard_->Bump(1);
  }

  // Relies on CheckHeader having run: it makes sure that the offset is not negative, which is not
  // tested again here. The end may touch the end of the file: in a file of 1000 bytes, offset 900
  // with length 100 passes and length 101 fails. The result is a copy, so it does not depend on
  // the file's bytes afterwards.
  Bytes SectionOf(const QnsFile::Section& section) const {
    const std::int64_t offset = Signed(header_, section.offset);
    const std::int64_t length = Signed(header_, section.length);
    const std::string what = std::string("The ") + section.name + " section";
    if (length < 0) ThrowCorrupt(what, "has a negative length");
    if (offset + length > std::int64_t(file_.size())) ThrowCorrupt(what, "runs past the end of the file");
    return Bytes(file_.begin() + offset, file_.begin() + offset + length);
  }

  Node* Find(std::uint32_t id, const std::string& creator) const {
    return model_->FindNode(id, creator);
  }

  void ReadCells() {
    const Bytes cells = SectionOf(QnsFile::kCells);
    const std::size_t count = header_.U16(QnsFile::kCellCount);
    // Checked once for the whole table, so that the loop below can step through the cells without
    // testing each one. Bytes left over after the last cell are ignored.
    if (count * QnsCellStruct::kSize > cells.size())
      ThrowCorrupt("The cells section", "holds fewer than " + std::to_string(count) + " cells");
    for (std::size_t i = 0; i < count; ++i) {
      const QnsCellStruct cell =
          QnsCellStruct::Read(cells.data() + i * QnsCellStruct::kSize, QnsCellStruct::kSize);
      if (Find(cell.id, cell.creator) != nullptr)
        ThrowCorrupt("The cells section", "holds the note " + std::to_string(cell.id) + " twice");
      std::unique_ptr<Node> note = model_->MakeNode(cell);
      ThrowIfNot(note != nullptr, "the model made no note of a cell");
      UnpackText(*note, cell);
      Node* made = note.get();
      // The map owns the note from here until Take hands it on; the plain pointer is its key,
      // since that is what Find gives Place to look it up by.
      unplaced_[made] = std::move(note);
    }
  }

  // A piece that cannot be cut from the text section is left out and the note is kept without it.
  // A style is looked at only when the cell has text, and pictures are set only together with
  // their descriptors.
  void UnpackText(Node& note, const QnsCellStruct& cell) const {
    note.SetWindowPosition(cell.window);
    Content& content = note.GetContent();
    if (cell.textLength > 0) {
      if (const std::optional<std::string> text = cell.TextFrom(text_)) content.SetText(*text);
      if (cell.styleLength > 0) {
        if (const std::optional<Bytes> style = cell.StyleFrom(text_))
          content.SetStyle(&*style, 1.0, PColor::Black());
      }
    }
    if (cell.pictureLength > 0 || cell.descriptorLength > 0) {
      const std::optional<Bytes> pictures = cell.PicturesFrom(text_);
      const std::optional<Bytes> descriptors = cell.DescriptorsFrom(text_);
      if (pictures && descriptors) content.SetQuennscapePictureData(&*pictures, &*descriptors);
    }
  }

  // A name or guard: a length byte of at most 64, the characters, and a pad
  // byte after an even length.
  static std::string LinkText(const LittleEndianReader& in, std::size_t& at, const char* what) {
    const std::size_t length = in.U8(at);
    if (length > QnsFile::kLinkTextLimit)
      ThrowCorrupt("The links section", std::string("holds a link ") + what + " longer than 64 characters");
    // The length byte and the pad make the field even: 4 characters take 1 + 4 + 1 = 6 bytes, 5
    // characters take 1 + 5 = 6, and an empty text takes 2. The position moves past the whole
    // field, so the next read starts at the right place.
    const std::size_t field = length % 2 == 0 ? length + 2 : length + 1;
    std::string text = ReadLegacyString(in, at, field, what);
    at += field;
    return text;
  }

  // A link is its name, a fixed part of 60 bytes and its guard. As the two texts vary in length, a
  // link's place is known only by reading the ones before it.
  void ReadLinks() {
    model_->Links()->Clear();
    const Bytes block = SectionOf(QnsFile::kLinks);
    const LittleEndianReader in(block, "The links section");
    std::size_t at = 0;
    for (std::size_t i = 0, count = header_.U16(QnsFile::kLinkCount); i < count; ++i) {
      LinkRecord record;
      record.name = LinkText(in, at, "name");
      in.Need(at, kLinkStructSize);
      Node* source = Find(in.U32(at + 12), ReadLegacyString(in, at + 16, kCreatorField, "source creator"));
      record.sourceStart = in.I16(at + 24);
      record.sourceLength = in.I16(at + 26);
      Node* dest = Find(in.U32(at + 28), ReadLegacyString(in, at + 32, kCreatorField, "destination creator"));
      record.destStart = in.I16(at + 40);
      record.destLength = in.I16(at + 42);
      // The file's order within each pair of coordinates is the reverse of the one used here: the
      // value at 50 goes before that at 48, and the one at 54 before that at 52.
      record.frame = SRect(in.I16(at + 50), in.I16(at + 48), in.I16(at + 54), in.I16(at + 52));
      at += kLinkStructSize;
      record.guard = LinkText(in, at, "guard");
      // A link that lacks a note at either end is dropped, not treated as damage. The test waits
      // until the guard has been read, because the position must stand at the next link before
      // this one is skipped.
      if (source == nullptr || dest == nullptr) continue;
      record.source = source;
      record.dest = dest;
      // Their own kind whatever the model: it follows guards and keeps graphic anchors.
      model_->Links()->Add(std::make_unique<QnsLink>(record));
    }
  }

  void ReadStructure() {
    const Bytes block = SectionOf(QnsFile::kStructure);
    if (block.size() % QnsPair::kSize != 0)
      ThrowCorrupt("The structure section", "ends inside a record");
    for (std::size_t at = 0; at < block.size(); at += QnsPair::kSize) {
      const QnsPair pair = QnsPair::Read(block.data() + at, QnsPair::kSize);
      Place(Find(pair.firstID, pair.firstCreator), Find(pair.secondID, pair.secondCreator));
    }
    // Destroys the notes that no pair placed, before the later steps walk the outline. An empty
    // structure section places none, so it ends in the failure below.
    unplaced_.clear();
    if (model_->Root() == nullptr) ThrowCorrupt(kDocument, "has no notes");
    OrderByPosition();
  }

  // The first pair's parent becomes the root, and a pair naming one note twice places nothing
  // more. A parent need not be in the outline yet: after (1,2), the pair (5,6) builds a branch on
  // the side and (1,5) hangs it under the root. A child that is the root, has a father already or
  // is an ancestor of its new parent is refused: after (5,6), the pair (6,5) would close a ring.
  void Place(Node* parent, Node* child) {
    if (parent == nullptr || child == nullptr)
      ThrowCorrupt("The structure section", "names a note that has no cell");
    if (model_->Root() == nullptr) model_->SetRoot(Take(parent));
    if (parent == child) return;
    if (child == model_->Root() || child->Father() != nullptr || parent->IsDescendedFrom(child))
      ThrowCorrupt("The structure section", "places the note " +
                                                std::to_string(child->GetQuennscapeID()) +
                                                " where it cannot be");
    std::unique_ptr<Node> owned = Take(child);
    parent->AddSon(owned.release());
  }

  // Place has refused the damaged cases before it calls this, so a note missing from the map means
  // an error in the program, and the failure is not reported as a corrupt file.
  std::unique_ptr<Node> Take(Node* note) {
    const auto found = unplaced_.find(note);
    ThrowIfNot(found != unplaced_.end(), "a note was placed twice");
    std::unique_ptr<Node> owned = std::move(found->second);
    unplaced_.erase(found);
    return owned;
  }

  // Siblings stored out of reading order take their places by position.
  void OrderByPosition() const {
    // The notes are gathered first because DoMoveTo changes the outline that Next walks. Each note
    // is then compared with the brother just ahead of it at that moment, and moves within the same
    // father, at its own position, only when that brother does not come before it.
    NodeVector notes;
    for (Node* note = model_->Root(); note != nullptr; note = note->Next()) notes.Add(note);
    for (Node* note : notes) {
      Node* elder = note->ElderBrother();
      double x = 0, y = 0;
      note->GetPosition(x, y);
      if (elder != nullptr && !elder->IsBefore(x, y)) note->DoMoveTo(note->Father(), x, y);
    }
  }

  void ReadKeywords() const {
    const Bytes block = SectionOf(QnsFile::kKeywords);
    const LittleEndianReader in(block, "The keywords section");
    std::size_t at = 0;
    for (std::size_t i = 0, count = header_.U16(QnsFile::kKeywordCount); i < count; ++i) {
      const std::string name = ReadLegacyString(in, at, QnsFile::kKeywordNameField, "keyword name");
      const std::int64_t notes = in.I32(at + QnsFile::kKeywordNameField);
      at += QnsFile::kKeywordNameField + 4;
      // The count is multiplied in 64 bits, so a huge one cannot wrap round to a small size, and
      // the std::min keeps the subtraction from going below zero. With a section of 100 bytes, the
      // first keyword's name and count take 26 + 4 = 30 and leave 70: 5 notes need 60 and pass, 6
      // need 72 and fail.
      if (notes < 0 || std::uint64_t(notes) * kKeywordNoteSize > block.size() - std::min(at, block.size()))
        ThrowCorrupt("The keywords section", "lists more notes for \"" + name + "\" than it holds");
      Props& registry = *model_->Attributes();
      // The program's own model, which reads these files too, has no keyword category of its own.
      Attribute* keyword = registry.CreateBasicAttribute(name, registry.CreateBasicAttribute(kKeywordCategory), false, 0);
      for (std::int64_t n = 0; n < notes; ++n, at += kKeywordNoteSize) {
        Node* note = Find(in.U32(at), ReadLegacyString(in, at + 4, kCreatorField, "creator"));
        // An entry whose note is not found is skipped; the loop still steps over its 12 bytes, so
        // the next keyword is read from the right place.
        if (keyword != nullptr && note != nullptr) note->SetLong(name, 1);
      }
    }
  }

  // A note whose entry script plays a sound ("PL " and the sound's name) takes
  // that sound from the fork, shared with the other notes that play it; without
  // it the script goes.
  void ReadSounds() const {
    for (Node* note = model_->Root(); note != nullptr; note = note->Next()) {
      const std::string script = note->GetString(Node::kEntryScript);
      // The script must be longer than the prefix: "PL Chime" looks for the sound "Chime", while a
      // bare "PL " names no sound and is left as it is.
      if (script.size() <= kPlayPrefix.size() || script.compare(0, kPlayPrefix.size(), kPlayPrefix) != 0) continue;
      if (std::shared_ptr<const Bytes> sound = fork_.FindNamed(kSoundResource, script.substr(kPlayPrefix.size())))
        note->GetSoundPolicy()->SetSound(sound);
      else
        note->Remove(Node::kEntryScript);
    }
  }

  // A compiled script is named by its note: the number in hexadecimal, blanks and
  // the creator. Scripts are kept with their notes, never run.
  void ReadScripts() const {
    for (const auto& [name, bytes] : fork_.Named(kScriptResource)) {
      std::istringstream words(name);
      std::uint32_t id = 0;
      std::string creator;
      // The name "1F ABCD" gives the number 31 and the creator "ABCD". A name that does not start
      // with a hexadecimal number that fits 32 bits, or has no second word, belongs to no note and
      // is passed over.
      if (!(words >> std::hex >> id >> creator)) continue;
      if (Node* note = Find(id, creator))
        note->GetScriptingPolicy()->SetScript(std::make_unique<CAppleScript>(*bytes, CAppleScript::kNoteMode));
    }
  }

  void Prepare() const {
    for (Node* note = model_->Root(); note != nullptr; note = note->Next()) {
      note->GetContent().TranslateFonts(model_->GetPreferences());
      RGBColor color = QuennscapeColor::black;
      // The first keyword found decides: a note with both "green" and "blue" turns blue, as blue
      // comes earlier in the list. A note with none of them stays black.
      for (std::size_t k = 0; k < std::size(QnsFile::kColorOrder); ++k) {
        if (note->HasKeyword(QnsFile::kColorOrder[k])) {
          color = kColors[k];
          break;
        }
      }
      note->SetColor(PColor(color));
    }
    model_->UpdateFontmap();
  }

  Hypertext* model_;
  // The file and the fork are only referred to, so they must outlive the reading; Read's own
  // arguments do.
  const Bytes& file_;
  const ResourceFork& fork_;
  std::unique_ptr<ProgressPlacard> placard_;
  QnsHeader header_;
  Bytes text_;
  std::map<Node*, std::unique_ptr<Node>> unplaced_;
};

// At most `limit` bytes from the start of the file.
Bytes ReadWhole(const std::filesystem::path& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  // A stream is not bound to set errno when opening fails, so ENOENT stands in when it is 0.
  if (!in) throw Failure::OSError(errno != 0 ? errno : ENOENT, path.string() + " could not be opened");
  Bytes bytes;
  std::vector<char> buffer(std::size_t{1} << 16);
  while (bytes.size() < limit) {
    // The last request is cut to what the limit leaves, so a limit of 2 reads just 2 bytes. The
    // final read usually falls short and sets the stream's fail state, yet it has still delivered
    // bytes; they are added before the state is tested.
    in.read(buffer.data(), std::streamsize(std::min(buffer.size(), limit - bytes.size())));
    bytes.insert(bytes.end(), buffer.data(), buffer.data() + in.gcount());
    if (!in) break;
  }
  // Reaching the end of the file also stops the loop but does not set bad, so only a real read
  // error fails here.
  if (in.bad()) throw Failure::OSError(EIO, path.string() + " could not be read");
  return bytes;
}

}  // namespace

bool QnsFile::CouldBeQuennscape(const SFile& file) {
  const std::string name = file.Name();
  // The name is tried first, and a match answers without opening the file.
  if (name.find(".qns") != std::string::npos || name.find(".QNS") != std::string::npos) return true;
  return IsQuennscapeFile(file.GetSpecifier());
}

bool QnsFile::IsQuennscapeFile(const std::filesystem::path& file) {
  try {
    const Bytes start = ReadWhole(file, sizeof(std::uint16_t));
    if (start.size() < sizeof(std::uint16_t)) return false;
    // The low byte comes first: 50 00 in hexadecimal is 80, the last version accepted, and 51 00
    // is 81 and refused.
    const std::uint16_t version = std::uint16_t(start[0] | start[1] << 8);
    return version >= kFirstVersion && version <= kLastVersion;
  } catch (const std::exception&) {
    // A file that is missing or cannot be read counts as not being one.
    return false;
  }
}

void QnsFile::CheckHeader(const QnsHeader& header, std::int64_t length) {
  const std::uint16_t version = header.U16(0);
  if (version < kFirstVersion || version > kLastVersion)
    ThrowCorrupt(kDocument, "has the format version " + std::to_string(version) +
                                ", which is not one of 70 to 80");
  const std::int64_t text = Signed(header, kText.offset);
  if (text < std::int64_t(QnsHeader::kSize)) ThrowCorrupt("The text section", "starts inside the header");
  std::int64_t previous = text;
  // The text section is in the list too, to have its start checked against the file's length. As
  // it starts at 108 or later and no section starts before the one ahead of it, no offset that
  // passes is negative. A section may start exactly at the end of the file, where only an empty
  // one fits. Lengths are left to SectionOf.
  for (const Section& section : {kText, kCells, kStructure, kKeywords, kLinks, kWindows}) {
    const std::int64_t offset = Signed(header, section.offset);
    const std::string what = std::string("The ") + section.name + " section";
    if (offset > length) ThrowCorrupt(what, "starts past the end of the file");
    if (offset < previous) ThrowCorrupt(what, "starts before the section ahead of it");
    previous = offset;
  }
}

void QnsFile::DoRead(Hypertext* model) {
  ThrowIfNil(model, "no model to read into");
  const std::filesystem::path path = model->GetSpecifier();
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  // When the size cannot be learnt the test is skipped, and a file that cannot be opened is then
  // reported by ReadWhole with its path.
  if (!error && length > kLargestFile) {
    throw Failure::Code(kOutOfRange, "it is larger than " + std::to_string(kLargestFile / kBytesPerMegabyte) +
                                         " MB, the most Lorrimond reads of such a document");
  }
  // A file that grows meanwhile is read only as far as the limit, and fails its checks.
  const ResourceFork fork = ResourceFork::Of(path);
  // A refused fork costs the user a warning, not the document: the notes are still read.
  if (!fork.Refusal().empty()) {
    warn("The sounds and scripts in \"" + ResourceFork::CompanionOf(path).filename().string() +
         "\" were not read. " + fork.Refusal());
  }
  Read(model, ReadWhole(path, std::size_t(kLargestFile)), fork);
}

void QnsFile::Read(Hypertext* model, const Bytes& file, const ResourceFork& fork) {
  // The reading lives only for this statement, so if it throws, notes not yet placed are destroyed
  // with it.
  Reading(model, file, fork).Run();
}
