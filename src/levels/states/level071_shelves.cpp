/*
 * Moves goods between the front slots, clears a slot whose items match and brings up the row
 * behind it. A drop goes from CalculateSwapItem to SwapItems, which changes the slots' lists at
 * once and then lets both items glide to their new places. On landing, each item asks its slot
 * whether it is complete. A complete slot shrinks and leaves its shelf, the level refreshes its
 * list of front slots, and the shelf checks for a loss.
 */
#include "levels/states/level071_shelves.h"

#include <algorithm>

#include "levels/states/level071.h"

namespace quandrel::level071 {
namespace {

constexpr float kSwapReach = 0.4f;  // world units
constexpr float kStepUpSeconds = 0.1f;
constexpr int kBehindOrder = 3, kFrontOrder = 4, kMovingOrder = 10;
// Of an item's picture. In the second row it peeps over the shoulder of the one in front.
constexpr Vec2 kFrontOffset{0, -20}, kBehindOffset{60, 124};

template <class T>
Ref<T> Nearest(const Refs<T>& candidates, Vec2 point) {
  const auto nearest = std::ranges::min_element(
      candidates, {}, [point](Ref<T> candidate) { return Distance(candidate->Position(), point); });
  return nearest == candidates.end() ? nullptr : *nearest;
}

template <class T, class Test>
Ref<T> FirstOf(const Refs<T>& candidates, Test test) {
  const auto found = std::ranges::find_if(candidates, test);
  return found == candidates.end() ? nullptr : *found;
}

}  // namespace

// Item

void Item::OnStart() {
  draggableObject->OnStartDrag.Add(this, [this] { GetLevel().SetBlockCanvas(true); });
  draggableObject->OnStopDrag.Add(this, [this] { CalculateSwapItem(); });
  draggableObject->OnReturnToStartPos.Add(this, [this] { GetLevel().SetBlockCanvas(false); });
}

Level071& Item::GetLevel() const { return matchSlotBase->GetLevelController(); }

bool Item::IsAtRest() const {
  return draggableObject->Interactable() && !draggableObject->IsDragging() &&
         !draggableObject->IsReturnPosition();
}

void Item::SetSpriteDisplay(const Sprite& sprite) {
  display->SetSprite(sprite);
  display->SetNativeSize();
  display->SetAnchoredPosition(kFrontOffset);
}

void Item::StandBehind() {
  ScaleTo(this, 0.43f, kStepUpSeconds).SetEase(Ease::Linear);
  display->SetAnchoredPosition(kBehindOffset);
  display->color = {0.5f, 0.5f, 0.5f, 1};
  SetSortingOrder(kBehindOrder);
  SetDraggable(false);
}

void Item::StandInFront() {
  ScaleTo(this, 0.5f, kStepUpSeconds).SetEase(Ease::Linear);
  MoveAnchored(display, kFrontOffset, kStepUpSeconds);
  display->color = {1, 1, 1, 1};
  SetSortingOrder(kFrontOrder);
  SetDraggable(true);
}

// Kept in the container's space, because the glide after a swap runs while the item is a child of
// the container.
void Item::InitPositionHolder() {
  positionHolder = GetLevel().GetContainer()->WorldToLocal(Position());
}

void Item::CalculateSwapItem() {
  const Ref<MatchSlot> slot = Nearest(GetLevel().GetAllMatchSlotActive(), Position());
  if (!slot) return;
  LogDebug("Match slot: {} + Distance: {}", slot->Name(), Distance(slot->Position(), Position()));
  slot->SwapItems(this);
}

// SwapItems has already changed the slots' lists. Slot and place are exchanged for both items
// before either glide starts, since a glide reads its goal at once and reports to matchSlotBase on
// landing.
void Item::TradePlaces(Item& other) {
  std::swap(matchSlotBase, other.matchSlotBase);
  std::swap(positionHolder, other.positionHolder);
  other.MoveToNewPositionHolder();
  MoveToNewPositionHolder();
}

void Item::MoveToNewPositionHolder() {
  // Until it lands the item is not at rest, so it cannot be picked as the partner of another swap,
  // and a hint waits for it.
  draggableObject->SetInteractable(false);
  SetParent(GetLevel().GetContainer());
  SetSortingOrder(kMovingOrder);
  MoveLocal(this, positionHolder, 0.25f).SetEase(Ease::InOutSine).OnComplete([this] {
    SetSortingOrder(kFrontOrder);
    GetLevel().SetBlockCanvas(false);
    SetParent(matchSlotBase);
    draggableObject->SetInteractable(true);
    matchSlotBase->OnCompleteSlot();
  });
}

// MatchSlot

Level071& MatchSlot::GetLevelController() const { return *levelController; }

void MatchSlot::SetState(StateMatchSlot newState) {
  state = newState;
  SetActive(state == StateMatchSlot::Preapre || state == StateMatchSlot::Active);
  for (const Ref<Item>& item : currentItems) {
    if (state == StateMatchSlot::Preapre) item->StandBehind();
    if (state == StateMatchSlot::Active) item->StandInFront();
  }
}

void MatchSlot::InitPositionHolder() {
  for (const Ref<Item>& item : currentItems) item->InitPositionHolder();
}

void MatchSlot::SwapItems(Ref<Item> otherItem) {
  const Ref<MatchSlot> from = otherItem->GetMatchSlot();
  // An item swapped into a slot that is going would go with it, and leave its two fellows for ever.
  if (clearing || from->clearing) return;
  const Ref<Item> nearest = GetNearestItemInMatch(otherItem);
  if (!nearest) return;

  levelController->OnSwap(otherItem, nearest);
  Play(switchSound);
  // Within one slot the other branch would lose an item. With X, Y, Z and X dropped on Y, it would
  // replace Y by X, giving X, Z, X, and then erase both X to add Y, leaving Z, Y. Here both items
  // are taken out and put back, so the slot ends as Z, X, Y.
  if (from.Pointer() == this) {
    Replace(otherItem, otherItem);
    Replace(nearest, nearest);
  } else {
    Replace(nearest, otherItem);
    from->Replace(otherItem, nearest);
  }
  otherItem->TradePlaces(*nearest);
}

Ref<Item> MatchSlot::GetNearestItemInMatch(Ref<Item> otherItem) const {
  Refs<Item> others = currentItems;
  // The dropped item is left out, or it would be its own nearest at distance 0.
  std::erase_if(others, [&](Ref<Item> item) { return item == otherItem || !item->IsAtRest(); });
  const Ref<Item> nearest = Nearest(others, otherItem->Position());
  if (!nearest || Distance(nearest->Position(), otherItem->Position()) > kSwapReach) return nullptr;
  return nearest;
}

void MatchSlot::Replace(Ref<Item> leaving, Ref<Item> arriving) {
  std::erase(currentItems, leaving);
  currentItems.push_back(arriving);
}

bool MatchSlot::IsSettled() const {
  return !clearing &&
         std::ranges::all_of(currentItems, [](Ref<Item> item) { return item->IsAtRest(); });
}

// Ids 4, 4, 4 have none that differs from the first, so they match; 4, 4, 7 do not. The slot must
// hold an item.
bool MatchSlot::CanCompelete() const {
  return !GetDiffirentItemId(currentItems.front()->GetItemId());
}

void MatchSlot::OnCompleteSlot() {
  // After a swap within the slot, both items report their arrival.
  if (clearing || !CanCompelete()) return;
  // Stays set for good. SwapItems refuses the slot from now on, and a second arrival does not
  // serve the goods twice.
  clearing = true;
  levelController->OnMatch(*this);

  const Tween shrink = Sequence();
  for (const Ref<Item>& item : currentItems) {
    item->SetDraggable(false);
    shrink.Insert(0, ScaleTo(item, 0, 0.5f).SetEase(Ease::InBack));
  }
  shrink.OnComplete([this] {
    // The order matters. Removing the slot makes the next one Active, so the list is refreshed
    // after that, and the loss check comes last because it reads the list.
    SetState(StateMatchSlot::Done);
    containerMatchSlot->RemoveMatchSlotDone();
    levelController->GetMatchSlotState(StateMatchSlot::Active);
    containerMatchSlot->CheckLoseGame();
  });
}

std::vector<int> MatchSlot::GetMatchId() const {
  std::vector<int> ids;
  for (const Ref<Item>& item : currentItems) {
    const int id = item->GetItemId();
    // Takes an item if the first with its id is another one. Ids 2, 5, 2 give 2, through the last
    // item; the second test keeps 2, 2, 2 from giving it twice.
    if (GetItemHintWithId(id) != item && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

Ref<Item> MatchSlot::GetItemHintWithId(int id) const {
  return FirstOf(currentItems, [id](Ref<Item> item) { return item->GetItemId() == id; });
}

Ref<Item> MatchSlot::GetDiffirentItemId(int id) const {
  return FirstOf(currentItems, [id](Ref<Item> item) { return item->GetItemId() != id; });
}

// ContainerMatchSlot

void ContainerMatchSlot::ResetContainer(Ref<Level071> level) {
  using enum StateMatchSlot;
  levelController = level;
  if (matchSlots.empty()) LogError("No match slots available");
  for (size_t place = 0; place < matchSlots.size(); ++place) {
    matchSlots[place]->SetContainerMatchSlot(this);
    matchSlots[place]->InitPositionHolder();
    // Runs again after the front slot has gone: four slots start as Active, Preapre, Init, Init,
    // and the three left then become Active, Preapre, Init.
    matchSlots[place]->SetState(place == 0 ? Active : place == 1 ? Preapre : Init);
  }
}

Ref<MatchSlot> ContainerMatchSlot::GetMatchSlotWithState(StateMatchSlot state) const {
  return FirstOf(matchSlots, [state](Ref<MatchSlot> slot) { return slot->GetState() == state; });
}

void ContainerMatchSlot::RemoveMatchSlotDone() {
  matchSlots.erase(matchSlots.begin());
  if (matchSlots.empty()) {
    StartRoutine(CloseAnimation());
  } else {
    ResetContainer(levelController);
  }
}

Routine ContainerMatchSlot::CloseAnimation() {
  co_await Seconds(0.25f);
  doorComplete1->Show();
  Play(completeSound);
  co_await Seconds(0.1f);
  doorComplete1->Hide();
  doorComplete2->Show();
}

void ContainerMatchSlot::CheckLoseGame() {
  const Refs<MatchSlot>& front = levelController->GetAllMatchSlotActive();
  // An empty front is the win. A slot that is still shrinking counts with its three, so while two
  // clear together the loss is left to the later one.
  if (!front.empty() && !Tally(front).SmallestIdWith(3)) levelController->SetLose();
}

// Tally

Tally::Tally(const Refs<MatchSlot>& slots) {
  for (const Ref<MatchSlot>& slot : slots) {
    for (const Ref<Item>& item : slot->GetCurrentItems()) ++_counts[item->GetItemId()];
  }
}

std::optional<int> Tally::SmallestIdWith(int count) const {
  for (const auto& [id, found] : _counts) {
    // Five of an id count as 3, while 1 and 2 are exact. The map is ordered by id, so the first
    // hit is the smallest.
    if (std::min(found, 3) == count) return id;
  }
  return std::nullopt;
}

// Elements are named across all levels, and other levels have items too.
using Level071_Item = Item;
REGISTER_COMPONENT(Level071_Item);
REGISTER_COMPONENT(MatchSlot);
REGISTER_COMPONENT(ContainerMatchSlot);

}  // namespace quandrel::level071
