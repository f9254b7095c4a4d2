// The roadmap: a small window about one note, with the notes that link to it
// listed on the left, the note itself drawn as on a map in the middle with
// its text below, and the notes it links to listed on the right. A double
// click in either list moves the roadmap to that note. Its size is
// remembered in the document's preferences.
#pragma once

#include <memory>
#include <string>

#include "model/links/LinkBundle.h"
#include "views/HypertextView.h"

class Hypertext;
class MapPane;
class NodeList;
class QnsWTextView;

class Roadmap : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Rdmp");
  static constexpr ResIDT kWindow = 222;
  static constexpr int kKind = 9;
  static constexpr PaneIDT kInboundList = 20;
  static constexpr PaneIDT kOutboundList = 21;
  static constexpr PaneIDT kMapPane = 50;
  static constexpr PaneIDT kTextPane = 60;

  // Registers the window class, the window and its maker ("Roadmap").
  static void Register();
  // Nothing for the root note; otherwise the window, shown.
  static HypertextView* CreateRoadmap(Hypertext* model, Node* note, LCommander* commander);
  // Nothing for the root note; 'nilP' when the window cannot be made.
  static Roadmap* Create(Hypertext* model, Node* note, LCommander* commander);

  Roadmap(const SWindowInfo& info, LCommander* super);
  ~Roadmap() override;

  std::string WindowTitle() const override;
  void DoGoTo(Node* note, long anchor) override;
  bool CanGoTo(Node* note, long anchor) const override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void TrackLinkTool() override;
  // 1 for a text area wider than 299 pixels, 0.75 from 200, else 0.5.
  double ScaleFactor() const override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  bool IsInView(const Node* note) const override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  void DoRedraw(const Node* note) override;
  bool IsRoadmap() const override { return true; }
  ViewMapPane* GetMapPane() const override;
  TextDisplay* GetTextPane() const override { return textDisplay_; }

  NodeList* InboundList() const { return inboundList_; }
  NodeList* OutboundList() const { return outboundList_; }
  MapPane* GetRoadmapPane() const { return mapPane_; }

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;

 private:
  void BuildLists();
  // The list with a chosen note, the inbound one first; null when neither.
  NodeList* ListWithChoice() const;
  void ShowNoteText(Node* note);
  void RememberSize() const;

  std::unique_ptr<LinkBundle> inbound_;
  std::unique_ptr<LinkBundle> outbound_;
  NodeList* inboundList_ = nullptr;
  NodeList* outboundList_ = nullptr;
  MapPane* mapPane_ = nullptr;
  QnsWTextView* textPane_ = nullptr;
  TextDisplay* textDisplay_ = nullptr;
};
