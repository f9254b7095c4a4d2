// Loads the page at a web address dropped on a map and names the note after
// the page's title when it arrives; the program goes on meanwhile. The note is
// looked up again by its identity in its document when the page comes, so a
// note deleted in between is left alone. The owner hears the end through its
// Fetchable, to let the fetcher go.
#pragma once

#include <cstdint>
#include <string>

#include "net/fetch/NewFetcher.h"

class Hypertext;

class NewNameFetcher : public NewFetcher {
 public:
  // A page without a title up to this many bytes is the name itself.
  static constexpr std::size_t kLongestUntitledName = 99;

  NewNameFetcher(Fetchable* owner, Node* note, const std::string& address);

  void Fetched(const std::string& text) override;

  // The name the page gives: the text of its first title element (the tag in
  // lower case), or a short page without one whole; false when it gives none.
  static bool NameFromPage(const std::string& page, std::string& name);

 private:
  Hypertext* document_;
  std::uint64_t noteID_;
};
