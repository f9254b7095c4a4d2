/*
 * Turns link colours on and off through a text display, with colours taken from the text policy. A
 * request to show or hide goes to the display with the policy's three colours; the pane behind it
 * walks its links and calls ColorTextSpan back for each valid text anchor, which decides and
 * paints. Without a policy nothing is painted. The hidden flag and the deadline record that an
 * edit has hidden the colours.
 */
#include "views/text/LinkPainter.h"

#include "foundation/time/Clock.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"

void LinkPainter::RefreshColoredTextLinks() {
  display_->FocusDraw(display_->GetPane());
  if (AlwaysShows()) ShowColoredTextLinks();
}

void LinkPainter::ShowColoredTextLinks() {
  ColoredTextLinks(true);
}

void LinkPainter::HideColoredTextLinks() {
  ColoredTextLinks(false);
}

void LinkPainter::ColoredTextLinks(bool show) {
  const TextPolicy* policy = GetTextPolicy();
  if (policy == nullptr) return;
  display_->ColoredTextLinks(policy->TextColor(), policy->TextLinkColor(),
                             policy->VisitedLinkColor(), show);
}

bool LinkPainter::ColorTextSpan(const TextSpan& span, const PColor& text, const PColor& link,
                                const PColor& visited, bool show) {
  // Hiding touches only a span that lies wholly in the visited or the link colour; a span of mixed
  // colours fails both tests and stays as it is.
  if (!show && !HasColor(span, visited) && !HasColor(span, link)) return false;
  const PColor& color = !show ? text : span.GetFlag() ? visited : link;
  // Recolouring lays the paragraph out again: links keep their colour while typing.
  if (show && HasColor(span, color)) return false;
  const RGBColor channels = color.Channels();
  display_->SetOneAttribute(span.Start(), std::int32_t(span.End()), kColorTag, &channels,
                            kColorSize);
  return true;
}

void LinkPainter::HideLinkColorsWhileEditing() {
  // The flag lets only the first edit of a burst repaint, while each edit moves the deadline: an
  // edit at tick 1000 sets it to 1119, and one at tick 1050 moves it to 1169.
  if (AlwaysShows() && !hidden_) {
    HideColoredTextLinks();
    hidden_ = true;
  }
  deadline_ = Clock::Current().Ticks() + kEditingPause;
}

TextPolicy* LinkPainter::GetTextPolicy() const {
  return display_->GetTextPolicy();
}

PColor LinkPainter::ActiveLinkColor() const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr ? policy->ActiveLinkColor() : PColor::Black();
}

PColor LinkPainter::LinkColor() const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr ? policy->TextLinkColor() : PColor::Black();
}

bool LinkPainter::HasColor(const TextSpan& span, const PColor& color) const {
  const RGBColor channels = color.Channels();
  bool continuous = false;
  bool matches = false;
  display_->MatchAttributes(span.Start(), std::int32_t(span.End()), kColorTag, kColorSize, 0,
                            &channels, &continuous, &matches);
  // One character in another colour makes the span not continuous, which is enough for false.
  return continuous && matches;
}

bool LinkPainter::AlwaysShows() const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr && policy->AlwaysShowColoredTextLinks();
}
