// The assignment operations of AAExpression: storing a value, or one facet of a
// date or colour, into a note's attribute.
#include <algorithm>
#include <cstdint>

#include "foundation/drawing/PColor.h"
#include "foundation/time/STime.h"
#include "language/parser/AAExpression.h"
#include "language/parser/AttributeToken.h"
#include "language/parser/EvaluationWork.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

namespace {
using DatePart = STime (STime::*)(int) const;

// Pairs a facet name with the STime method that takes the new number and gives the changed date,
// so one loop serves every date facet.
struct DateFacet {
  const char* name;
  DatePart part;
};

constexpr DateFacet kDateFacets[] = {
    {"year", &STime::ForYear}, {"month", &STime::ForMonth},   {"day", &STime::ForDay},
    {"hour", &STime::ForHour}, {"minute", &STime::ForMinute},
};

// Pairs a facet name with a pointer to the channel it changes.
struct ColorFacet {
  const char* name;
  std::uint16_t RGBColor::*channel;
};

constexpr ColorFacet kColorFacets[] = {
    {"red", &RGBColor::red}, {"green", &RGBColor::green}, {"blue", &RGBColor::blue}};

// The first three values serve as indexes into the array of hue, saturation and brightness, so
// their order must stay that of ToHSV's arguments. kNone would index past its end and must be
// turned away first.
enum class HSVPart { kHue, kSaturation, kBrightness, kNone };

HSVPart HSVPartOf(const std::string& facet) {
  if (facet == "hue") return HSVPart::kHue;
  if (facet == "saturation") return HSVPart::kSaturation;
  if (facet == "brightness") return HSVPart::kBrightness;
  return HSVPart::kNone;
}

// 0-255 widened to the 16-bit channel; kept inside the channel's range.
std::uint16_t Channel(int component) {
  // Multiplying by 257 maps 255 to exactly 65535. 300 gives 77100 and is cut to 65535; -5 gives
  // -1285 and becomes 0. The product is taken in 64 bits, so a large number cannot overflow before
  // it is clamped.
  return static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(std::int64_t{component} * 257, 0, 0xFFFF));
}

PColor ColorOf(Node* target, const std::string& name) {
  return target->TranslateColor(target->GetString(name));
}

// True means that the facet was one of the date's and has been stored; false leaves the note
// untouched, so the caller can try the next group of facets.
bool SetDatePart(Node* target, const std::string& name, const std::string& facet, int n) {
  for (const DateFacet& date : kDateFacets) {
    if (facet == date.name) {
      target->Set(name, (target->GetDate(name).*date.part)(n));
      return true;
    }
  }
  return false;
}

bool SetColorChannel(Node* target, const std::string& name, const std::string& facet, int n) {
  for (const ColorFacet& color : kColorFacets) {
    if (facet == color.name) {
      // The whole colour is read and written back, so the other two channels keep their values.
      RGBColor channels = ColorOf(target, name).Channels();
      channels.*color.channel = Channel(n);
      target->Set(name, PColor::ToString(channels));
      return true;
    }
  }
  return false;
}

bool SetHSVPart(Node* target, const std::string& name, const std::string& facet, int n) {
  const HSVPart part = HSVPartOf(facet);
  if (part == HSVPart::kNone) return false;
  double hsv[3];
  ColorOf(target, name).ToHSV(hsv[0], hsv[1], hsv[2]);
  // The number goes in as given, without the scaling a red, green or blue channel gets.
  hsv[static_cast<int>(part)] = n;
  target->Set(name, PColor::ToString(PColor::HSV(hsv[0], hsv[1], hsv[2])));
  return true;
}

// A value cut short by the evaluation's work would store a wrong result: a
// text attribute gets the report instead, so the note says what stopped it;
// any other attribute or facet keeps its value.
std::string StoreReport(Node* target, const AttributeToken& token, const Attribute* attribute) {
  if (!token.Facet().empty() || attribute == nullptr || !attribute->IsValid() ||
      !attribute->IsString()) {
    return {};
  }
  target->Set(token.Name(), EvaluationWork::Report());
  return EvaluationWork::Report();
}
}  // namespace

std::string AAExpression::DoAssign(Node* target, Node* context, const AttributeToken& token,
                                   Groups& groups) {
  // Evaluated for the context before the target is checked, so the expression's side effects
  // happen even when there is no target.
  const std::string text = Value(context, groups);
  if (target == nullptr) return {};
  const std::string& name = token.Name();
  const Attribute* attribute = target->GetAttribute(name);
  // Must stand after the evaluation, whose work it asks about, and before every store below, so
  // that a cut-off value is not written.
  if (EvaluationWork::RanOut()) return StoreReport(target, token, attribute);
  if (!token.Facet().empty()) return SetFacet(target, token, text);
  if (attribute != nullptr && attribute->IsSet()) {
    target->SetSet(name, text);
    // Gives what the note now holds, which need not be the text passed in.
    return target->GetString(name);
  }
  target->Set(name, text);
  return text;
}

// The facet's name alone chooses the operation: "month" with the text "3" replaces the date's
// month by 3, and "red" with "255" sets that channel to 65535. The names do not overlap, so at
// most one of the three stores; an unknown name stores nothing and gives the empty text.
std::string AAExpression::SetFacet(Node* target, const AttributeToken& token,
                                   const std::string& text) {
  if (target == nullptr) return {};
  const int n = NumberFor(text);
  const std::string& name = token.Name();
  const std::string& facet = token.Facet();
  const bool stored = SetDatePart(target, name, facet, n) ||
                      SetColorChannel(target, name, facet, n) || SetHSVPart(target, name, facet, n);
  return stored ? target->GetString(name) : std::string();
}
