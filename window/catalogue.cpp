/*
 * Looks up groups by number with a linear scan and entries by position. Both return nullptr for an
 * unknown group or an index outside the list. Captions uses a group's tableCaptions function when
 * it has one, otherwise its entries' captions.
 */
#include "catalogue.h"

#include <utility>

namespace lmk {

const CatalogueGroup* Catalogue::Group(int number) const {
  for (const auto& group : groups_) {
    if (group.number == number) return &group;
  }
  return nullptr;
}

CatalogueGroup* Catalogue::Group(int number) {
  // Reuses the const search. The cast is sound because this overload can only be called on a
  // non-const Catalogue.
  return const_cast<CatalogueGroup*>(std::as_const(*this).Group(number));
}

const CatalogueEntry* Catalogue::Entry(int group, int index) const {
  const CatalogueGroup* found = Group(group);
  // The negative index is checked before the cast to size_t.
  if (found == nullptr || index < 0 || index >= static_cast<int>(found->entries.size())) {
    return nullptr;
  }
  return &found->entries[static_cast<std::size_t>(index)];
}

std::vector<std::string> Catalogue::Captions(int group, int registerModel) const {
  const CatalogueGroup* found = Group(group);
  if (found == nullptr) return {};
  if (found->tableCaptions) return found->tableCaptions(registerModel);
  std::vector<std::string> captions;
  for (const auto& entry : found->entries) captions.push_back(entry.caption);
  return captions;
}

}  // namespace lmk
