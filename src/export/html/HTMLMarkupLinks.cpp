// The conversion's pictures, movies and link anchors.
#include <algorithm>

#include "export/files/ExportFileManager.h"
#include "export/html/HTMLMarkup.h"
#include "export/html/LinkCluster.h"
#include "export/templates/ExportTemplate.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/ExportedPages.h"
#include "model/notes/Node.h"

namespace {

// Adds the quotes only; a quote inside the text has to be encoded beforehand.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The note's text links that are not hidden, by the start of their anchors.
std::vector<const Link*> TextLinksFrom(const Node* note) {
  std::vector<const Link*> links;
  Hypertext* document = note->GetHypertext();
  if (document == nullptr || document->Links() == nullptr) return links;
  for (const Link* link : document->Links()->ListTextLinksFrom(note, false)) links.push_back(link);
  // AddTextLinks compares a link only with the latest cluster, so anchors must come in the order
  // of their starts. Given 0-5, 10-12 and 3-8 unsorted, the third would be compared with 10-12 and
  // its overlap with 0-5 missed. Links with equal starts keep the manager's order, which decides
  // whose class a cluster takes.
  std::stable_sort(links.begin(), links.end(), [](const Link* a, const Link* b) {
    return a->GetSourceStart() < b->GetSourceStart();
  });
  return links;
}

}  // namespace

bool HTMLMarkup::IsExported(const Node* note) {
  return ExportedPages::PageFor(note) != nullptr;
}

void HTMLMarkup::AddImages() {
  if (context_ == nullptr) return;
  const Content& content = note_->GetContent();
  const std::string imageStart = note_->GetString("HTMLImageStart");
  const std::string imageEnd = note_->GetString("HTMLImageEnd");
  for (int i = 0; i < content.CountPictures(); ++i) {
    const long stored = content.GetPicturePosition(i);
    // Stored positions count the pictures themselves while tag positions count text only, so the
    // pictures before this one are taken off: stored 11 with one picture before it gives 10. The
    // clamp keeps a negative position from becoming a huge unsigned number.
    const long position = stored - content.CountPicturesBefore((unsigned long)std::max(0L, stored));
    // A picture past the cut is not shown, so the export need not write it.
    if (position > limit_) continue;
    const SRect frame = content.GetPictureFrame(i);
    const std::string size = "width=" + Quoted(std::to_string(std::int16_t(frame.Right() - frame.Left()))) +
                             " height=" + Quoted(std::to_string(std::int16_t(frame.Bottom() - frame.Top()))) + " ";
    std::string file = context_->ImageFileName(note_, i);
    std::string element;
    if (content.IsMovie(i)) {
      // The movie suffix replaces whatever follows the last dot: "clip.jpg" becomes "clip.mov". A
      // name without a dot is only extended.
      if (const std::size_t dot = file.rfind('.'); dot != std::string::npos) file.erase(dot);
      element = "\r<embed src=" + Quoted(file + ".mov") + " " + size + ">\r";
    } else {
      element = "\r" + imageStart + " src=" + Quoted(file) + " " + size + "alt=\"\" " + imageEnd + "\r";
    }
    Add(element, position, false);
  }
}

std::string HTMLMarkup::LinkAttribute(const std::string& name, const std::string& value) const {
  // An empty value leaves the attribute out altogether. The spaces around a result let callers
  // join attributes without separators.
  if (value.empty()) return {};
  return " " + name + "=" + Quoted(EncodeQuotes(EntityFilter(value, false, false))) + " ";
}

// Web links made without a template write title, class, target; anchors of
// clusters write title, target, class.
std::string HTMLMarkup::WebLinkAttributes(const Link& link) const {
  return LinkAttribute("title", link.Title()) + LinkAttribute("class", link.GetCSSClass()) +
         LinkAttribute("target", link.Target());
}

void HTMLMarkup::AddWebLinks() {
  for (const Link* link : TextLinksFrom(note_)) {
    // Page addresses come from the template, so without one a link that carries no address of its
    // own is dropped.
    if (link->URL().empty()) continue;
    Enclose("<a href=" + Quoted(EncodeQuotes(link->URL())) + " " + WebLinkAttributes(*link) +
                " >",
            link->GetSourceStart(), "</a>", long(link->GetSourceEnd()));
  }
}

void HTMLMarkup::AddTextLinks() {
  if (context_ == nullptr) {
    AddWebLinks();
    return;
  }
  if (!context_->HasTextLinks()) return;
  // An empty cluster up front keeps back() valid and accepts whichever text link comes first. If
  // none comes, the count test below passes over it.
  clusters_.push_back(std::make_unique<LinkCluster>());
  for (const Link* link : TextLinksFrom(note_->GetOriginal())) {
    if (link->DestNode() == note_) continue;
    if (!link->IsWebLink() && !IsExported(link->DestNode())) continue;
    // The cluster's range grows with its links: anchors 0-5 and 3-8 join into 0-8, and one at 8-12
    // starts a new cluster because ends are exclusive.
    if (!clusters_.back()->Contains(link)) clusters_.push_back(std::make_unique<LinkCluster>());
    clusters_.back()->Add(link);
  }
  for (const auto& cluster : clusters_) {
    if (cluster->GetCount() == 0) continue;
    std::string opening;
    // The count is of different destinations, so two overlapping links to the same note still give
    // a direct anchor.
    if (cluster->GetCount() > 1) {
      std::string list;
      cluster->ToHTML(list, context_, note_);
      // Writing the list page is the template's own business, done while it
      // converts this text.
      const std::string page =
          ExportFileManager::UnixPath(const_cast<ExportTemplate*>(context_)->ExportAuxFile(note_, list));
      // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is used.
      opening = "<a href=" + Quoted(ExportFileManager::URLPath(page.substr(page.rfind('/') + 1))) + ">";
    } else {
      const std::string attributes = LinkAttribute("title", cluster->Title()) +
                                     LinkAttribute("target", cluster->Target()) +
                                     LinkAttribute("class", cluster->GetCSSClass());
      opening = cluster->URL().empty()
                    ? "<a href=" + Quoted(EncodeQuotes(context_->URLFor(cluster->GetDestination(), fileNote_))) +
                          attributes + ">"
                    : "<a href=" + Quoted(EncodeQuotes(cluster->URL())) + " " + attributes + " >";
    }
    Enclose(opening, cluster->Start(), "</a>", cluster->End());
  }
}
