// The text commands of a text window, carried out on its note text pane for
// the viewed note: faces, sizes and colours of the selection, highlight,
// strike and shifts, justification, bigger and smaller, dates and times, the
// selected expression's value, web search and dictionary look-up of the
// selected word, a web link made from the selection, line breaks removed, and
// the spelling commands; with the menu status of each. The window makes one
// over its pane and text policy whenever its text policy is set.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "framework/commanders/Commands.h"

class LinkRecord;
class Node;
class QnsWTextView;
class TextPolicy;

class TextHelper {
 public:
  static constexpr std::uint16_t kCheckMark = 18;

  // Neither is owned.
  TextHelper(QnsWTextView* pane, TextPolicy* policy) : pane_(pane), policy_(policy) {}
  virtual ~TextHelper() = default;
  TextHelper(const TextHelper&) = delete;
  TextHelper& operator=(const TextHelper&) = delete;

  // True for every text command, done or (without a note) not; false for
  // any other command.
  virtual bool ObeyCommand(Node* note, CommandT command, void* parameter);
  // True when it set the command's status.
  virtual bool FindCommandStatus(Node* note, CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name);

  // 0 left, 1 centre, -1 right.
  virtual int Justification(const Node* note) const;
  virtual void SetJustification(Node* note, int justification);
  // The selection has the face throughout (0: plain throughout).
  virtual bool HasStyle(std::uint8_t face);
  virtual bool FontColorIs(const PColor& color);
  // The selection has the size, scaled, throughout.
  virtual bool HasFontSize(const Node* note, int size);
  virtual void SetPlainStyle(Node* note);
  virtual double ScaleFactor(const Node* note) const;
  // Toggles the face bit over the selection.
  virtual void SetStyle(std::uint8_t face);
  virtual void SetFontSize(const Node* note, int size);
  virtual void Magnify(const Node* note);
  virtual void Shrink(const Node* note);
  virtual void SetFontColor(const PColor& color);
  virtual void RemoveLineBreaks();
  // The font panel's complete choice: family (font number), face and size.
  virtual void FontPanelSelection(const Node* note, std::int16_t family, std::uint8_t face, int size);
  virtual void EvaluateSelectedText(Node* note);
  virtual void Google();
  virtual void Dictionary();
  virtual void InsertShortDate();
  virtual void InsertTime();
  virtual void InsertShortDateTime();
  virtual void MakeWebLink(Node* note, LinkRecord* record);
  virtual bool ReadOnly(const Node* note) const;
  virtual std::string ClipboardAsString() const;
  // "" when nothing or more than 32767 characters are selected.
  virtual std::string GetSelectedText() const;
  // The first word of the text that names a web or mail address, made whole;
  // "" when none does.
  static std::string ScanForURL(const std::string& text);
  // Where a web search and a dictionary look-up of the word go.
  static std::string SearchAddress(const std::string& word);
  static std::string DictionaryAddress(const std::string& word);

 private:
  bool ObeyStyleCommand(Node* note, CommandT command);
  bool ObeyInsertCommand(Node* note, CommandT command, void* parameter);
  bool ObeyPaneCommand(Node* note, CommandT command);
  // Opens the Find window for the note, searching for the selected word.
  void FindSelectedWord(Node* note);
  bool ObeySpellingCommand(CommandT command);
  bool FindStyleStatus(const Node* note, CommandT command, bool& enabled, bool& checked);
  bool FindSpellingStatus(CommandT command, bool& enabled, bool& checked);
  // The size and font-size change over the selection, scaled.
  void ApplySize(const Node* note, double size);
  bool Continuous(std::uint32_t tag, std::uint8_t value);
  bool InMisspelledWord();

  QnsWTextView* pane_;
  TextPolicy* policy_;
};
