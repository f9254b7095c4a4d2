// The fixture of the Links, Locate and Paths windows' tests: the Attributes
// palette's document of the program's own format with links between its
// notes, a view maker that records the text windows asked for, and the
// document saved and read back into a second document.
//
//   Desk
//     Plans  --agree--> Market, --(none)--> Garden, text link "seed" --> Garden
//     Market
//     Garden --agree--> Plans
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "palettes/AttributePaletteTest.h"
#include "views/HypertextView.h"
#include "views/ViewMaker.h"

// Records the views asked for and opens none.
class LoggingMaker : public ViewMaker {
 public:
  explicit LoggingMaker(std::vector<std::string>& log) : log_(log) {}
  HypertextView* Open(int kind, Node* note) override {
    log_.push_back("open " + std::to_string(kind) + " " + (note != nullptr ? note->Name() : "none"));
    return nullptr;
  }

 private:
  std::vector<std::string>& log_;
};

class LinkBrowserTest : public AttributePaletteTest {
 protected:
  LinkBrowserTest() {
    plans->SetText("Sow the seed early");
    agree = MakeLink(plans, market, "agree");
    plain = MakeLink(plans, garden, "");
    anchored = MakeLink(plans, garden, "example", 8, 4);
    back = MakeLink(garden, plans, "agree");
    document->SetModified(false);
  }
  ~LinkBrowserTest() override { delete reopened; }

  Link* MakeLink(Node* from, Node* to, const std::string& name, std::int32_t start = -1, std::int32_t length = 0) {
    LinkRecord record(from, start, length, SRect());
    record.dest = to;
    record.name = name;
    return model->Links()->Add(model->CreateLink(record));
  }

  // The document saved and read into a new one; its model, null when either failed.
  Hypertext* SavedAndReopened() {
    const std::filesystem::path path = user.Home() / "Reopened.lrd";
    dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{path, false});
    if (!document->SaveAs()) return nullptr;
    delete reopened;
    reopened = TovraDoc::Create(&application);
    if (!reopened->Open(path, false)) return nullptr;
    return reopened->GetHypertext();
  }

  // Names of the links from the note, in the document's link order.
  static std::vector<std::string> OutboundNames(const Node* note) {
    std::vector<std::string> names;
    for (const Link* link : note->OutboundLinks()) {
      const Node* dest = link->DestNode();
      names.push_back(link->Name() + ">" + (dest != nullptr ? dest->Name() : "?"));
    }
    return names;
  }

  Link* agree = nullptr;
  Link* plain = nullptr;
  Link* anchored = nullptr;
  Link* back = nullptr;
  TovraDoc* reopened = nullptr;
  std::vector<std::string> opened;
  ScopedInstall<LoggingMaker, ViewMaker> maker_{std::make_unique<LoggingMaker>(opened)};
};
