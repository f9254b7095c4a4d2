// The text window's sound button: shows whether the note has a sound and,
// while the note may be edited, takes a dropped sound file (WAV, AIFF or a
// sound resource file) or a dragged sound. It broadcasts the sound, which the
// window stores in the note, and plays it once. Its menu: 1 play, 2 stop,
// 4 copy, 5 paste, 6 clear, 8 record.
#pragma once

#include "textwindow/DropButton.h"
#include "textwindow/TextWindowMessages.h"

class SoundButton : public DropButton {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sbtn");
  static constexpr ResIDT kIcon = 502;
  // A longer file is no sound a note keeps.
  static constexpr std::int64_t kLargestSoundFile = 64 << 20;
  static void Register();

  SoundButton(const SPaneInfo& info, const std::vector<std::string>& menuItems = DefaultMenu());
  static std::vector<std::string> DefaultMenu();

  virtual void HasSound(bool has);
  virtual bool CanEdit() const { return canEdit_; }
  virtual void CanEdit(bool can) { canEdit_ = can; }

  bool HasFile() const override { return hasContent_; }
  void PrepareMenu() override;
  // Sound files only: WAV, AIFF and sound resource files, by their names.
  bool FileIsAcceptable(const SFile& file) override;
  bool IsAcceptable(FileDrag* drag) override;
  bool IsAcceptable(SoundDrag* drag) override;
  bool Accept(FileDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(SoundDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;

 private:
  // Broadcasts and plays the sound when it decodes; false otherwise.
  bool TakeSound(const std::string& bytes);
};
