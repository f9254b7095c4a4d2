/*
 * Keeps the button's menu and title in step with whether the note has a file, and turns a dropped
 * file into a broadcast. HasFile(false) also puts back the texts that Set replaces, so showing a
 * file takes both HasFile(true) and Set.
 */
#include "textwindow/FileButton.h"

#include "foundation/files/SFile.h"
#include "framework/commanders/URegistrar.h"
#include "views/drag/DragKinds.h"

void FileButton::Register() { URegistrar::RegisterClass<FileButton>(class_ID); }

FileButton::FileButton(const SPaneInfo& info, const std::vector<std::string>& menuItems)
    : DropButton(info, msg_FileMenu, kIcon, kIcon + 1, std::string(), menuItems) {
  canEdit_ = true;
  HasFile(false);
}

std::vector<std::string> FileButton::DefaultMenu() { return {"Open...", "-", "Clear", "Choose File..."}; }

void FileButton::HasFile(bool has) {
  hasContent_ = has;
  SetIcon(kIcon);
  EnableMenuItem(1, has);
  EnableMenuItem(3, has);
  if (has) return;
  SetMenuItemText(1, "Open...");
  SetDescriptor("(drop files or folders)");
}

void FileButton::Set(const SFile& file) {
  SetMenuItemText(1, "Open " + file.Name());
  SetDescriptor("File: " + file.Name());
}

void FileButton::Set(const std::string& path) { Set(SFile(path)); }

bool FileButton::Accept(FileDrag* drag, std::uint32_t, const SRect&) {
  std::string path;
  if (!drag->GetFileInfo(path)) return false;
  SFile file(path);
  // The SFile lives in this call's frame, so a listener has to copy what it wants to keep.
  BroadcastMessage(msg_FileDropped, &file);
  return true;
}
