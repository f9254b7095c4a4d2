// Files from the desktop dropped on a map pane, by kind: text files become
// notes (or are appended to a note's title or body), a folder gives one note
// per text file, OPML and mind-map files a note holding their outline,
// documents of this program and of the earlier product their notes, images a
// picture note (a picture adornment with Ctrl), colour schemes the document's
// colours, bookmark collections a note for the map window's pane to fill.
// A file that vanished or cannot be read is told of, never passed over.
//
// The pane owns this face and hands the file drag's Recipient answers to it.
// Targets and new notes come from the shared drop face (MapDrops), text from
// the text drops (MapTextDrops); picture adornments and bookmark collections
// go through the pane's virtual hooks, which the map window's pane overrides.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"
#include "views/map/MapPane.h"

class Drag;
class FileDrag;
class ImportReader;
class MapDrops;
class MapTextDrops;
class Node;
class SFile;

class MapFileDrops {
 public:
  using DropTarget = MapPane::DropTarget;

  MapFileDrops(MapPane& pane, MapDrops& drops, MapTextDrops& text)
      : pane_(pane), drops_(drops), text_(text) {}
  MapFileDrops(const MapFileDrops&) = delete;
  MapFileDrops& operator=(const MapFileDrops&) = delete;

  bool IsAcceptable(FileDrag* drag);
  bool Accept(FileDrag* drag, const SRect& itemBounds);

 private:
  // Each file goes through symbolic links first.
  bool ReceiveFile(const SFile& file, FileDrag* drag, const SRect& bounds);
  void ReceiveTextFile(const SFile& file, Drag* drag, const SRect& bounds);
  void ReceiveColorsFile(const SFile& file);
  bool ReceiveImageFile(const SFile& file, Drag* drag, const SRect& bounds);
  void ReceiveOPML(const SFile& file, Drag* drag, const SRect& bounds);
  void ReceiveFreemind(const SFile& file, Drag* drag, const SRect& bounds);
  void ReceiveFolder(const SFile& folder, Drag* drag, const SRect& bounds);
  void ReceiveWebTambletFile(const SFile& file, Drag* drag, const SRect& bounds);
  void ReceiveQuennscapeFile(const SFile& file, Drag* drag, const SRect& bounds);
  // An outline file read into a new note by the reader.
  void ReceiveOutline(const SFile& file, ImportReader& reader, Node* note, const DropTarget& target,
                      const SRect& bounds);
  void FileFailed(const SFile& file, const std::string& reason) const;

  MapPane& pane_;
  MapDrops& drops_;
  MapTextDrops& text_;
};
