/*
 * Shifts, stretches or shrinks link anchors so that they keep covering the same characters after a
 * text edit. The bundle methods skip links the document no longer has, then pass the others
 * through AdjustSpan, which holds the position arithmetic for both directions. Outbound links may
 * afterwards be deleted if their anchor became empty. An edit that leaves the text length
 * unchanged moves no anchor.
 */
#include "views/text/TextLinkManager.h"

#include <algorithm>
#include <limits>

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "views/TextDisplay.h"

namespace {

// The character the text engine keeps in place of an embedded picture.
constexpr char32_t kObjectCharacter = 0xFFFC;

// Sums are made in 64 bits and cut back here: -5 becomes 0, and anything above 2147483647 becomes
// that limit.
std::int32_t Clamped(std::int64_t value) {
  return std::int32_t(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

TextSpan Span(std::int64_t start, std::int64_t length) {
  return TextSpan(Clamped(start), std::uint32_t(Clamped(length)));
}

}  // namespace

void TextLinkManager::UpdateInboundLinks(const LinkBundle& links, const TextModRecord& edit) {
  for (Link* link : links)
    if (IsValid(link)) UpdateInboundLink(link, edit);
}

void TextLinkManager::UpdateOutboundLinks(const LinkBundle& links, const TextModRecord& edit,
                                          bool removeEmpty) {
  for (Link* link : links) {
    if (!IsValid(link)) continue;
    UpdateOutboundLink(link, edit);
    // Must follow the update, because ShouldDelete reads the moved start and length.
    if (removeEmpty && ShouldDelete(link, edit)) DeleteLink(link);
  }
}

void TextLinkManager::UpdateInboundLink(Link* link, const TextModRecord& edit) {
  if (link->GetDestStart() < 0 || edit.Delta() == 0) return;
  // A negative length is raised to 0 first, as the unsigned conversion would turn it into a huge
  // one.
  const TextSpan anchor(link->GetDestStart(), std::uint32_t(std::max(0, link->GetDestLength())));
  const TextSpan moved = AdjustSpan(anchor, edit.EditSpan(), edit.Delta(), !IsOptionSpace(edit));
  link->SetDestStart(moved.Start());
  link->SetDestLength(std::int32_t(moved.Length()));
}

void TextLinkManager::UpdateOutboundLink(Link* link, const TextModRecord& edit) {
  if (!link->IsTextLink() || edit.Delta() == 0) return;
  const TextSpan editSpan = edit.EditSpan();
  if (editSpan.Start() == link->GetSourceEnd() && IsOptionSpace(edit))
    DontColorOptionSpace(std::int32_t(editSpan.End()));
  const TextSpan anchor(link->GetSourceStart(),
                        std::uint32_t(std::max(0, link->GetSourceLength())));
  const TextSpan moved = AdjustSpan(anchor, editSpan, edit.Delta(), !IsOptionSpace(edit));
  link->SetSourceStart(moved.Start());
  link->SetSourceLength(std::int32_t(moved.Length()));
}

bool TextLinkManager::IsValid(const Link* link) const {
  return document_ != nullptr && document_->HasLink(link);
}

bool TextLinkManager::IsEmpty(const Link* link) const {
  return link->IsTextLink() && link->GetSourceLength() < 1;
}

bool TextLinkManager::WasGraphicLink(const Link* link) const {
  return link->GetGraphicRect().Right() > 0;
}

bool TextLinkManager::PictureAt(std::int32_t offset) const {
  return display_ != nullptr && offset >= 0 && offset < display_->GetTextLength() &&
         display_->GetChar(offset) == kObjectCharacter;
}

bool TextLinkManager::TypingWhereTheLinkUsedToBe(const Link* link,
                                                 const TextModRecord& edit) const {
  return edit.Offset() == link->GetSourceStart();
}

// The examples below use an anchor from 10 to 20.
TextSpan TextLinkManager::AdjustSpan(const TextSpan& anchor, const TextSpan& edit,
                                     std::int32_t delta, bool extends) const {
  const std::int64_t s = anchor.Start();
  const std::int64_t e = anchor.End();
  const std::int64_t l = e - s;
  const std::int64_t p = edit.Start();
  const std::int64_t q = edit.End();
  if (e < p) return anchor;
  // Three characters inserted at 10 push the anchor to 13 to 23. An empty anchor at 10 is not
  // pushed, so that with `extends` it takes in the typed text.
  if (q < s || (q == s && l > 0)) return Span(s + delta, l);
  // Deleting 5 to 12 (delta -7) leaves 20 - 5 - 7 = 8 characters, starting at 5.
  if (p < s) return Span(p, std::max<std::int64_t>(0, e - p + delta));
  // Deleting 15 to 25 keeps 10 to 15. Three characters inserted at 20 stay outside the anchor
  // unless `extends`, when the last line makes it 10 to 23.
  if (q >= e && (q != e || !extends)) return Span(s, p - s);
  return Span(s, std::max<std::int64_t>(0, l + delta));
}

void TextLinkManager::DontColorOptionSpace(std::int32_t offset) {
  if (display_ != nullptr) display_->DontColor(offset);
}

// Uses the document untested; UpdateOutboundLinks gets here only after IsValid has found one.
void TextLinkManager::DeleteLink(Link* link) {
  document_->Links()->Delete(link);
}

// Deleting all of an anchor from 10 to 20 leaves it empty at 10, where the edit was, so the link
// survives for retyping; a later edit elsewhere can remove it. A link with a graphic rectangle
// gets no such grace.
bool TextLinkManager::ShouldDelete(const Link* link, const TextModRecord& edit) const {
  return IsEmpty(link) && (WasGraphicLink(link) || !TypingWhereTheLinkUsedToBe(link, edit)) &&
         !PictureAt(link->GetSourceStart());
}
