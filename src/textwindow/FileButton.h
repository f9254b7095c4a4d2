// The text window's file button: shows the file the note refers to and takes
// any dropped file or folder, which it broadcasts for the window to store in
// the note's "File". Its menu: 1 open the file, 3 clear, 4 choose a file.
#pragma once

#include <string>

#include "textwindow/DropButton.h"
#include "textwindow/TextWindowMessages.h"

class SFile;

class FileButton : public DropButton {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cfbt");
  static constexpr ResIDT kIcon = 523;
  static void Register();

  FileButton(const SPaneInfo& info, const std::vector<std::string>& menuItems = DefaultMenu());
  static std::vector<std::string> DefaultMenu();

  virtual void HasFile(bool has);
  bool HasFile() const override { return hasContent_; }
  // The file the note refers to: its name in the menu's first item and the title.
  virtual void Set(const SFile& file);
  virtual void Set(const std::string& path);
  bool Accept(FileDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
};
