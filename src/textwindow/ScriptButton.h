// The text window's script button: shows whether the note has a script and
// takes a dropped script file (a compiled script, a script editor's text, or
// a file without an extension). It broadcasts the script, which the window
// takes over, and titles itself with the file's name. Its menu: 1 run, 3 clear.
#pragma once

#include <memory>

#include "textwindow/DropButton.h"
#include "textwindow/TextWindowMessages.h"
#include "views/HypertextView.h"

class ScriptButton : public DropButton {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sctn");
  static constexpr ResIDT kIcon = 510;
  static constexpr std::int64_t kLargestScriptFile = 16 << 20;
  static void Register();

  ScriptButton(const SPaneInfo& info, const std::vector<std::string>& menuItems = DefaultMenu());
  static std::vector<std::string> DefaultMenu();

  virtual void HasScript(bool has);
  virtual bool CanEdit() const { return canEdit_; }
  virtual void CanEdit(bool can) { canEdit_ = can; }

  bool HasFile() const override { return hasContent_; }
  // ".scpt", ".applescript" and files without an extension.
  bool FileIsAcceptable(const SFile& file) override;
  bool Accept(FileDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
};
