/*
 * Takes sounds from two kinds of drag, a file and a sound object, and brings both to TakeSound,
 * which tests the bytes, broadcasts them as a sound and plays it. Whether a drag is welcome
 * depends first on canEdit_. HasSound and PrepareMenu set which menu items can be used.
 */
#include "textwindow/SoundButton.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"
#include "foundation/sound/SoundDecoder.h"
#include "framework/commanders/URegistrar.h"
#include "model/content/USound.h"
#include "views/drag/DragKinds.h"

void SoundButton::Register() { URegistrar::RegisterClass<SoundButton>(class_ID); }

SoundButton::SoundButton(const SPaneInfo& info, const std::vector<std::string>& menuItems)
    : DropButton(info, msg_SoundMenu, kIcon, kIcon + 1, "snd ", menuItems) {
  HasSound(false);
}

std::vector<std::string> SoundButton::DefaultMenu() {
  return {"Play", "Stop", "-", "Copy", "Paste", "Clear", "-", "Record..."};
}

void SoundButton::HasSound(bool has) {
  hasContent_ = has;
  SetIcon(kIcon);
  for (const int item : {1, 4, 6}) EnableMenuItem(item, has);
}

void SoundButton::PrepareMenu() {
  // Whether pasting and recording are possible can change without a call to HasSound, so these
  // items are set again here.
  EnableMenuItem(5, CanPaste());
  EnableMenuItem(6, canEdit_);
  EnableMenuItem(8, canEdit_);
}

bool SoundButton::FileIsAcceptable(const SFile& file) {
  std::string name = file.Name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const auto dot = name.rfind('.');
  // A name without a dot is refused because the extension is the only evidence looked at here;
  // "Bell.AIFF" is lowered to "aiff" and passes.
  if (dot == std::string::npos) return false;
  const std::string extension = name.substr(dot + 1);
  return extension == "wav" || extension == "aif" || extension == "aiff" || extension == "aifc" ||
         extension == "snd";
}

// The edit check comes first, so a locked note refuses the drag whatever file it carries.
bool SoundButton::IsAcceptable(FileDrag* drag) { return canEdit_ && DropButton::IsAcceptable(drag); }

bool SoundButton::IsAcceptable(SoundDrag*) { return canEdit_; }

bool SoundButton::Accept(FileDrag* drag, std::uint32_t, const SRect&) {
  std::string path, bytes;
  // The order matters: GetFileInfo fills in the path that the read then uses.
  if (!drag->GetFileInfo(path) || !ReadDroppedFile(SFile(path), kLargestSoundFile, bytes)) return false;
  return TakeSound(bytes);
}

bool SoundButton::Accept(SoundDrag* drag, std::uint32_t, const SRect&) {
  const std::string bytes = drag->GetSound();
  return !bytes.empty() && TakeSound(bytes);
}

bool SoundButton::TakeSound(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // Decoding serves only as a test; the sound is made from the original bytes. The user is warned
  // only when the decoder gives a reason.
  if (!SoundDecoder::Decode(data, bytes.size())) {
    const std::string refusal = SoundDecoder::Refusal(data, bytes.size());
    if (!refusal.empty()) warn("The sound was not taken: " + refusal + ".");
    return false;
  }
  const Bytes block(data, data + bytes.size());
  USound sound(&block);
  // The sound is a local object, so a listener must take what it needs before the broadcast
  // returns and must not keep the pointer.
  BroadcastMessage(msg_SoundDropped, &sound);
  sound.Play();
  return true;
}
