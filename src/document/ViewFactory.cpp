/*
 * Keeps one shared table that pairs kind numbers with kind names and opens views from either.
 * Creating by name looks the number up in that table and goes on as creating by number, which
 * leaves the work to the model's document. The table is filled in the constructor and shared as
 * const.
 */
#include "document/ViewFactory.h"

#include "document/HypertextDoc.h"
#include "model/document/Hypertext.h"

ViewFactory::ViewFactory() {
  Add("map", kMap);
  Add("chart", kChart);
  Add("outline", kOutline);
  Add("treemap", kTreemap);
  Add("text", kText);
  Add("info", kInfo);
  Add("attributePalette", kAttributePalette);
  Add("quickStamp", kQuickStamp);
  Add("explorer", kExplorer);
  Add("lynx", kLynx);
  Add("cloud", kCloud);
  Add("iris", kIris);
  Add("inspector", kInspector);
  Add("vemomap", kVemoMap);
  Add("vemochart", kVemoChart);
  Add("vemooutline", kVemoOutline);
  Add("vemonote", kVemoNote);
  Add("vemoNoter", kVemoNoter);
  Add("timeline", kTimeline);
}

void ViewFactory::Add(const std::string& name, int kind) {
  names_[kind] = name;
  kinds_[name] = kind;
}

std::string ViewFactory::Get(int kind) const {
  auto found = names_.find(kind);
  return found == names_.end() ? std::string() : found->second;
}

// Zero can mean "not found" because the named kinds start at 1, with "map".
int ViewFactory::Get(const std::string& name) const {
  auto found = kinds_.find(name);
  return found == kinds_.end() ? 0 : found->second;
}

const ViewFactory& ViewFactory::TheViewFactory() {
  // Built on the first call, so callers need no set-up step.
  static const ViewFactory table;
  return table;
}

ListedView* ViewFactory::Create(Hypertext* model, int kind, Node* note, bool makeNew) {
  // A null document casts to null too, so a missing model, a missing document and a document of
  // another class all give null.
  auto* document = model != nullptr ? dynamic_cast<HypertextDoc*>(model->GetDocument()) : nullptr;
  return document != nullptr ? document->ViewFactory(kind, note, makeNew) : nullptr;
}

ListedView* ViewFactory::Create(Hypertext* model, const std::string& name, Node* note,
                                bool makeNew) {
  const int kind = TheViewFactory().Get(name);
  return kind != 0 ? Create(model, kind, note, makeNew) : nullptr;
}
