// One note's styled text as HTML, and the escaping of text for HTML that all
// of export shares.
//
// A conversion collects tags at character positions of the note's text
// (paragraphs and headings, lists, bold, italic, underline, strike-through,
// pictures, movies and link anchors, the note's before and after markup, a
// cut mark) and then merges text and tags into one string; it never edits the
// note. Positions count UTF-16 code units of the text. What is written is
// steered by the note's HTML attributes.
//
// The escaping functions keep no state: the entity filter that every code
// writing note data goes through, the two blunt encoders the encode code
// layers on top of it, and the scanner that tells whether a position lies
// inside an element such as a code or preformatted block.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ExportTemplate;
class Link;
class LinkCluster;
class Node;
class StyleElement;

class HTMLMarkup {
 public:
  // Follows one element (an opening and a closing tag pattern, such as "<code"
  // and "</code") through a text, one character at a time.
  class TagState {
   public:
    TagState(std::string opening, std::string closing);
    // Moves over the character at the offset of the text (the character
    // itself, not yet handled, is what the move looks at).
    void Advance(std::string_view text, std::size_t offset);
    // Inside the element's content: after the opening tag's ">", before the
    // closing tag begins.
    bool InContent() const { return state_ == kContent; }
    // Only a "<" or a ">" can move it on: it waits for a tag pattern (which
    // begins with "<") or for the end of a tag.
    bool WaitsForMarkup() const { return state_ != kOpened; }
    // Outside the element and its tags.
    bool Outside() const { return state_ == kOutside; }

   private:
    enum State { kOutside, kOpening, kOpened, kContent, kClosing };
    // The pattern begins at the offset; a text that ends first counts.
    static bool Begins(std::string_view text, std::size_t offset, const std::string& pattern);

    State state_ = kOutside;
    std::string opening_;
    std::string closing_;
  };

  // Converts the note's text for the page of `fileNote` (URLs are relative to
  // it), through the template (none: pictures and note links are left out),
  // cut after `limit` characters when it is 1 or more and shorter than the text.
  HTMLMarkup(const Node* note, const Node* fileNote, const ExportTemplate* context, long limit);
  ~HTMLMarkup();
  HTMLMarkup(const HTMLMarkup&) = delete;
  HTMLMarkup& operator=(const HTMLMarkup&) = delete;

  // The HTML of the converted text.
  std::string ToString() const;
  const Node* GetNode() const { return note_; }
  // A link to the note leads to a page the export writes: the note's own, or
  // for an alias its original's.
  static bool IsExported(const Node* note);

  // The UTF-8 text escaped for HTML: "&" becomes "&amp;" unless `keepAmpersands`
  // or it begins an entity; "<" and ">" become "&lt;" and "&gt;" when
  // `quoteMarkup` or inside a code element; characters above 126 become
  // numeric references.
  static std::string EntityFilter(std::string_view text, bool keepAmpersands, bool quoteMarkup);
  // The same, appended to `out`.
  static void AppendEntityFiltered(std::string& out, std::string_view text, bool keepAmpersands,
                                   bool quoteMarkup);
  // Every double quote as "&quot;".
  static std::string EncodeQuotes(std::string_view text);
  // Every ampersand as "&amp;", those of entities too.
  static std::string EncodeAmpersands(std::string_view text);
  // One character as the filter writes it: itself up to 126, else "&#x" and
  // its code in lower-case hexadecimal and ";".
  static void AsEntity(std::ostream& out, long character);
  // The filter writes the text as it is, whatever its switches: no ampersand,
  // angle bracket or character above 126.
  static bool WrittenAsItIs(std::string_view text);
  // The text (what follows an ampersand) begins with an entity's body: letters,
  // digits and "#", then ";".
  static bool IsEntity(std::string_view afterAmpersand);

 private:
  // The tags written at one position: the leading ones first.
  struct Tags {
    std::deque<std::string> leading;
    std::vector<std::string> trailing;
    // Text characters dropped right after the tags (list characters).
    long skip = 0;
  };
  // A paragraph of the text: from its start to the carriage return ending it
  // (or the end of the text, or just after a preformatted block).
  struct Paragraph {
    long start = 0;
    long end = 0;
    bool preformatted = false;
    // The number of list characters it begins with, and the first of them.
    int level = 0;
    char16_t listCharacter = u'*';
    // The items following the first item of a list, and a deeper list
    // hanging from this item.
    std::vector<Paragraph> items;
    std::vector<Paragraph> nested;
  };

  void Init();
  // Tag registration: a tag on its own; an element inside what is already at
  // its two positions; an element around it.
  void Add(const std::string& markup, long position, bool opening);
  void Insert(const std::string& opening, long start, const std::string& closing, long end);
  void Enclose(const std::string& opening, long start, const std::string& closing, long end,
               long skip = 0);

  // The text's pieces.
  void AddImages();
  void AddStyleMarkup(bool (*hasStyle)(const StyleElement&), const std::string& opening,
                      const std::string& closing);
  void AddStrikeMarkup();
  void AddTextLinks();
  void AddWebLinks();
  void AddParagraphs();
  std::vector<Paragraph> FindParagraphs() const;
  std::vector<Paragraph> AssembleParagraphs(std::vector<Paragraph> paragraphs) const;
  static void AddToList(Paragraph& head, Paragraph paragraph);
  void AddListMarkup(const Paragraph& head);
  static const Paragraph& EndOfList(const Paragraph& head);
  void AddListItem(long start, long end, int level);
  void AddList(long start, long end, char16_t listCharacter);
  // Answers whether the paragraph counts as an ordinary paragraph.
  bool AddParagraphMarkup(const Paragraph& paragraph, int index);
  void AddHeadingOrParagraph(const Paragraph& paragraph, int& index);
  bool IsProse() const;
  bool ListsAreEnabled() const;
  bool IsListCharacter(long position) const;
  // The size every style run of the range has; 0 when they differ.
  int ConstantTextSize(long start, long end) const;
  // Paragraphs that are HTML, a macro call or an export code keep their form.
  bool KeepsItsForm(const Paragraph& paragraph) const;
  bool HasVisibleText(const Paragraph& paragraph) const;
  long EatWhitespace(long position) const;

  std::string LinkAttribute(const std::string& name, const std::string& value) const;
  std::string WebLinkAttributes(const Link& link) const;

  // The text between two positions as the page shows it.
  void WriteText(std::string& out, long from, long to, bool entities, bool quote) const;
  char16_t At(long position) const;
  long Length() const { return long(units_.size()); }

  const Node* note_;
  const Node* fileNote_;
  const ExportTemplate* context_;
  long limit_;
  std::string text_;
  // The text's UTF-16 code units, and the byte where each begins in text_.
  std::u16string units_;
  std::vector<std::size_t> offsets_;
  std::map<long, Tags> tags_;
  std::vector<std::unique_ptr<LinkCluster>> clusters_;
};
