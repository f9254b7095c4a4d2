/*
 * Implements a link whose look is mostly looked up rather than stored. The link's name is the key
 * into the document's link types, and label, colour and visibility are read from there at each
 * call, so an edited type shows without touching its links. The anchors, the CSS class and an
 * optional style belong to the link itself. DoEdit works on a LinkRecord and leaves the link
 * unchanged; applying the record is up to the caller.
 */
#include "model/links/CLink.h"

#include "foundation/core/Failure.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/SMenu.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkTypes.h"
#include "model/links/Linked.h"

namespace {

// The record's source, which every program link has.
Linked* SourceOf(const LinkRecord& record) {
  // Called while the base class's arguments are evaluated, so a missing source is refused before
  // it is dereferenced.
  return ThrowIfNil(record.source, "a link needs a source");
}

std::string NameOf(const Linked* end) {
  return end != nullptr ? end->Name() : std::string();
}

// Collects what LinkTypes::BuildMenu puts in a popup: the type names and the
// current item.
class TypeList : public SMenu {
 public:
  int GetCount() const override { return int(names.size()); }
  std::string GetString(int index) const override {
    // Menu items count from 1: with three names, item 1 is names[0], while 0 and 4 give an empty
    // string.
    return index >= 1 && index <= GetCount() ? names[std::size_t(index - 1)] : std::string();
  }
  void Clear() override { names.clear(); }
  // The command is dropped, as the form needs just the names.
  void Add(const std::string& text, CommandT command) override { names.push_back(text); }
  void SetCurrentItem(int index) override { current = index; }
  int GetCurrentItem() const override { return current; }
  using SMenu::SetCurrentItem;

  std::vector<std::string> names;
  int current = 0;
};

}  // namespace

CLink::CLink(const LinkRecord& record)
    : Link(SourceOf(record)->GetHypertext(), record.name, record.guard, record.source, record.dest),
      sourceAnchor_(record.sourceStart, record.sourceLength),
      destAnchor_(record.destStart, record.destLength) {
  // The base constructor was given the source too, but virtual calls made there cannot reach this
  // class. This call is what marks the source of a prototype link.
  CLink::SetSource(record.source);
  SetDest(record.dest);
  style_ = record.style;
  if (!record.url.empty()) {
    SetURL(record.url);
    SetTarget(record.target);
    SetTitle(record.title);
  }
  cssClass_ = record.cssClass;
}

std::unique_ptr<Link> CLink::Clone(Node* note) const {
  // Goes through the constructor, so the copy gets the same source check and prototype marking.
  return std::make_unique<CLink>(LinkRecord(this));
}

void CLink::SetSource(Linked* end) {
  ThrowIfNil(end, "a link needs a source");
  Link::SetSource(end);
  if (IsPrototype()) end->Set("IsPrototype", "true");
}

LinkType CLink::Type() const {
  LinkTypes* types = Document() != nullptr ? Document()->GetLinkTypes() : nullptr;
  return types != nullptr ? types->Get(Name(), false) : LinkTypes::DefaultType(Name());
}

std::string CLink::Label() const {
  return Type().Label();
}

PColor CLink::GetColor() const {
  return Type().Color();
}

std::string CLink::GetColorString() const {
  return Type().ColorString();
}

LinkStyle CLink::GetStyle() const {
  // A normal style means "none of its own", so a link cannot use it to override a type that has
  // another style.
  return style_.IsNormal() ? Type().Style() : style_;
}

bool CLink::Visible() const {
  return Type().Visible();
}

bool CLink::ShowLabel() const {
  // Asked of every link at each drawing: read in place, not from a copy.
  const LinkTypes* types = Document() != nullptr ? Document()->GetLinkTypes() : nullptr;
  // Find gives null for a name that is not in the table, and the default type then answers.
  const LinkType* type = types != nullptr ? types->Find(Name()) : nullptr;
  return type != nullptr ? type->ShowLabel() : LinkTypes::DefaultType(Name()).ShowLabel();
}

void CLink::SetSourceStart(std::int32_t start) {
  sourceAnchor_.SetStart(start);
}

void CLink::SetSourceLength(std::int32_t length) {
  sourceAnchor_.SetLength(length);
}

void CLink::SetSourceEnd(std::int64_t end) {
  sourceAnchor_.SetEnd(end);
}

void CLink::SetDestStart(std::int32_t start) {
  destAnchor_.SetStart(start);
}

void CLink::SetDestEnd(std::int64_t end) {
  destAnchor_.SetEnd(end);
}

void CLink::SetDestLength(std::int32_t length) {
  destAnchor_.SetLength(length);
}

bool CLink::Edit(LinkRecord& record) {
  return DoEdit(this, record);
}

int CLink::StyleItem(const LinkStyle& style) {
  if (style.IsNormal()) return 1;
  // Code 1 gives item 3 and code 4 gives item 6; DoEdit reverses this by subtracting 2.
  for (std::uint32_t code = 1; code <= 4; ++code) {
    if (style == LinkStyle(code)) return int(code) + 2;
  }
  return 0;
}

bool CLink::DoEdit(Link* link, LinkRecord& record) {
  Hypertext* document = record.source != nullptr ? record.source->GetHypertext() : nullptr;
  // Also covers a record without a source, which yields no document and so no table. The source
  // can be used below without another test.
  LinkTypes& types = *ThrowIfNil(document != nullptr ? document->GetLinkTypes() : nullptr,
                                 "the document keeps no link types");
  const bool canDelete = link != nullptr && record.source->CanEdit();
  TypeList list;
  types.BuildMenu(&list, record.name);
  Questions::TypedLinkForm form;
  form.types = list.names;
  form.typeItem = list.current;
  form.type = record.name;
  form.webLink = !record.url.empty();
  if (form.webLink) form.url = record.url;
  form.target = record.target;
  form.title = record.title;
  form.cssClass = record.cssClass;
  form.styleItem = StyleItem(record.style);
  const Questions::LabelOf labelOf = [&types](const std::string& name) {
    return types.GetLabel(name);
  };
  switch (Questions::Current().EditTypedLink(form, NameOf(record.source), NameOf(record.dest),
                                             canDelete, labelOf)) {
    case Questions::LinkChoice::kOK:
      // The text may be a label or a name, but the record must keep the type's name, because that
      // is what Type looks up.
      record.name = types.GetForLabel(form.type, true).Name();
      record.url = form.url;
      record.target = form.target;
      record.title = form.title;
      record.cssClass = form.cssClass;
      // Item 0 stands for a style the dialog cannot show, so the record's style is kept. Item 1
      // would give -1 and is raised to 0, the normal style; item 5 gives code 3.
      if (form.styleItem != 0)
        record.style = LinkStyle(std::uint32_t(std::max(0, form.styleItem - 2)));
      return true;
    case Questions::LinkChoice::kDelete:
      // Tested again here, so a delete answer for a link being made, or for a source that cannot
      // be edited, does nothing. The result is false even after a deletion, since the record holds
      // nothing to apply.
      if (canDelete) {
        ThrowIfNil(EditingActions::Installed(), "no editing actions to post a link deletion")
            ->DeleteLink(link);
      }
      return false;
    case Questions::LinkChoice::kCancel:
      break;
  }
  return false;
}
