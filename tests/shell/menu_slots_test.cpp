/*
 * Checks how levels, special levels and adverts are laid out in the menu, as a list in blocks and
 * as a book in pages. Layouts are compared as strings with one letter a slot, and the last test
 * holds the shipped level order against the list.
 */
#include "shell/menu/menu_slots.h"

#include "core/game_data_manager.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

// A letter a slot: level, Special, Advert, spare (.) or hidden (-).
std::string Sketch(const std::vector<MenuSlot>& slots) {
  std::string sketch;
  // The kind's number picks the letter, so the string must follow the order of SlotKind.
  for (const MenuSlot& slot : slots) sketch += "lSA.-"[static_cast<int>(slot.kind)];
  return sketch;
}

TEST(MenuSlots, OfTheListEndEachBlockWithASpecialLevel) {
  // The first block has no advert; later ones have it after five levels. With two specials, the
  // end of the third block is hidden.
  EXPECT_EQ(Sketch(ListBlocks(10).Slots(27, 2, true)), "lllllllllSlllllAlllSlllllAlll-ll");
  EXPECT_EQ(Sketch(ListBlocks(10).Slots(20, 2, false)), "lllllllllSlllllllllSll");
  // Spare slots fill the blocks until both specials have their place.
  EXPECT_EQ(Sketch(ListBlocks(5).Slots(2, 2, true)), "ll..S..A.S");
  // 9 levels fill the first block and 80 the next ten, which makes 110 slots. The last 6 levels
  // and an advert bring it to 117.
  EXPECT_EQ(ListBlocks(10).Slots(95, 5, true).size(), 117);
  // Adverts take no number: 9 levels, a special and 8 levels come before, so the second special is
  // 18.
  EXPECT_EQ(ListBlocks(10).Slots(95, 5, true)[19], (MenuSlot{SlotKind::Special, 1, 18}));
}

TEST(MenuSlots, OfTheListAreFoundForAnyBlockSize) {
  // Sizes below 3 act as 3, which leaves room for a level, an advert and a special.
  for (const int size : {-1, 0, 1, 2, 3})
    EXPECT_EQ(Sketch(ListBlocks(size).Slots(4, 2, true)), "llSlASl") << size;
}

TEST(MenuSlots, OfTheBookFillWholePages) {
  // Pages hold six slots, so 8 levels take 12, and even an empty book has one page.
  EXPECT_EQ(Sketch(BookSlots(8, true)), "llllllll....");
  EXPECT_EQ(Sketch(BookSlots(20, true)), "llllllllAllAllAllAllAllAll....");
  EXPECT_EQ(Sketch(BookSlots(12, false)), "llllllllllll");
  EXPECT_EQ(Sketch(BookSlots(0, true)), "......");
}

using ShippedOrder = ServicesTest;

// Otherwise a tile's number would not be its place in the order, and wins would unlock out of turn.
TEST_F(ShippedOrder, HasItsSpecialLevelsWhereTheMenuPutsThem) {
  // Names no catalogue, unlike Create, so the tests' levels are not used.
  Load("<Managers/>");
  const GameDataManager& data = *GameDataManager::Instance();
  const auto& specials = data.SpecialLevelData().Data;
  for (const MenuSlot& slot :
       ListBlocks(data.LevelCountInBlock())
           .Slots(std::ssize(data.NormalLevelData().Data), std::ssize(specials), true)) {
    if (slot.kind != SlotKind::Special) continue;
    const int id = specials[slot.level]->ID;
    EXPECT_EQ(data.OrderOf(id), slot.order) << "level " << id << ", counting from 0 in order.xml";
  }
}

}  // namespace
}  // namespace quandrel
