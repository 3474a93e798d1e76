/*
 * Works out which slot of a menu shows which level, advert or filler, without touching any tile.
 */
#include "shell/menu/menu_slots.h"

namespace quandrel {

std::vector<MenuSlot> ListBlocks::Slots(int normalCount, int specialCount, bool adverts) const {
  std::vector<MenuSlot> slots;
  int normal = 0, special = 0;
  for (int slot = 0; normal + special < normalCount + specialCount; ++slot) {
    const int order = normal + special;
    // With blocks of 6, the adverts fall on slots 9, 15 and 21 and the special slots are 5, 11 and
    // 17. When one kind of level runs out, its slots get fillers until the other is used up.
    if (adverts && IsAdvertSlot(slot)) {
      slots.push_back({SlotKind::Advert});
    } else if (IsSpecialSlot(slot)) {
      slots.push_back(special < specialCount ? MenuSlot{SlotKind::Special, special++, order}
                                             : MenuSlot{SlotKind::Hidden});
    } else {
      slots.push_back(normal < normalCount ? MenuSlot{SlotKind::Normal, normal++, order}
                                           : MenuSlot{SlotKind::Spare});
    }
  }
  return slots;
}

std::vector<MenuSlot> BookSlots(int normalCount, bool adverts) {
  constexpr int kFirstAdvertSlot = 8;
  constexpr int kSlotsToAnAdvert = 3;

  std::vector<MenuSlot> slots;
  for (int slot = 0, level = 0; level < normalCount; ++slot) {
    // These are slots 8, 11, 14 and so on. An advert takes a slot without using up a level.
    if (adverts && slot >= kFirstAdvertSlot && (slot + 1) % kSlotsToAnAdvert == 0) {
      slots.push_back({SlotKind::Advert});
    } else {
      slots.push_back({SlotKind::Normal, level, level});
      ++level;
    }
  }
  while (slots.empty() || slots.size() % kTilesOnBookPage != 0) slots.push_back({SlotKind::Spare});
  return slots;
}

}  // namespace quandrel
