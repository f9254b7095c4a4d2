/*
 * Filters dropped files by name, reads the accepted one into a script object and broadcasts it to
 * the window. HasScript keeps the menu and the title in step with the note.
 */
#include "textwindow/ScriptButton.h"

#include <QApplication>
#include <algorithm>
#include <cctype>

#include "foundation/files/SFile.h"
#include "framework/commanders/URegistrar.h"
#include "model/content/CAppleScript.h"
#include "views/drag/DragKinds.h"

void ScriptButton::Register() { URegistrar::RegisterClass<ScriptButton>(class_ID); }

ScriptButton::ScriptButton(const SPaneInfo& info, const std::vector<std::string>& menuItems)
    : DropButton(info, msg_ScriptMenu, kIcon, kIcon + 1, "osas", menuItems) {
  HasScript(false);
}

std::vector<std::string> ScriptButton::DefaultMenu() { return {"Run", "-", "Clear"}; }

void ScriptButton::HasScript(bool has) {
  hasContent_ = has;
  SetIcon(kIcon);
  // Items 1 and 3 are Run and Clear; item 2 is the separator.
  EnableMenuItem(1, has);
  EnableMenuItem(3, has);
  if (!has) SetDescriptor("Script: (drop script here)");
}

bool ScriptButton::FileIsAcceptable(const SFile& file) {
  if (file.IsDirectory()) return false;
  std::string name = file.Name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const auto dot = name.rfind('.');
  // A leading dot does not start an extension: "Untitled" and ".profile" pass, "notes.txt" does
  // not. The name is already in lower case, so "Run.SCPT" passes too.
  if (dot == std::string::npos || dot == 0) return true;
  const std::string extension = name.substr(dot + 1);
  return extension == "scpt" || extension == "applescript";
}

bool ScriptButton::Accept(FileDrag* drag, std::uint32_t, const SRect&) {
  std::string path, bytes;
  if (!drag->GetFileInfo(path)) return false;
  const SFile file(path);
  // An empty file is refused with a beep, like one that cannot be read.
  if (!ReadDroppedFile(file, kLargestScriptFile, bytes) || bytes.empty()) {
    QApplication::beep();
    return false;
  }
  auto script = std::make_unique<CAppleScript>(Bytes(bytes.begin(), bytes.end()), CAppleScript::kNoteMode);
  // Listeners get the address of the unique_ptr so that one can move the script out; if none does,
  // it is destroyed on return.
  BroadcastMessage(msg_ScriptDropped, &script);
  SetDescriptor("Script: " + file.Name());
  return true;
}
