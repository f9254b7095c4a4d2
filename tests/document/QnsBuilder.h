// Bytes of the earlier product's documents, laid out field by field in the
// tests, apart from the program's writer: notes with text and styles, their
// tree, links, keywords, pictures and saved windows. Notes are named by their
// index.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/content/Bytes.h"

// Turns notes, tree pairs, links, keywords and window bytes, which a test sets directly, into one
// little-endian byte image. Build lays down a 200-byte header and appends the text, cells,
// structure, keywords, links and windows in that order; after each of these, Section writes its
// start and length back into the header. The text goes first because the cells record where each
// note's blocks landed in it. Tree, links and keywords refer to notes by index, which becomes a
// 12-byte identity of number and creator. Indices are used unchecked, so they must be in range.
class QnsBuilder {
 public:
  // A picture of a note's text: its bytes, at a position of the text, in a frame.
  struct Picture {
    std::int16_t position;
    std::int16_t top, left, bottom, right;
    Bytes data;
  };
  struct Note {
    Note(std::uint32_t id, std::string creator, std::string name, std::string text)
        : id(id), creator(std::move(creator)), name(std::move(name)), text(std::move(text)) {}
    std::uint32_t id;
    // At most 7 bytes, since Identity writes it behind a length byte in a field of 8.
    std::string creator;
    // At most 25 bytes; the entry script below has room for 21.
    std::string name;
    std::string text;  // Mac OS Roman
    std::string entryScript;
    Bytes style;
    std::vector<Picture> pictures;
    // Stored as 16.16 fixed point, so 2.5 becomes 163840.
    double x = 0;
    double y = 0;
    std::int16_t top = 40, left = 30, bottom = 340, right = 430;
    std::uint32_t flags = 0;
  };
  struct Pair {
    // The root is given as a pair naming it twice, {0, 0}.
    std::size_t parent, child;
  };
  struct Link {
    Link(std::size_t source, std::size_t dest, std::string name, std::string guard,
         std::int16_t sourceStart = -1, std::int16_t sourceLength = 0, std::uint32_t missingDest = 0)
        : source(source), dest(dest), name(std::move(name)), guard(std::move(guard)),
          sourceStart(sourceStart), sourceLength(sourceLength), missingDest(missingDest) {}
    std::size_t source, dest;
    std::string name, guard;
    std::int16_t sourceStart, sourceLength;
    // The index in dest must be valid even then, because the creator is still taken from that
    // note.
    std::uint32_t missingDest;  // not 0: the destination is this unknown number
    // A picture's frame: a right edge of 0 or more makes a text link a graphic link.
    std::int16_t top = -1, left = -1, bottom = -1, right = -1;
  };
  struct Keyword {
    std::string name;
    std::vector<std::size_t> notes;
  };

  std::vector<Note> notes;
  std::vector<Pair> tree;
  std::vector<Link> links;
  std::vector<Keyword> keywords;
  Bytes windows;

  // Header field offsets.
  static constexpr std::size_t kCellCount = 10, kKeywordCount = 12, kLinkCount = 14;
  // Each of these holds a 32-bit section start, with the section's length four bytes further on.
  // The four bytes at 56, between the keywords and links fields, stay zero in Build.
  static constexpr std::size_t kText = 24, kCells = 32, kStructure = 40, kKeywords = 48,
                               kLinks = 60, kWindows = 68;

  Bytes Build() const {
    Bytes out(200, 0);
    Put16(out, 0, 70);
    for (std::size_t at : {16, 18, 20, 22}) Put16(out, at, 4096);
    Put16(out, 86, 148);
    Put16(out, 88, 374);
    Put16(out, kCellCount, std::uint16_t(notes.size()));
    Put16(out, kKeywordCount, std::uint16_t(keywords.size()));
    Put16(out, kLinkCount, std::uint16_t(links.size()));
    // Text section.
    const std::size_t text = out.size();
    // One entry a note, also for a note without blocks, so that blocks[i] belongs to notes[i] when
    // the cells are written.
    std::vector<Blocks> blocks;
    for (const Note& note : notes) {
      Blocks& at = blocks.emplace_back();
      // An empty text must skip Block, which would add two bytes of padding and return a start
      // instead of leaving -1.
      if (!note.text.empty()) at.text = Block(out, text, Bytes(note.text.begin(), note.text.end()));
      if (!note.style.empty()) at.style = Block(out, text, note.style);
      if (note.pictures.empty()) continue;
      const auto [data, descriptors] = PictureBlocks(note.pictures);
      at.pictures = Block(out, text, data);
      at.picturesLength = std::int32_t(data.size());
      at.descriptors = Block(out, text, descriptors);
      at.descriptorsLength = std::int32_t(descriptors.size());
    }
    while ((out.size() - text) % 4 != 0) out.push_back(0);
    // The padding above counts towards the length: texts of 5 and 6 bytes take 6 + 8 = 14, padded
    // to 16.
    Section(out, kText, text);
    const std::size_t cells = out.size();
    for (std::size_t i = 0; i < notes.size(); ++i) Cell(out, notes[i], blocks[i]);
    Section(out, kCells, cells);
    const std::size_t structure = out.size();
    for (const Pair& pair : tree) {
      Identity(out, notes[pair.parent]);
      Identity(out, notes[pair.child]);
    }
    Section(out, kStructure, structure);
    const std::size_t keywordStart = out.size();
    for (const Keyword& keyword : keywords) {
      // A keyword takes 26 + 4 bytes and 12 for each of its notes, so one note makes 42 bytes and
      // two make 54.
      String(out, keyword.name, 26);
      Append32(out, std::uint32_t(keyword.notes.size()));
      for (std::size_t i : keyword.notes) Identity(out, notes[i]);
    }
    Section(out, kKeywords, keywordStart);
    const std::size_t linkStart = out.size();
    for (const Link& link : links) LinkRecord(out, link);
    Section(out, kLinks, linkStart);
    const std::size_t windowStart = out.size();
    out.insert(out.end(), windows.begin(), windows.end());
    Section(out, kWindows, windowStart);
    return out;
  }

  // An 80-byte window record.
  static Bytes Window(std::int16_t top, std::int16_t left, std::int16_t width, std::int16_t height,
                      std::int16_t windowClass, bool active, const Note& note, std::int16_t kind) {
    Bytes out;
    for (std::int16_t v : {top, left, width, height, windowClass}) Append16(out, std::uint16_t(v));
    out.push_back(active ? 1 : 0);
    out.push_back(0);
    Identity(out, note);
    // Each resize fills with zeros up to the next field's offset from the start of the record, so
    // these steps cannot change places.
    out.resize(52, 0);
    Append16(out, 7);
    out.resize(58, 0);
    Append16(out, 9);
    Append16(out, std::uint16_t(kind));
    out.resize(66, 0);
    Append16(out, 6);
    Append16(out, 32);
    out.resize(80, 0);
    return out;
  }

  static std::uint32_t Get32(const Bytes& out, std::size_t at) {
    // The top byte is widened to unsigned before its shift, since shifting it as an int could
    // reach the sign bit.
    return out[at] | out[at + 1] << 8 | out[at + 2] << 16 | std::uint32_t(out[at + 3]) << 24;
  }
  // Low byte first, over bytes that must already exist; Append16 is the one that grows the buffer.
  static void Put16(Bytes& out, std::size_t at, std::uint16_t v) {
    out[at] = std::uint8_t(v);
    out[at + 1] = std::uint8_t(v >> 8);
  }
  static void Put32(Bytes& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, std::uint16_t(v));
    Put16(out, at + 2, std::uint16_t(v >> 16));
  }

 private:
  // Where a note's blocks start in the text section; -1 for none.
  struct Blocks {
    std::int32_t text = -1, style = -1, pictures = -1, picturesLength = 0, descriptors = -1,
                 descriptorsLength = 0;
  };

  static void Append16(Bytes& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
  }
  static void Append32(Bytes& out, std::uint32_t v) {
    Append16(out, std::uint16_t(v));
    Append16(out, std::uint16_t(v >> 16));
  }
  // A length byte, the text, then zeros up to field bytes in all. The text may have at most field
  // - 1 bytes, as the count of zeros is unsigned and would wrap.
  static void String(Bytes& out, const std::string& text, std::size_t field) {
    out.push_back(std::uint8_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), field - 1 - text.size(), 0);
  }
  static void Identity(Bytes& out, const Note& note) {
    Append32(out, note.id);
    String(out, note.creator, 8);
  }
  // Returns the block's start counted from the section, not from the file. An odd block gets one
  // zero and an even one two, so the total is even and at least one zero follows: 5 bytes take 6,
  // 6 take 8.
  static std::int32_t Block(Bytes& out, std::size_t section, const Bytes& block) {
    const auto at = std::int32_t(out.size() - section);
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), block.size() % 2 == 0 ? 2 : 1, 0);
    return at;
  }
  // The length runs to the current end of the buffer, so this has to be called before anything of
  // the next section is appended.
  static void Section(Bytes& out, std::size_t field, std::size_t start) {
    Put32(out, field, std::uint32_t(start));
    Put32(out, field + 4, std::uint32_t(out.size() - start));
  }
  // The pictures' bytes one after another, and an 18-byte descriptor of each.
  static std::pair<Bytes, Bytes> PictureBlocks(const std::vector<Picture>& pictures) {
    Bytes data, descriptors;
    for (const Picture& picture : pictures) {
      Append32(descriptors, std::uint32_t(picture.data.size()));
      // Taken before the bytes are added, this is where the picture starts: for pictures of 10 and
      // 4 bytes, 0 and then 10.
      Append32(descriptors, std::uint32_t(data.size()));
      for (std::int16_t v : {picture.position, picture.top, picture.left, picture.bottom, picture.right})
        Append16(descriptors, std::uint16_t(v));
      data.insert(data.end(), picture.data.begin(), picture.data.end());
    }
    return {data, descriptors};
  }
  static void Cell(Bytes& out, const Note& note, const Blocks& at) {
    const std::size_t start = out.size();
    Identity(out, note);
    String(out, note.name, 26);
    String(out, note.entryScript, 22);
    String(out, "", 12);
    // At offset 72 of the cell, after 12 + 26 + 22 + 12 bytes.
    Append32(out, 0);
    for (std::int32_t v : {at.text, std::int32_t(note.text.size()), at.style, std::int32_t(note.style.size()),
                           at.pictures, at.picturesLength, at.descriptors, at.descriptorsLength})
      Append32(out, std::uint32_t(v));
    // Goes through a signed integer because converting a negative double straight to an unsigned
    // type is undefined.
    Append32(out, std::uint32_t(std::int32_t(note.x * 65536)));
    Append32(out, std::uint32_t(std::int32_t(note.y * 65536)));
    out.resize(start + 130, 0);
    for (std::int16_t v : {note.top, note.left, note.bottom, note.right}) Append16(out, std::uint16_t(v));
    Append16(out, 0);
    Append32(out, note.flags);
    out.resize(start + 148, 0);
  }
  // Length byte and text, padded to an even total: "see" takes 4 bytes, "true" takes 6.
  static void Text64(Bytes& out, const std::string& text) {
    out.push_back(std::uint8_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    if (text.size() % 2 == 0) out.push_back(0);
  }
  // 60 fixed bytes between the name and the guard; a link "see" guarded by "true" takes 4 + 60 + 6
  // = 70.
  void LinkRecord(Bytes& out, const Link& link) const {
    Text64(out, link.name);
    const std::size_t start = out.size();
    out.resize(start + 12, 0);
    Identity(out, notes[link.source]);
    Append16(out, std::uint16_t(link.sourceStart));
    Append16(out, std::uint16_t(link.sourceLength));
    // A copy, so that a missing number can replace the id without changing the note itself.
    Note dest = notes[link.dest];
    if (link.missingDest != 0) dest.id = link.missingDest;
    Identity(out, dest);
    Append16(out, 0xFFFF);
    Append16(out, 0);
    Append32(out, 0);
    for (std::int16_t v : {link.top, link.left, link.bottom, link.right}) Append16(out, std::uint16_t(v));
    Append32(out, 0);
    Text64(out, link.guard);
  }
};
