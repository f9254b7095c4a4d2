/*
 * Makes or removes links between the note and each note the designator names. For each of them
 * Value calls Prepare to set the two ends, MayLink to ask whether both may change, and DoIt to
 * act. The linkFrom forms replace Prepare to swap the ends and the unlink forms replace DoIt, so
 * one loop serves all four. The ends and the type are members, so AlreadyLinked and DoIt work on
 * the pair set last.
 */
#include "language/functions/AALinkTo.h"

#include <boost/regex.hpp>

#include "foundation/text/Parser.h"
#include "model/agents/ActingFor.h"
#include "model/notes/HTPath.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"

const char* const AALinkTo::kUntitled = "*untitled";

namespace {
// Whether a link of that type name counts as one of the wanted type.
bool OfType(const std::string& name, const std::string& type) {
  // kUntitled is compared as text before the regular expression is tried, since its leading "*"
  // has nothing to repeat and would not compile.
  if (type.empty() || type == "*" || type == AALinkTo::kUntitled) return true;
  try {
    const boost::regex pattern(type, boost::regex::perl);
    // A search, not a full match: the type "ref" also accepts "reference". A link without a name
    // is matched as "untitled".
    return boost::regex_search(name.empty() ? std::string("untitled") : name, pattern);
  } catch (const std::exception&) {
    // A type that is no pattern (or too costly to match) is the exact name.
    return name == type;
  }
}
}  // namespace

AALinkTo::AALinkTo(std::unique_ptr<AAExpression> arguments)
    : AAExpression("linkTo"), arguments_(std::move(arguments)) {}

std::string AALinkTo::Value(Node* note, Groups& groups) {
  if (note == nullptr || note->IsHidden() || !arguments_) return {};
  target_ = arguments_->Value(note, groups);
  if (target_.empty()) return {};
  AAExpression* type = arguments_->GetNextArgument();
  type_ = type != nullptr ? Parser::TrimQuotes(type->Value(note, groups)) : kUntitled;
  for (Node* designated : HTPath(target_).All(note)) {
    // Pairs handled before this one keep their change; nothing is rolled back.
    if (designated == nullptr || designated->IsHidden()) return {};
    Prepare(note, designated);
    // A pair that may not change is passed over, and the result can still be kTrue.
    if (MayLink(note)) DoIt();
  }
  return kTrue;
}

Link* AALinkTo::AlreadyLinked() const {
  if (source_ == nullptr || destination_ == nullptr) return nullptr;
  for (Link* link : source_->OutboundLinks()) {
    if (!link->IsHidden() && link->DestNode() == destination_ && OfType(link->Name(), type_)) {
      return link;
    }
  }
  return nullptr;
}

void AALinkTo::DoIt() const {
  Hypertext* document = source_ != nullptr ? source_->GetHypertext() : nullptr;
  // The check runs for each pair, so a note designated twice gets one link.
  if (document == nullptr || AlreadyLinked() != nullptr) return;
  LinkRecord record;
  record.source = source_;
  record.dest = destination_;
  record.name = type_;
  document->Links()->Add(document->CreateLink(record));
}

void AALinkTo::Prepare(Node* context, Node* designated) {
  SetEnds(context, designated);
}

// A link is part of both its ends.
bool AALinkTo::MayLink(const Node* context) const {
  return ActingFor::MayChange(context, source_) && ActingFor::MayChange(context, destination_);
}

void AALinkTo::SetEnds(Node* source, Node* destination) {
  source_ = source;
  destination_ = destination;
}

void AALinkTo::Unlink() const {
  Link* link = AlreadyLinked();
  // A link was found only if source_ is set, so source_ needs no check of its own here.
  if (link != nullptr) source_->GetHypertext()->Links()->Delete(link);
}

void AAUnlinkTo::DoIt() const {
  Unlink();
}

void AALinkFrom::Prepare(Node* context, Node* designated) {
  SetEnds(designated, context);
}

void AAUnlinkFrom::DoIt() const {
  Unlink();
}
