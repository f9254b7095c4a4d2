/*
 * Runs a text pane's pop-up menu: a fixed set of commands followed by spelling guesses for the
 * word at the selection. Prepare rebuilds the variable part before the menu is shown, and Do turns
 * the chosen item back into a command or a replacement. Both rest on count_, the number of fixed
 * items, to tell commands from guesses.
 */
#include "views/text/TextMenu.h"

#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/SNoMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/MenuResource.h"
#include "views/text/Spellable.h"
#include "views/text/WTextView.h"

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";
const char* const kUnavailable = "unavailable";

// Falls back to an SNoMenu, so menu_ is never null and the methods use it unchecked.
std::unique_ptr<SMenu> MakeMenu() {
  std::unique_ptr<SMenu> menu = SMenu::Create(TextMenu::kMenuID);
  if (menu == nullptr) menu = std::make_unique<SNoMenu>();
  return menu;
}

// A guess that cannot be a menu title (too long for one) shows as unavailable.
std::string Title(const std::string& guess) {
  // A placeholder is shown instead of dropping the guess, which keeps item positions in step with
  // the guess list that Do indexes.
  return guess.empty() || guess.size() > SMenu::kMaxTextBytes ? kUnavailable : guess;
}

}  // namespace

void TextMenu::Register() {
  MenuResource::Register(kMenuID, {"Text",
                                   {{"Cut", cmd_Cut},
                                    {"Copy", cmd_Copy},
                                    {"Paste", cmd_Paste},
                                    {"-"},
                                    {"Remove Line Breaks", cmd_RemoveLineBreaks},
                                    {"-"},
                                    {"Dictionary", cmd_Dictionary},
                                    {"Google", cmd_Google}}});
}

// count_ reads menu_, so menu_ must be declared before it in the class; it is taken before guesses
// are added.
TextMenu::TextMenu() : menu_(MakeMenu()), count_(menu_->GetCount()) {
  if (const int item = menu_->FindCommand(cmd_RemoveLineBreaks); item > 0) {
    menu_->SetCommandKey(item, 13);
    menu_->SetCommandGlyph(item, kReturnGlyph);
    menu_->SetModifiers(item, SMenu::kOptionModifier);
  }
}

TextMenu::~TextMenu() = default;

void TextMenu::Prepare(Spellable& spellable) {
  // Removes the previous guesses from the end, so the numbers still to be removed do not shift:
  // with 8 fixed items and 3 guesses, 11, 10 and 9 go.
  for (int item = menu_->GetCount(); item > count_; --item) menu_->Remove(item);
  const std::string word = spellable.SelectedWord();
  const int dictionary = menu_->FindCommand(cmd_Dictionary);
  const int google = menu_->FindCommand(cmd_Google);
  if (!word.empty()) {
    if (dictionary > 0) menu_->SetText(dictionary, "Find \"" + word + "\" In Dictionary");
    if (google > 0) menu_->SetText(google, "Google \"" + word + "\"");
  } else {
    if (dictionary > 0) menu_->SetText(dictionary, std::string("Dictionary") + kEllipsis);
    if (google > 0) menu_->SetText(google, std::string("Google") + kEllipsis);
  }
  const std::vector<std::string> guesses = spellable.CopyGuessesForWordAroundSelection();
  for (std::size_t i = 0; i < guesses.size(); ++i) {
    menu_->AddUTF(Title(guesses[i]), LCommander::SyntheticCommandForMenuItem(kMenuID, int(i)));
  }
}

void TextMenu::Do(short menu, int item, Spellable& spellable) {
  if (menu == kMenuBarMenuID) {
    if (std::unique_ptr<SMenu> bar = SMenu::FromMenuBar(kMenuBarMenuID)) {
      spellable.Do(bar->GetCommand(item), nullptr);
    }
    return;
  }
  if (item >= 1 && item <= count_) {
    spellable.Do(menu_->GetCommand(item), nullptr);
    return;
  }
  // The list is fetched again, so the selection must still be the one Prepare saw. With 8 fixed
  // items, item 10 is guess 10 - 8 - 1 = 1, the second; a number outside the list throws.
  const std::vector<std::string> guesses = spellable.CopyGuessesForWordAroundSelection();
  const int guess = item - count_ - 1;
  if (guess < 0 || guess >= int(guesses.size())) throw Failure::Code(kNilPointer, "no such guess");
  spellable.ReplaceWordAroundSelection(guesses[std::size_t(guess)]);
}
