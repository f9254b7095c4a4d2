// What the text menu needs of a spell-checking text pane: its window, the
// guesses for the flagged word at the selection, replacing that word, the
// pane's commands and the selected word.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"

class HypertextView;

class Spellable {
 public:
  Spellable() = default;
  Spellable(const Spellable&) = delete;
  Spellable& operator=(const Spellable&) = delete;
  virtual ~Spellable() = default;

  // The window the pane belongs to; null when none.
  virtual HypertextView* GetView() const = 0;
  // The checker's guesses (UTF-8) for the flagged word around the selection;
  // empty when the selection is in no flagged word.
  virtual std::vector<std::string> CopyGuessesForWordAroundSelection() = 0;
  // Puts the word (UTF-8) in place of the flagged word around the selection.
  virtual void ReplaceWordAroundSelection(const std::string& word) = 0;
  // Runs the command in the pane, else in its window; answers whether handled.
  virtual bool Do(CommandT command, void* parameter) = 0;
  // The selected word (UTF-8); empty when none.
  virtual std::string SelectedWord() const { return {}; }
};
