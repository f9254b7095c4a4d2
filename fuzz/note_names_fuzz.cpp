// Feeds arbitrary bytes to the names a note makes: its name becomes an export
// file name under an arbitrary spacer and length, a copy name, and a name made
// from its text. Nothing may crash; a file name is one plain name (no separator,
// NUL, "." or ".."), no longer than asked for, and still UTF-8 when what it was
// made from was; a name from text is UTF-8 when the text was.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSetUp.h"
#include "foundation/text/UTF8.h"
#include "model/notes/Node.h"
#include "model/values/StringValue.h"
#include "support/NoteWorld.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

NoteWorld& TheWorld() {
  SetUpOnce();
  static NoteWorld* world = new NoteWorld;
  return *world;
}

bool IsPlainName(const std::string& name) {
  return name.find_first_of(std::string("/:\0", 3)) == std::string::npos && name != "." &&
         name != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  NoteWorld& world = TheWorld();
  static Node* note = &world.Make("fuzzed");
  const long maxLength = data[0] % 40;
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = input.find('\x01');
  const std::string name = input.substr(0, split);
  const std::string spacer = split == std::string::npos ? "_" : input.substr(split + 1);

  note->SetName(name);
  note->Set(world.model.Attributes()->GetAttribute("HTMLExportFileNameSpacer"), StringValue::CreateFor(spacer));
  note->SetBoolean("HTMLFileNameLowerCase", (data[0] & 0x40) != 0);
  note->SetLong("HTMLFileNameMaxLength", maxLength);
  const std::string file = note->DefaultFileName();
  Check(IsPlainName(file));
  Check(file.size() <= std::size_t(std::max(8L, maxLength)));
  if (UTF8::IsValid(name) && UTF8::IsValid(spacer)) Check(UTF8::IsValid(file));
  Check(IsPlainName(note->FileName()));

  const std::string copy = Node::MakeNameForCopy(name);
  const std::size_t last = name.rfind(" copy");
  const std::size_t kept = last == std::string::npos ? name.size() : last + 5;
  Check(copy.compare(0, kept, name, 0, kept) == 0);
  Check(copy.find(" copy", last == std::string::npos ? 0 : last) != std::string::npos);

  note->SetText(input);
  const std::string made = note->MakeName();
  if (UTF8::IsValid(input)) Check(UTF8::IsValid(made));
  return 0;
}
