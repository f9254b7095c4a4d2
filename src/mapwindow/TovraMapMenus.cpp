/*
 * Extends the two base pop-up menus after the base class has built them, enabling further items
 * and setting key glyphs. The background menu depends on whether notes can be made and on what the
 * clipboard holds; the note menu depends on the selection and the note.
 */
#include "mapwindow/TovraMapMenus.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "model/notes/Node.h"
#include "views/map/MapMenuUser.h"

namespace {

constexpr std::int16_t kEnterGlyph = 0x04;
constexpr std::int16_t kReturnGlyph = 0x0B;

void SetKeyGlyph(SMenu& menu, CommandT command, std::int16_t glyph, std::uint8_t modifiers) {
  const int item = menu.FindCommand(command);
  // Item 0 means the menu lacks the command, so there is nothing to mark.
  if (item == 0) return;
  menu.SetCommandGlyph(item, glyph);
  // The added flag leaves Command out of the shown shortcut: modifiers 0 shows the bare key,
  // kShiftModifier shows Shift with it.
  menu.SetModifiers(item, modifiers | SMenu::kNoCommandModifier);
}

bool IsPictureFlavor(const std::string& flavor) {
  // PICT is matched by its own name, other flavours by MIME type: image/png passes, text/plain
  // does not.
  return flavor == "PICT" || ScrapFlavors::MimeType(flavor).starts_with("image/");
}

}  // namespace

SMenu* TovraMapMenu::Build(const NodeVector& notes, bool notRoot, bool adornments,
                           bool canCreate) {
  SMenu* menu = MapMenu::Build(notes, notRoot, adornments);
  Enable(menu, cmd_NewAgentHere, canCreate);
  // The clipboard is tested last, so it is read only when the other two conditions hold.
  Enable(menu, cmd_PastePictureHere,
         canCreate && User()->CanPastePicture() && ClipboardHasPicture());
  return menu;
}

bool TovraMapMenu::ClipboardHasPicture() {
  SScrap scrap;
  // Items count from 1, so an empty clipboard must be turned away before Item(1) is asked for.
  if (scrap.Count() < 1) return false;
  const std::optional<std::vector<std::string>> flavors = scrap.Item(1).GetFlavors();
  if (!flavors) return false;
  for (const std::string& flavor : *flavors) {
    if (IsPictureFlavor(flavor)) return true;
  }
  return false;
}

SMenu* TovraMapItemMenu::Build(Node* note, const NodeVector& linkedNotes, bool canCreateChildren,
                               bool canEdit) {
  SMenu* menu = MapItemMenu::Build(note, linkedNotes, canCreateChildren, canEdit);
  Enable(menu, cmd_MakeAlias, CanMakeAlias(note));
  SetKeyGlyph(*menu, cmd_NewSibling, kReturnGlyph, 0);
  SetKeyGlyph(*menu, cmd_NewChild, kReturnGlyph, SMenu::kShiftModifier);
  SetKeyGlyph(*menu, cmd_Rename, kEnterGlyph, 0);
  return menu;
}

bool TovraMapItemMenu::CanMakeAlias(const Node* note) const {
  return User()->SelectionCount() == 1 && note != nullptr && note->CanBeAliased();
}
