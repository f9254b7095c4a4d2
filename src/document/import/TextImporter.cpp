#include "document/import/TextImporter.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "document/import/ImportText.h"
#include "foundation/changes/StChanges.h"
#include "foundation/text/UTF8.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

TextImporter::TextImporter(const SFile& file, Node* parent, Node* after)
    : file_(file), parent_(parent), after_(after) {}

Node* TextImporter::Import() {
  if (parent_ == nullptr || parent_->GetHypertext() == nullptr) return nullptr;
  const std::optional<std::string> text = TextFromFile();
  if (!text) return nullptr;
  StChanges batch(parent_);
  std::unique_ptr<Node> made = parent_->GetHypertext()->MakeNode();
  if (made == nullptr) return nullptr;
  Node* note = made.get();
  note->SetName(std::string(UTF8::CutToBytes(file_.Name(), kLongestName)));
  note->SetText(*text);
  note->DoMoveTo(parent_, after_);
  made.release();
  return note;
}

std::optional<std::string> TextImporter::TextFromFile() const {
  return TextFromFile(file_);
}

std::optional<std::string> TextImporter::TextFromFile(const SFile& file) {
  std::ifstream in(file.GetSpecifier(), std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return ImportText::WithLineBreaks(ImportText::AsUTF8(bytes), '\r');
}
