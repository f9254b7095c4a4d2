/*
 * Loads one file as text in stages: ReadBytes takes the raw bytes and refuses unfit ones,
 * TextStyleResource places style runs on those bytes, and MakeText turns them into UTF-8 with '\r'
 * line breaks. Import puts the result into a new note and files it under the parent, while the
 * static readers stop at the text. A Problem passes up from ReadBytes unchanged, and the text
 * counts only when it is kNone.
 */
#include "document/import/TextImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "document/import/ImportText.h"
#include "document/import/TextStyleResource.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/text/UTF8.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 16;

// Control characters that plain text holds: tab, line feed, vertical tab,
// form feed, carriage return and escape (terminal colours in logs).
bool IsTextControl(unsigned char byte) {
  return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r' || byte == 0x1B;
}

// Takes an unsigned byte, because the bytes of UTF-8 sequences, 0x80 and up, would be negative as
// a signed char and pass for control characters.
bool IsControl(unsigned char byte) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7F;
  return (byte < kFirstPrintable || byte == kDelete) && !IsTextControl(byte);
}

}  // namespace

TextImporter::TextImporter(const SFile& file, Node* parent, Node* after)
    : file_(file), parent_(parent), after_(after) {}

Node* TextImporter::Import() {
  problem_ = Problem::kNone;
  if (parent_ == nullptr || parent_->GetHypertext() == nullptr) return nullptr;
  std::vector<StyleElement> runs;
  std::string text;
  problem_ = ReadStyledText(file_, text, runs);
  if (problem_ != Problem::kNone) return nullptr;
  Hypertext* model = parent_->GetHypertext();
  StChanges batch(parent_);
  std::unique_ptr<Node> made = model->MakeNode();
  if (made == nullptr) return nullptr;
  Node* note = made.get();
  note->SetName(std::string(UTF8::CutToBytes(file_.Name(), kLongestName)));
  note->SetText(text);
  Style(note, runs);
  // The note joins the tree last, already named, filled and styled. The unique_ptr owns it until
  // the move returns, so an exception before then frees it; without the release after it, the note
  // would be deleted while in the tree.
  note->DoMoveTo(parent_, after_);
  made.release();
  return note;
}

std::optional<std::string> TextImporter::TextFromFile() const {
  return TextFromFile(file_);
}

std::optional<std::string> TextImporter::TextFromFile(const SFile& file) {
  std::string text;
  if (ReadText(file, text) != Problem::kNone) return std::nullopt;
  return text;
}

std::optional<std::string> TextImporter::StyledTextFromFile(const SFile& file, std::vector<StyleElement>& runs) {
  std::string text;
  if (ReadStyledText(file, text, runs) != Problem::kNone) return std::nullopt;
  return text;
}

TextImporter::Problem TextImporter::ReadStyledText(const SFile& file, std::string& text,
                                                   std::vector<StyleElement>& runs) {
  const Problem problem = ReadBytes(file, text);
  if (problem != Problem::kNone) return problem;
  // The runs start at the file's bytes, so they are placed before the text is made.
  runs = TextStyleResource::RunsOf(file, text);
  MakeText(text);
  return problem;
}

void TextImporter::Style(Node* note, const std::vector<StyleElement>& runs) {
  Hypertext* model = note != nullptr ? note->GetHypertext() : nullptr;
  if (runs.empty() || model == nullptr) return;
  // The runs go in first because the font translation works on the content's styles; Changed comes
  // last, when both are in place.
  note->GetContent().SetStyle(runs);
  note->GetContent().TranslateFonts(model->GetPreferences());
  note->Changed(kChangeText);
}

TextImporter::Problem TextImporter::ReadText(const SFile& file, std::string& text) {
  const Problem problem = ReadBytes(file, text);
  if (problem == Problem::kNone) MakeText(text);
  return problem;
}

void TextImporter::MakeText(std::string& bytes) {
  ImportText::MakeUTF8(bytes);
  ImportText::UseLineBreaks(bytes, '\r');
}

TextImporter::Problem TextImporter::ReadBytes(const SFile& file, std::string& text) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file.GetSpecifier(), error);
  // A size that cannot be found is no refusal: the read goes on without a reservation, and the
  // loop below keeps the limit itself.
  if (!error && size > kLargestText) return Problem::kTooLarge;
  std::ifstream in(file.GetSpecifier(), std::ios::binary);
  if (!in.is_open()) return Problem::kUnreadable;
  text.clear();
  if (!error) text.reserve(std::size_t(size) + 1);
  // Read past the limit by at most one block: a file that grew meanwhile, or
  // that has no size, stops there.
  std::vector<char> block(kReadBlock);
  // The test is <=, not <, so that a file of exactly 64 MB passes: after 1024 full blocks the size
  // equals the limit, one more read brings 0 bytes and ends the loop. Any further byte takes the
  // size over the limit.
  while (text.size() <= kLargestText) {
    in.read(block.data(), std::streamsize(block.size()));
    // The last block is usually short, which fails the stream although gcount bytes did arrive;
    // they must be appended before the stream is tested.
    text.append(block.data(), std::size_t(in.gcount()));
    if (!in) break;
  }
  // Reaching the end of the file sets eofbit and failbit only, so badbit tells a real read error
  // from a normal end.
  if (in.bad()) return Problem::kUnreadable;
  if (text.size() > kLargestText) return Problem::kTooLarge;
  if (!IsText(text)) return Problem::kNotText;
  return Problem::kNone;
}

std::string TextImporter::Explain(Problem problem) {
  switch (problem) {
    case Problem::kNone:
      return {};
    case Problem::kUnreadable:
      return "it cannot be read";
    case Problem::kNotText:
      return "it is not a text file";
    case Problem::kTooLarge:
      return "it is larger than " + std::to_string(kLargestText / kBytesPerMegabyte) +
             " MB, the most Lorrimond reads as text";
  }
  return {};
}

bool TextImporter::IsText(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return false;
  const std::size_t controls = std::size_t(std::count_if(
      bytes.begin(), bytes.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }));
  // Multiplying avoids the rounding of a division: 250 bytes may hold 2 control characters (200 <=
  // 250) but not 3 (300 > 250). Below 100 bytes a single one refuses the file, and an empty file
  // is text.
  return controls * kBytesPerControl <= bytes.size();
}
