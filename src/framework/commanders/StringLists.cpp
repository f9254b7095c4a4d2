/*
 * Keeps the lists in one map, created on first use so that static initialisers elsewhere can
 * register too.
 */
#include "framework/commanders/StringLists.h"

#include <map>

namespace {

std::map<ResIDT, std::vector<std::string>>& Lists() {
  static std::map<ResIDT, std::vector<std::string>> lists;
  return lists;
}

}  // namespace

void StringLists::Register(ResIDT listId, std::vector<std::string> texts) {
  Lists()[listId] = std::move(texts);
}

std::string StringLists::Get(ResIDT listId, int index) {
  const auto list = Lists().find(listId);
  // The lower bound is tested before the cast; index 1 reads element 0.
  if (list == Lists().end() || index < 1 || std::size_t(index) > list->second.size()) return {};
  return list->second[std::size_t(index - 1)];
}
