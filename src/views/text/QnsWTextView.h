// The pane that shows and edits the styled text of one note inside a view
// window. It turns the note's text, style runs, pictures, movies and text links
// into the content of its text engine and hands them back when the window
// writes the text into the note; keeps text-link anchors in step while the
// user types; formats paragraphs (margins, spacing, tab stops, automatic list
// indents); carries out the text commands the engine has no single operation
// for (strike, baseline shift, indent, highlight, find); and follows links the
// user clicks by telling its viewer (messages 1000, 1001, 1012).
//
// Policy questions (margins, colours, whether editing is allowed, scale) go to
// the viewer's text policy. The link and picture helpers reach the pane only
// through its MacTextDisplay.
//
// A drop is offered first to the pane as a drop target of its own, item by
// item: a URL (or text that reads as one) becomes the note's "URL" key
// attribute and leaves the text alone. Whatever no item took goes to the text
// engine as a drop of text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/seams/Recipient.h"
#include "model/content/Bytes.h"
#include "model/content/StyleElement.h"
#include "model/content/TextSpan.h"
#include "model/links/LinkBundle.h"
#include "views/ViewMessages.h"
#include "views/text/LinkHit.h"
#include "views/text/TextModRecord.h"
#include "views/text/CSpellCheckingWaste.h"

class Hypertext;
class HypertextView;
class Link;
class MovieObjects;
class LinkPainter;
class LinkRecord;
class MacTextDisplay;
class Node;
class Picture;
class SFile;
class TextDisplay;
class TextPaneLinks;
class TextPanePictures;
class TextPolicy;

class QnsWTextView : public CSpellCheckingWaste, public TextEditedListener, public Recipient {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Qnwt");
  // Cursors of the grabber hand and of links.
  static constexpr ResIDT kOpenHandCursor = 9000;
  static constexpr ResIDT kGrabbingHandCursor = 9001;
  static constexpr ResIDT kLinkCursor = 9006;
  // The system's cross; the text and arrow cursors have no number of their own.
  static constexpr ResIDT kCrossCursor = 2;
  static constexpr ResIDT kTextCursor = -1;
  static constexpr ResIDT kArrowCursor = 0;
  // The private flavour of copied text links.
  static constexpr const char* kLinksFlavor = "application/x-lorrimond-org.lorrimond.links";
  // Points added to a list paragraph's indent per level.
  static constexpr int kListIndent = 36;
  static constexpr int kListStep = 18;

  QnsWTextView(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
               LCommander* superCommander);
  ~QnsWTextView() override;

  // Life and attachment.
  virtual void Initialize();
  virtual void SetViewer(HypertextView* viewer);
  TextPolicy* GetTextPolicy() const;
  TextPanePictures* Pictures() const { return pictures_.get(); }
  TextPaneLinks* Links() const { return links_.get(); }
  TextDisplay* AsTextDisplay() const;
  LinkPainter* GetLinkPainter() const { return painter_.get(); }
  std::int32_t TopMargin() const { return topMargin_; }
  Hypertext* GetHypertext() const;
  Node* Viewing() const;
  double ScaleFactor() const;
  bool CanEdit() const;
  bool CanEditContent() const;
  bool HasRead(const Node* note) const;
  bool IsValid(const Link* link) const;
  bool ReadOnly() const;
  bool ReadOnlyPane() const { return !editable_; }
  virtual void BeEditable(bool editable);

  // Content.
  virtual void Layout(Node* note);
  // A window being made and placed lays its text out once, at the width it
  // is placed at: what changes the text or its width meanwhile waits, and
  // LayOutHeld lays it out, the image taking the text's height and the
  // selection's start in view, as after going to a note.
  void HoldLayout();
  void LayOutHeld();
  virtual void Clear();
  std::string Text();
  std::string SelectedText();
  // The selected text, else the word at the insertion point.
  std::string SelectedWord() const override;
  bool FindWordAt(std::int32_t offset, std::string& word, bool byWhitespace);
  std::vector<StyleElement> GetStyles();
  std::vector<TextSpan> GetStrike();
  TextSpan CurrentParagraph();
  int GetFontSize(std::int32_t offset);
  TextFixed GetLeftMargin(std::int32_t offset);
  TextFixed GetFirstLineIndent(std::int32_t offset);
  SPoint GetPosition(std::int32_t offset);
  void Insert(const std::string& text);
  std::int16_t Paste(const std::string& text);
  void AddPicture(const Picture& picture, const SPoint& size);
  void AddMovie(const Bytes& movie, const SPoint& size, std::int16_t id);
  void AddMovie(SFile& file, std::int16_t id);
  void CreateLink(const LinkRecord& record);
  void UpdateLinks();
  void ScavengeEmptyLinks(bool scavenge);
  bool ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited, bool show);
  void DontColor(std::int32_t offset);
  bool LinkColorsAreHidden() const;
  void LinkColorsAreHidden(bool hidden);
  void HideLinkColorsWhileEditing();
  LinkBundle TextLinksInSelection(const TextSpan& span) const;
  bool IsCurrentSelectionAPicture();
  SRect GetAnchorForGraphicLink();
  const TextModRecord& LastEdit() const { return lastEdit_; }

  // Editing commands.
  std::int16_t Copy() override;
  std::int16_t Paste() override;
  virtual std::int16_t FastPaste();
  std::int16_t PasteUnformatted() override;
  std::int16_t Delete() override;
  std::int16_t Cut() override;
  std::int16_t Undo() override;
  std::int16_t Redo() override;
  void EndOfText();
  void SetTextSelection(std::int32_t start, std::int32_t end) override;
  void ExpandSelectionToWordBoundary();
  void DoEnterKey();
  void DoSwitchPanes();
  void Deactivating();

  // Styles of the selection.
  void Strike();
  void Unstrike();
  void Subscript();
  void Superscript();
  void Unshift();
  void Indent();
  void Outdent();
  void Highlight(const PColor& color);
  void UnHighlight();
  bool FontColorIs(const PColor& color);
  bool ContinuousFont(std::int16_t font);
  bool ContinuousSize(std::int16_t size);
  bool ContinuousStyle(std::uint8_t face);
  void UpdateFontWindow() override;
  void SetForeAndBackColors(const RGBColor& fore, const RGBColor& back);

  // Find.
  bool Find(const std::string& text, bool caseSensitive, bool wrap);
  bool SearchFor(const std::string& text, bool caseSensitive);
  std::int32_t DoFind(const std::string& text, std::int32_t start);
  void HighlightStrings(const std::string& text, bool caseSensitive);
  void HighlightSearchString();
  void ScrollTextTo(std::int32_t offset);

  // Handing the text back to the note.
  virtual void PrepareToInscribe();
  virtual void Inscribe();
  virtual void UpdateAfterInscribe();
  // Writes the text, runs, strikes and pictures into the note, as the text
  // window does when it inscribes the pane, with a space for each NUL and
  // ETX; false when the note may not be edited.
  bool InscribeInto(Node* note);
  void Edited(std::int32_t offset, std::int32_t delta) override;

  // Frame.
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  void SetWidth(std::int32_t width) { width_ = width; }

  // Drops on the pane: acceptable when every item is taken as a drop of its
  // own kind, or when the engine takes the drag as text.
  bool DragIsAcceptable(const DragReference& drag) override;
  // The items the pane takes for itself, else the engine's drop of text.
  bool DoDragReceive(const DragReference& drag) override;
  using Recipient::Accept;
  using Recipient::IsAcceptable;
  bool IsAcceptable(URLDrag* drag) override;
  bool Accept(URLDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // Attributes dropped on the text go to the window's attribute table.
  bool IsAcceptable(AttributeDrag* drag) override { return true; }
  bool Accept(AttributeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool IsAcceptable(AttributeTableDrag* drag) override;
  bool Accept(AttributeTableDrag* drag, std::uint32_t dragAttributes,
              const SRect& itemBounds) override;
  // Makes the URL the viewed note's "URL" and one of its key attributes.
  void AcceptURL(const std::string& url);

  // Rulers and lists.
  void DefaultRuler(const Node* note, int firstLine, int left, int right, int spacing);
  void DefaultSpacing(const Node* note, int spacing);
  void SetTabStops(const std::string& tabs, int origin);
  void ScanForLists(std::int32_t start, std::int32_t end);
  void ScanForLists();
  // The viewed note indents its lists by itself ("AutomaticIndent" and
  // "HTMLMarkupText", and no template).
  bool MakesLists() const;
  static bool NeedListScan(const std::u16string& text, std::int32_t start, std::int32_t end);
  static bool IsListChar(char16_t c);
  static bool WasQuicklistIndented(TextFixed indent) { return (indent & 1) != 0; }
  // Sets the indents of the paragraphs a scan changed, all in one pass: a
  // pass each laid the whole text out again for every paragraph.
  void SetIndents(const std::vector<TextAttributeRun>& runs);
  // The tab stop positions in points from the origin of a "Tabs" value.
  static std::vector<double> TabStops(const std::string& tabs, int origin);

  // Interaction.
  static bool QnsWTextFilter(const std::u16string& keyText, std::uint16_t modifiers,
                             TextEngine* engine);
  bool HandleKeyPress(const EventRecord& event) override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void ChooseLink(SPoint point);
  void ClickOnTextLink(Link* link, std::int32_t offset);
  void ClickOnGraphicLink(const LinkBundle& links);
  void ClickOnAWord(std::int32_t offset);
  void ClickOnResizeHandle(const LinkHit& hit, SPoint point);
  bool TrackLink(Link* link);
  void GrabbyHand(SPoint start);
  bool UrlAt(SPoint point);
  bool IsResizeHandle(SPoint point);
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;
  void SpendTime(const EventRecord& event) override;
  bool FramesShown() const { return framesShown_; }
  // The cursor last chosen over the pane.
  int Cursor() const { return cursor_; }
  static bool GrabbyHandKeys(std::uint16_t modifiers);
  static bool CmdOptionKeys(std::uint16_t modifiers);
  static bool CmdKeyOnly(std::uint16_t modifiers);

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;
  void DoClick(const SMouseDownEvent& event) override;
  void DontBeTarget() override;
  void ActivateSelf() override;
  void DeactivateSelf() override;

 private:
  // The viewer, or 'nilP'.
  HypertextView& Viewer() const;
  // Applies one face, size or colour to the range.
  void SetRange(std::int32_t start, std::int32_t end, FourCharCode tag, const void* value,
                std::int32_t size);
  bool SelectionHas(FourCharCode tag, std::int32_t size, const void* value);
  // The offset of the movie object under the point; -1 for none.
  std::int32_t MovieAt(SPoint where);
  void SetSelectionAttribute(FourCharCode tag, const void* value, std::int32_t size);
  // Puts in the note's text (its RTF, or its own text), pictures, links and
  // lists; answers the widest picture.
  std::int32_t Fill(Node* note, double scale, const PColor& textColor);
  // The note's own text with its runs, or in its text font when it has none.
  void LayoutText(const Node* note, std::int16_t textFont);
  void DoTextStyles(const Node* note);
  void PasteLinks(const TextSpan& at);
  void CopyLinks(const TextSpan& selection);
  std::u16string Text16();
  std::int32_t Search(const std::u16string& text, std::int32_t start, bool caseSensitive);
  void ShowFrames(bool shown);
  void Recolor();
  bool AlwaysShowsLinks() const;
  void SetCursor(int cursor);
  // The colours a link's text had before it was coloured as a link: pieces
  // from the anchor's start, kept while its length stays the same.
  struct SavedColors {
    std::uint32_t length = 0;
    std::vector<std::pair<std::int32_t, RGBColor>> pieces;
  };
  SavedColors ColorsOf(const TextSpan& span);
  void RestoreColors(const Link* link, const TextSpan& span);

  HypertextView* viewer_ = nullptr;
  std::unique_ptr<MacTextDisplay> display_;
  std::unique_ptr<TextPanePictures> pictures_;
  std::unique_ptr<TextPaneLinks> links_;
  std::unique_ptr<LinkPainter> painter_;
  std::shared_ptr<MovieObjects> movies_;
  std::int32_t leftMargin_ = 0;
  std::int32_t rightMargin_ = 0;
  std::int32_t width_ = 0;
  std::int32_t topMargin_ = 0;
  bool laidOut_ = true;
  // Kept from HoldLayout to LayOutHeld.
  std::optional<TextEngine::LayoutHold> held_;
  bool scavenge_ = true;
  bool framesShown_ = false;
  bool editable_ = true;
  bool edited_ = false;
  bool typed_ = false;
  TextModRecord lastEdit_;
  std::string searchString_;
  bool searchCase_ = false;
  int cursor_ = kArrowCursor;
  std::map<const Link*, SavedColors> savedColors_;
};
