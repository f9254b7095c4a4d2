// The macro list of the Attributes palette and what takes the macros dropped
// on it. The list shows the macros by name and keeps each one's text, so that
// a row dragged away carries the whole macro to another document's list; a
// macro dropped here is handed to the list's acceptor (the macros panel).
#pragma once

#include <map>
#include <string>

#include "foundation/seams/Recipient.h"
#include "palettes/attributes/PanelList.h"

class MacroList;

class MacroAcceptor {
 public:
  virtual ~MacroAcceptor() = default;
  // Defines the macro; nothing here.
  virtual void AddMacro(const std::string& name, const std::string& value) {}
};

class MacroListView : public PanelList, public Recipient {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Smcr");

  MacroListView(const SPaneInfo& info, const SViewInfo& viewInfo = {});
  using Recipient::Accept;
  using Recipient::IsAcceptable;

  // The acceptor of dropped macros (not owned); none takes no drops.
  void SetViewer(MacroAcceptor* acceptor) { acceptor_ = acceptor; }
  // One row per macro in the list's order, each text kept for a drag.
  void Fill(const MacroList& macros);

  bool IsAcceptable(MacroDrag* drag) override { return acceptor_ != nullptr; }
  bool Accept(MacroDrag* drag, std::uint32_t attributes, const SRect& bounds) override;

 protected:
  // A press on a row that moves away drags its macro; a double click is told.
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;

 private:
  MacroAcceptor* acceptor_ = nullptr;
  std::map<std::string, std::string> texts_;
};
