/*
 * Grows random trees of notes into a file until it reaches the size asked for. One random
 * generator feeds names, numbers, text and tree shape alike, so adding, dropping or reordering a
 * draw changes what follows it in the file.
 */
#include "BenchDocument.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/xml/XMLWriter.h"

namespace {
const char* const kWords[] = {"note",
                              "garden",
                              "caf\xC3\xA9",
                              "na\xC3\xAFve",
                              "\xE6\x97\xA5\xE6\x9C\xAC",
                              "link",
                              "agent",
                              "map",
                              "&",
                              "<prototype>",
                              "r\xC3\xA9sum\xC3\xA9",
                              "\xF0\x9F\x93\x9D",
                              "the",
                              "of",
                              "and",
                              "outline"};

class Generator {
 public:
  Generator(std::ostream& out, size_t bytes) : out_(out), bytes_(bytes) {}

  // The size is tested only between top-level notes, so the last tree is finished whole and the
  // file runs somewhat past bytes_. On a failed stream tellp gives -1, which as size_t is the
  // largest value and ends the loop.
  void Write() {
    writer_.XMLHeader(out_);
    writer_.Open(out_, "tovra");
    writer_.Put(out_, "version", 2L);
    writer_.EndTag(out_);
    while (size_t(out_.tellp()) < bytes_) WriteNote(0);
    writer_.Close(out_, "tovra");
  }

 private:
  std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += ' ';
      text += kWords[random_() % std::size(kWords)];
    }
    return text;
  }

  void WriteNote(int depth) {
    writer_.Open(out_, "note");
    writer_.Put(out_, "id", long(++id_));
    writer_.Put(out_, "Name", Words(3));
    writer_.Put(out_, "Created", long(3'500'000'000L + random_() % 100'000'000));
    writer_.Put(out_, "Xpos", long(random_() % 2000));
    writer_.Put(out_, "Ypos", long(random_() % 2000));
    writer_.PutBoolean(out_, "Expanded", random_() % 2 == 0);
    writer_.EndTag(out_);
    writer_.Open(out_, "attribute");
    writer_.Put(out_, "name", "Color");
    writer_.EndTag(out_, true);
    out_ << "#ff8040";
    writer_.Close(out_, "attribute");
    writer_.Open(out_, "text");
    writer_.EndTag(out_, true);
    // This goes straight to the stream, so it is escaped here: the bare & and angle brackets in
    // kWords would break the XML.
    out_ << XMLWriter::ToXML(Words(10 + int(random_() % 60)));
    writer_.Close(out_, "text");
    // Depths 0 to 3 get up to three children and depth 4 none, so the recursion ends and a tree
    // holds at most 1+3+9+27+81 = 121 notes.
    int children = depth < 4 ? int(random_() % 4) : 0;
    for (int i = 0; i < children; ++i) WriteNote(depth + 1);
    writer_.Close(out_, "note");
  }

  std::ostream& out_;
  size_t bytes_;
  XMLWriter writer_;
  std::mt19937 random_{20240611};
  long id_ = 0;
};
}  // namespace

std::filesystem::path WriteBenchDocument(size_t bytes) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "lorrimond-bench-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable copy ending in a null.
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
  std::filesystem::path path = std::filesystem::path(folder.data()) / "document.xml";
  std::ofstream out(path, std::ios::binary);
  Generator(out, bytes).Write();
  if (!out) throw std::runtime_error("cannot write the benchmark document");
  return path;
}
