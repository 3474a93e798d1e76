#pragma once

#include <vector>

// Which tile of a menu shows what.
namespace quandrel {

enum class SlotKind { Normal, Special, Advert, Spare, Hidden };

struct MenuSlot {
  SlotKind kind;
  int level = -1;  // in the list of normal or of special levels
  int order = -1;  // among all the levels that the menu shows

  bool operator==(const MenuSlot&) const = default;
};

// The list is made of blocks. Each ends with a special level, and each but the first has an advert
// in its middle.
class ListBlocks {
 public:
  // A smaller block than this would have no room for one of each.
  static constexpr int kSmallestSize = 3;

  explicit ListBlocks(int size) : _size(size < kSmallestSize ? kSmallestSize : size) {}

  bool IsSpecialSlot(int slot) const { return (slot + 1) % _size == 0; }
  bool IsAdvertSlot(int slot) const { return slot > _size && (slot - _size / 2) % _size == 0; }
  // Up to the last level.
  std::vector<MenuSlot> Slots(int normalCount, int specialCount, bool adverts) const;

 private:
  int _size;
};

inline constexpr int kTilesOnBookPage = 6;

// The book holds only normal levels. Spare tiles fill its last page.
std::vector<MenuSlot> BookSlots(int normalCount, bool adverts);

}  // namespace quandrel
