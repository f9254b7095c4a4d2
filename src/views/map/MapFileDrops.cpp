/*
 * Receives files dropped on the map pane and turns them into notes, picture adornments or a colour
 * scheme. During the drag a file is only looked at; on the drop its kind is worked out and picks
 * one of the receiving routes. The routes that make notes find the target from the pointer, make
 * or read a note under it or under the viewed note, and have MapDrops or MapTextDrops put it in
 * place, so the notes belong to the drop being received. Problems with a file's content are told
 * to the user, and the drop still counts as taken.
 */
#include "views/map/MapFileDrops.h"

#include "document/ClipboardReader.h"
#include "document/ClipboardWriter.h"
#include "document/DocumentFormat.h"
#include "document/HypertextDoc.h"
#include "document/QnsFile.h"
#include "document/import/FreemindReader.h"
#include "document/import/OPMLReader.h"
#include "document/import/TextImporter.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "views/map/ColorSchemeDrop.h"
#include "model/notes/Node.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/map/DroppedFile.h"
#include "views/map/MapDrops.h"
#include "views/map/MapTextDrops.h"

namespace {

// The root of a document file's notes, read into the reader's model, or for
// the earlier product's files into a model of their own that the reader
// serves; null when the file cannot be read (the format told the user why).
Node* ReadDocument(const SFile& file, DroppedFile::Kind kind, HypertextDoc& reader,
                   std::unique_ptr<Hypertext>& model) {
  if (kind == DroppedFile::Kind::kQuennscape) {
    model = std::make_unique<Hypertext>(file, &reader);
    QnsFile::DoRead(model.get());
    return model->Root();
  }
  DocumentFormat* format = ThrowIfNil(DocumentFormat::Installed(), "no document format");
  SFile copy(file);
  return format->Read(reader, copy) ? reader.GetHypertext()->Root() : nullptr;
}

}  // namespace

// The reason is a clause without a full stop, since it is set into a sentence: "a.txt" could not
// be dropped: it cannot be read.
void MapFileDrops::FileFailed(const SFile& file, const std::string& reason) const {
  warn("\"" + file.Name() + "\" could not be dropped: " + reason + ".");
}

bool MapFileDrops::IsAcceptable(FileDrag* drag) {
  // The target comes first: this call sets the cursor and remembers the note, and until its second
  // look at a note the file itself is not examined.
  if (!drops_.CanCreateNodeFrom(drag)) return false;
  std::string path;
  return drag->GetFileInfo(path) && DroppedFile(path).IsAcceptable();
}

bool MapFileDrops::Accept(FileDrag* drag, const SRect& itemBounds) {
  std::string path;
  if (!drag->GetFileInfo(path)) return false;
  return ReceiveFile(DroppedFile(path).File(), drag, itemBounds);
}

bool MapFileDrops::ReceiveFile(const SFile& file, FileDrag* drag, const SRect& bounds) {
  using Kind = DroppedFile::Kind;
  // The kind is worked out again at the drop, because the file may have gone or changed since the
  // drag looked at it.
  switch (DroppedFile(file.UnixPath()).GetKind()) {
    case Kind::kMissing:
      FileFailed(file, "it no longer exists");
      return false;
    case Kind::kNotAFile:
      FileFailed(file, "it is not a file that can be read");
      return false;
    case Kind::kQuennscape:
    case Kind::kDocument:
      // Both kinds share this route; ReadDocument chooses the reader for each.
      ReceiveQuennscapeFile(file, drag, bounds);
      return true;
    case Kind::kBookmarks:
      ReceiveWebTambletFile(file, drag, bounds);
      return true;
    case Kind::kFolder:
      ReceiveFolder(file, drag, bounds);
      return true;
    case Kind::kColors:
      ReceiveColorsFile(file);
      return true;
    case Kind::kOPML:
      ReceiveOPML(file, drag, bounds);
      return true;
    case Kind::kMindMap:
      ReceiveFreemind(file, drag, bounds);
      return true;
    case Kind::kPicture:
    // A file of no known kind is tried as a picture, and its bytes decide.
    case Kind::kOther:
      return ReceiveImageFile(file, drag, bounds);
    case Kind::kText:
      ReceiveTextFile(file, drag, bounds);
      return true;
  }
  return false;
}

// The text's styles come from the file's "._" companion, as when it is opened.
void MapFileDrops::ReceiveTextFile(const SFile& file, Drag* drag, const SRect& bounds) {
  std::vector<StyleElement> runs;
  const std::optional<std::string> text = TextImporter::StyledTextFromFile(file, runs);
  if (!text) {
    FileFailed(file, "it cannot be read");
    return;
  }
  TextImporter::Style(text_.DoReceiveText(*text, std::string(), file.Name(), drag, bounds), runs);
}

void MapFileDrops::ReceiveFolder(const SFile& folder, Drag* drag, const SRect& bounds) {
  // Found once, before the loop: each placed note changes the map, and a fresh look could find a
  // note just made under the pointer.
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  SRect place = bounds;
  for (const SFile& file : DroppedFile::TextFilesIn(folder)) {
    std::vector<StyleElement> runs;
    const std::optional<std::string> text = TextImporter::StyledTextFromFile(file, runs);
    if (!text) {
      // The notes made so far stay.
      FileFailed(file, "it cannot be read");
      return;
    }
    TextImporter::Style(text_.DoReceiveOrReplaceText(target, *text, std::string(), file.Name(), place), runs);
    // Each note lands one pixel further right and down, so they do not coincide: from (40, 60) the
    // third is placed at (42, 62).
    place.Offset(1, 1);
  }
}

void MapFileDrops::ReceiveOPML(const SFile& file, Drag* drag, const SRect& bounds) {
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  // Asked with no note, since none exists yet. Refusing before MakeDropNote means there is nothing
  // to take back.
  if (target.note != nullptr && !target.note->AcceptsDrop(static_cast<Node*>(nullptr))) return;
  Node* note = drops_.MakeDropNote(file.Name());
  OPMLReader reader(note);
  ReceiveOutline(file, reader, note, target, bounds);
}

void MapFileDrops::ReceiveFreemind(const SFile& file, Drag* drag, const SRect& bounds) {
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  if (target.note != nullptr && !target.note->AcceptsDrop(static_cast<Node*>(nullptr))) return;
  Node* note = drops_.MakeDropNote(file.Name());
  // The reader builds the outline beneath the note, which is why the note is made first. Apart
  // from the reader, the steps match ReceiveOPML and should stay in line with it.
  FreemindReader reader(note);
  ReceiveOutline(file, reader, note, target, bounds);
}

void MapFileDrops::ReceiveOutline(const SFile& file, ImportReader& reader, Node* note,
                                  const DropTarget& target, const SRect& bounds) {
  // A file that reads without error but yields no children also counts as failed, and the empty
  // note is withdrawn.
  if (!reader.ReadFile(file) || note->Son() == nullptr) {
    drops_.DiscardDropNote(note);
    if (!reader.ErrorNeedsWarning()) {
      // The most specific text wins: the reader's problem, then its error message, then the
      // general phrase, which is what a readable but empty outline gets if the reader has neither.
      const std::string reason = !reader.Problem().empty()        ? reader.Problem()
                                 : !reader.ErrorMessage().empty() ? reader.ErrorMessage()
                                                                  : "it holds no outline";
      FileFailed(file, reason);
    }
    return;
  }
  drops_.PlaceDropNote(note, target, bounds);
}

void MapFileDrops::ReceiveWebTambletFile(const SFile& file, Drag* drag, const SRect& bounds) {
  // Taken before the note is made, since the new note joins the viewed note's children and may
  // alter what lies under the pointer.
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  Node* note = drops_.MakeDropNote(file.Name());
  pane_.ImportWebTamblet(file, note);
  drops_.PlaceDropNote(note, target, bounds);
}

void MapFileDrops::ReceiveQuennscapeFile(const SFile& file, Drag* drag, const SRect& bounds) {
  // Read into documents that are never shown, gone again at the end.
  HypertextDoc reader(nullptr);
  // Declared after the reader on purpose: locals are destroyed in reverse order, so the model goes
  // before the reader it was given a pointer to.
  std::unique_ptr<Hypertext> model;
  Node* root = nullptr;
  try {
    root = ReadDocument(file, DroppedFile(file.UnixPath()).GetKind(), reader, model);
  } catch (const Failure& failure) {
    FileFailed(file, failure.Detail().empty() ? std::string(failure.what()) : failure.Detail());
    return;
  }
  // No message here, because the format has already told the user.
  if (root == nullptr) return;
  if (root->Son() == nullptr) {
    FileFailed(file, "it holds no notes");
    return;
  }
  // The notes read belong to documents that end with this function, so they cross into this one as
  // clipboard bytes and are built anew under the destination.
  const Bytes scrap = ClipboardWriter(root).Get();
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  Node* destination = target.note != nullptr ? target.note : pane_.GetParent();
  if (destination == nullptr) return;
  Node* first = ClipboardReader(&scrap, destination, nullptr).Result();
  if (first == nullptr) {
    FileFailed(file, "its notes could not be read");
    return;
  }
  // This note does not come from MakeDropNote, so it has to be reported to the edit here.
  drops_.MadeByDrop(first);
  drops_.PlaceDropNote(first, target, bounds);
}

bool MapFileDrops::ReceiveImageFile(const SFile& file, Drag* drag, const SRect& bounds) {
  std::string bytes;
  try {
    bytes = file.Read();
  } catch (const Failure&) {
    FileFailed(file, "it cannot be read");
    return true;
  }
  const Picture picture(Bytes(bytes.begin(), bytes.end()));
  // A picture with no area would leave nothing to see, so it is refused like bytes that are no
  // image.
  if (!picture.IsImage() || picture.Bounds().IsEmpty()) {
    FileFailed(file, "it is not a picture that can be shown");
    return true;
  }
  // With Command held the picture becomes an adornment centred on the drop point. No target is
  // looked up and no note is made.
  if (drag->CommandKey()) {
    if (pane_.CreatePictureAdornment(bounds.Center(), picture) == nullptr) {
      FileFailed(file, "no picture adornment can be made there");
    }
    return true;
  }
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  Node* note = drops_.MakeDropNote(file.Name());
  note->ForPicture(picture);
  drops_.PlaceDropNote(note, target, bounds);
  return true;
}

// Read as the palette's Load reads a scheme: a damaged file changes nothing.
void MapFileDrops::ReceiveColorsFile(const SFile& file) {
  Hypertext* model = pane_.GetHypertext();
  const ColorSchemeDrop::Reader& read = ColorSchemeDrop::Installed();
  // Needs both a document and an installed reader; without either the drop passes silently.
  if (model == nullptr || !read) return;
  // The views are redrawn only when the scheme was read.
  if (read(file.UnixPath(), model)) model->RedrawAllViews();
}
