#include "document/NoteRangeWriter.h"

#include <charconv>
#include <concepts>
#include <cstring>
#include <optional>
#include <string_view>

#include "foundation/drawing/SFont.h"
#include "foundation/text/Base64.h"
#include "foundation/text/NumberText.h"
#include "model/attributes/Attribute.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"

// What the writers read, and why it is safe to read from several threads while
// the model stays unchanged: the tree's links, flags, identities, kinds,
// prototypes, texts, runs, pictures and scripts are plain reads of what the
// notes keep. A value's text is made from the value alone; a relative date
// works itself out once under its own guard, and the shared values' counts
// are atomic. Whether a value is written compares it with the prototype's or
// the definition's default: the computed definitions that lend a value made
// for the answer (path, text, counts, ...) keep no value in a note, so they
// are never asked; a preference definition's default is made afresh from the
// preferences, which are only read, and is replaced only when they have
// changed since it was last asked, which TovraWriter rules out before a save's
// runs start. Font names come through FontNames, one thread at a time.

namespace {
constexpr std::size_t kCacheLine = 64;

// Asks for the bytes ahead of their use.
void FetchBytes(const void* start, std::size_t size) {
  const char* bytes = static_cast<const char*>(start);
  for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

// Markup of short pieces made in place and handed over whole: each piece
// appended alone costs a call and a check for room. The line is made in `room`,
// which is grown to `most` bytes first, the most the caller's pieces can take.
class MarkupLine {
 public:
  MarkupLine(std::string& room, std::size_t most) {
    if (room.size() < most) room.resize(most);
    start_ = at_ = room.data();
  }
  MarkupLine& Add(std::string_view piece) {
    std::memcpy(at_, piece.data(), piece.size());
    at_ += piece.size();
    return *this;
  }
  // name="value" and a space, as XMLWriter puts a value that needs no escaping.
  MarkupLine& Put(std::string_view name, std::string_view value) {
    return Add(name).Add("=\"").Add(value).Add("\" ");
  }
  MarkupLine& Put(std::string_view name, std::integral auto number) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    return Put(name, std::string_view(digits, std::size_t(end - digits)));
  }
  MarkupLine& PutBoolean(std::string_view name, bool flag) { return Put(name, flag ? "1" : "0"); }
  std::string_view Text() const { return {start_, std::size_t(at_ - start_)}; }

 private:
  char* start_;
  char* at_;
};

// The most `<`, a blank and `ID="number" ` take.
constexpr std::size_t kNumberRoom = 40;

// The end tag of a value.
constexpr std::string_view kValueEnd = "</attribute>\n";

// The most a style run's line takes besides its font: the names, nine values
// of at most 21 bytes each, quotes and blanks.
constexpr std::size_t kStyleLineRoom = 320;
}  // namespace

NoteRangeWriter::Outline::Outline(const Node* top, bool brothers) {
  if (top == nullptr) return;
  outside_ = top->Father();
  const Node* note = top;
  while (note != nullptr) {
    const bool written = IsWritten(note);
    if (written) notes_.push_back(note);
    if (written && note->Son() != nullptr) {
      note = note->Son();
      continue;
    }
    // Up to the first note on the way with a younger brother to visit.
    const Node* climbing = note;
    note = nullptr;
    for (; climbing != nullptr && climbing != outside_; climbing = climbing->Father()) {
      if (climbing == top && !brothers) break;
      if (climbing->Brother() != nullptr) {
        note = climbing->Brother();
        break;
      }
    }
  }
}

std::string NoteRangeWriter::FontNames::Attribute(int font) {
  const std::lock_guard<std::mutex> lock(mutex_);
  auto found = attributes_.find(font);
  if (found == attributes_.end()) {
    found = attributes_.emplace(font, AttributeText("font", SFont(font).Name())).first;
  }
  return found->second;
}

NoteRangeWriter::NoteRangeWriter(FontNames& fonts,
                                 const std::map<std::uint64_t, std::uint64_t>* renumbered)
    : fonts_(fonts), renumbered_(renumbered) {
  if (renumbered_ != nullptr && renumbered_->empty()) renumbered_ = nullptr;
}

bool NoteRangeWriter::IsWritten(const Node* note) {
  if (note == nullptr || note->IsHidden()) return false;
  if (!note->IsAlias()) return true;
  const Node* original = note->GetOriginal();
  return original != nullptr && original != note && !original->IsHidden();
}

void NoteRangeWriter::Write(std::ostream& out, const Outline& outline, std::size_t first,
                            std::size_t last, std::uint64_t& counter) {
  for (std::size_t place = first; place < last; ++place) {
    const Node* note = outline.At(place);
    if (place > 0) {
      for (const Node* open = outline.At(place - 1); open != note->Father();
           open = open->Father()) {
        WriteEnd(out, open);
      }
    }
    // The note written next is fetched in steps while this one is written
    // (the one after it, one note earlier still).
    const Node* next = place + 1 < outline.Size() ? outline.At(place + 1) : nullptr;
    if (place + 2 < outline.Size()) __builtin_prefetch(outline.At(place + 2));
    if (next != nullptr) FetchValueList(next);
    WriteStart(out, note, counter, next);
    if (afterEachNote_) afterEachNote_();
  }
  if (last != outline.Size() || last == 0) return;
  for (const Node* open = outline.At(last - 1); open != outline.Outside(); open = open->Father()) {
    WriteEnd(out, open);
  }
}

void NoteRangeWriter::WriteStart(std::ostream& out, const Node* note, std::uint64_t& counter,
                                 const Node* next) {
  const std::string kind = note->XMLKind();
  MarkupLine start(line_, kind.size() + kNumberRoom);
  start.Add("<").Add(kind).Add(" ").Put("ID", counter != 0 ? counter++ : note->GetID().GetID());
  PutMarkup(out, start.Text());
  // The identity's creator: the one links and windows refer to.
  Put(out, "Creator", note->GetID().GetCreator());
  const Node* prototype = note->GetPrototype();
  if (prototype != nullptr && !prototype->IsHidden() && !note->IsAlias()) {
    Put(out, "proto", prototype->Name());
  }
  EndTag(out);
  WriteValues(out, note);
  if (next != nullptr) FetchValueEntries(next);
  if (note->HasText() && !note->IsAlias()) WriteContent(out, note);
  WriteScript(out, note);
  if (next != nullptr) FetchValues(next);
}

void NoteRangeWriter::WriteEnd(std::ostream& out, const Node* note) {
  WriteAdornmentPicture(out, note);
  Close(out, note->XMLKind());
}

void NoteRangeWriter::FetchValueList(const Node* note) {
  FetchBytes(&note->Properties(), sizeof(Node::PropertyMap));
}

void NoteRangeWriter::FetchValueEntries(const Node* note) {
  const Node::PropertyMap& values = note->Properties();
  FetchBytes(values.begin(), values.size() * sizeof(Node::Property));
}

void NoteRangeWriter::FetchValues(const Node* note) {
  for (const Node::Property& entry : note->Properties()) __builtin_prefetch(entry.second);
}

void NoteRangeWriter::WriteValues(std::ostream& out, const Node* note) {
  FetchValues(note);
  // The values are kept by name, so that a file reads back to the same text
  // however its definitions came to be made.
  std::size_t skip = kValueEnd.size();
  for (const Node::Property& entry : note->Properties()) {
    if (!note->NeedToWrite(entry)) continue;
    PutMarkup(out, std::string_view(ValueJoint(entry.first)).substr(skip));
    skip = 0;
    PutText(out, ValueText(entry.first, *entry.second));
  }
  if (skip == 0) PutMarkup(out, kValueEnd);
}

const std::string& NoteRangeWriter::ValueText(const Attribute* definition, const Value& value) {
  // A text value is escaped from where it is kept, without a copy.
  const std::string* kept = value.KeptText();
  if (kept != nullptr && renumbered_ == nullptr) return *kept;
  valueText_.clear();
  value.AppendXML(valueText_);
  // An alias of a copied note follows its original's new number.
  if (renumbered_ != nullptr && definition->Name() == "Alias") {
    std::uint64_t original = 0;
    std::from_chars(valueText_.data(), valueText_.data() + valueText_.size(), original);
    const auto found = renumbered_->find(original);
    valueText_ = NumberText::WriteUnsigned(found != renumbered_->end() ? found->second : original);
  }
  return valueText_;
}

const std::string& NoteRangeWriter::ValueJoint(const Attribute* definition) {
  // Definitions made one after another lie a few cache lines apart: a
  // multiplicative hash spreads them over the table where their low bits would not.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
  const std::uint64_t hash = std::uint64_t(reinterpret_cast<std::uintptr_t>(definition)) * kSpread;
  RecentJoint& recent = recentJoints_[(hash >> 32) % recentJoints_.size()];
  if (recent.definition == definition) return *recent.joint;
  auto found = valueJoints_.find(definition);
  if (found == valueJoints_.end()) {
    const std::string joint =
        std::string(kValueEnd) + "<attribute " + AttributeText("name", definition->Name()) + '>';
    found = valueJoints_.emplace(definition, joint).first;
  }
  recent = {definition, &found->second};
  return found->second;
}

void NoteRangeWriter::WriteContent(std::ostream& out, const Node* note) {
  // The text is escaped from where the note keeps it, without a copy.
  const Content& content = note->GetContent();
  PutMarkup(out, "<text >");
  PutText(out, content.GetText());
  PutMarkup(out, "</text>\n");
  if (content.HasStyle()) WriteStyles(out, content);
  if (content.HasRTF()) {
    Open(out, "rtf");
    EndTag(out, true);
    PutText(out, content.GetRTF());
    Close(out, "rtf");
  }
  // The RTF keeps no pictures: a note's pictures are written beside it.
  WritePictures(out, content);
  const std::vector<TextSpan> spans = content.GetStrike();
  if (spans.empty()) return;
  Open(out, "strike");
  EndTag(out, true);
  for (const TextSpan& span : spans) out << span.Start() << ' ' << span.Length() << ' ';
  Close(out, "strike");
}

void NoteRangeWriter::WriteStyles(std::ostream& out, const Content& content) {
  PutMarkup(out, "<styles >\n");
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    const std::string& font = FontAttribute(run.Font());
    MarkupLine line(line_, kStyleLineRoom + font.size());
    line.Add(" <tstyle ").Add(font);
    line.PutBoolean("bold", run.Bold())
        .PutBoolean("italic", run.Italic())
        .PutBoolean("underline", run.Underline());
    line.Put("start", long(run.Start()))
        .Put("size", long(run.Size()))
        .Put("height", long(run.LineHeight()))
        .Put("ascent", long(run.Ascent()));
    line.Put("color", PColor::ToString(run.Color().Channels())).Add(" />\n");
    PutMarkup(out, line.Text());
  }
  PutMarkup(out, "</styles>\n");
}

const std::string& NoteRangeWriter::FontAttribute(int font) {
  auto found = fontAttributes_.find(font);
  if (found == fontAttributes_.end())
    found = fontAttributes_.emplace(font, fonts_.Attribute(font)).first;
  return found->second;
}

void NoteRangeWriter::WritePictures(std::ostream& out, const Content& content) {
  const int count = content.CountPictures();
  if (count <= 0) return;
  Open(out, "pictures");
  EndTag(out);
  for (int i = 0; i < count; ++i) {
    const std::optional<Picture> picture = content.GetPicture(i);
    if (!picture.has_value()) continue;
    const SRect frame = content.GetPictureFrame(i);
    Open(out, "picture");
    Put(out, "position", long(content.GetPicturePosition(i)));
    Put(out, "left", long(frame.Left()));
    Put(out, "top", long(frame.Top()));
    Put(out, "right", long(frame.Right()));
    Put(out, "bottom", long(frame.Bottom()));
    Put(out, "compressed", "jpeg");
    EndTag(out, true);
    Base64::Encode(out, &picture->Data());
    Close(out, "picture");
  }
  Close(out, "pictures");
}

void NoteRangeWriter::WriteScript(std::ostream& out, const Node* note) {
  const Bytes* script = note->KeptScript();
  if (script == nullptr) return;
  Open(out, "script");
  EndTag(out, true);
  Base64::Encode(out, script);
  Close(out, "script");
}

void NoteRangeWriter::WriteAdornmentPicture(std::ostream& out, const Node* note) {
  const std::unique_ptr<Picture> picture = note->GetPicture();
  if (picture == nullptr) return;
  Open(out, "picture");
  EndTag(out, true);
  Base64::Encode(out, &picture->Data());
  Close(out, "picture");
}
