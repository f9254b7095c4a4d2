/*
 * Builds and copies adornments, answers what they may do, and arranges the notes lying on them.
 * Both Create functions construct under the parent first and start the note last, when asked.
 * Cleanup picks the siblings that lie on the adornment and hands them to a short-lived
 * AdornmentValet, which does the sorting and moving.
 */
#include "model/adornments/Adornment.h"

#include "foundation/changes/StChanges.h"
#include "model/adornments/AdornmentSettings.h"
#include "model/adornments/AdornmentValet.h"
#include "model/seams/EditingActions.h"

namespace {
// The size of an adornment made from settings, in map units.
constexpr double kMadeSize = 5.0;
}  // namespace

Adornment* Adornment::Create(const AdornmentSettings& settings, Node* parent, Node* after, double x,
                             double y, bool start) {
  // The smart pointer owns the adornment until release, so an exception from the settings or from
  // Initialize destroys it.
  auto adornment = std::make_unique<Adornment>("", parent, after, x, y);
  {
    // The inner scope closes the batch before Initialize runs, so the size, the settings and the
    // change notice belong together.
    StChanges batch(adornment.get());
    adornment->SetDouble("Width", kMadeSize);
    adornment->SetDouble("Height", kMadeSize);
    // Written after the size, so a Width or Height among the settings replaces the 5.
    settings.Set(adornment.get());
    adornment->Changed(kChangeAdornment);
  }
  if (start) adornment->Initialize();
  return adornment.release();
}

Adornment* Adornment::Create(Node* parent, Node* after, double x, double y, bool start) {
  auto adornment = std::make_unique<Adornment>("", parent, after, x, y);
  if (start) adornment->Initialize();
  return adornment.release();
}

// The parent met it while it was still being built, as a plain note.
Adornment::Adornment(const char* name, Node* parent, Node* after, double x, double y)
    : CNode(name, parent, after, x, y) {
  if (Node* father = Father()) father->AdornmentJoined();
}

// The note's copy would be named " copy".
Adornment::Adornment(const Adornment& source) : CNode(source) {
  Initialize();
  // Each adornment owns its picture alone, so the copy needs a Picture of its own.
  if (source.picture_ != nullptr) picture_ = std::make_unique<Picture>(*source.picture_);
  if (source.Name().empty()) SetName("");
}

Adornment::~Adornment() = default;

std::unique_ptr<Node> Adornment::Clone(bool withLinks) const {
  // The flag is not consulted; both values give the same copy.
  return std::make_unique<Adornment>(*this);
}

std::string Adornment::XMLKind() const {
  return "adornment";
}

void Adornment::ForPicture(const Picture& picture) {
  picture_ = std::make_unique<Picture>(picture);
}

std::unique_ptr<Picture> Adornment::GetPicture() const {
  return picture_ != nullptr ? std::make_unique<Picture>(*picture_) : nullptr;
}

bool Adornment::Do(NodeVector& changed, bool always) {
  return false;
}

bool Adornment::IsAdornment() const {
  return true;
}

bool Adornment::CanLink() const {
  return false;
}

bool Adornment::CanBeAliased() const {
  return false;
}

bool Adornment::CanReceiveChildren() const {
  return false;
}

bool Adornment::IsExportable() const {
  return false;
}

void Adornment::Rename(bool flag) {
  if (IsRoot() || !CanEdit()) return;
  // With no editing actions installed, the request is dropped silently.
  if (EditingActions* editing = EditingActions::Installed()) editing->EditAdornment(this);
}

void Adornment::Rename() {
  Rename(false);
}

// Other adornments lying on this one are background too, and keep their place.
void Adornment::Cleanup() {
  Node* parent = Father();
  // A priority of 0 still arranges, while -1 turns arranging off, as does an empty query.
  if (parent == nullptr || GetString("AgentQuery").empty() || GetLong("AgentPriority") < 0) return;
  NodeVector lying;
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    if (child != this && !child->IsAdornment() && child->OnAdornment(this)) lying.push_back(child);
  }
  // The valet gets the whole list, since it sorts before it breaks rows. On an adornment 5 wide at
  // x 0, rows run from 0.5 to 4.5: notes 2 wide go to 0.5 and 2.5, and the third starts a new row.
  if (!lying.empty()) AdornmentValet(this, lying).Do();
}
