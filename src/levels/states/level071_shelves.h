// The board of Level071: shelves, each a queue of slots, each of three goods.
#pragma once

#include <map>

#include "components/draggable_object.h"
#include "engine/audio/sound.h"
#include "engine/render/image.h"

namespace quandrel::level071 {

class ContainerMatchSlot;
class Level071;
class MatchSlot;

// Out of sight, greyed in the second row, in play, cleared.
enum class StateMatchSlot { Init, Preapre, Active, Done };

class Item : public Component {
 public:
  int GetItemId() const { return id; }
  Ref<MatchSlot> GetMatchSlot() const { return matchSlotBase; }
  bool IsAtRest() const;

  void SetSpriteDisplay(const Sprite& sprite);
  void SetDraggable(bool draggable) { draggableObject->SetEnabled(draggable); }
  void StandBehind();
  void StandInFront();

  void InitPositionHolder();
  // Each goes to the other's slot and place.
  void TradePlaces(Item& other);

 private:
  void OnStart() override;

  Level071& GetLevel() const;
  void CalculateSwapItem();
  void MoveToNewPositionHolder();

  FIELD(int, id);  // from 1
  FIELD(Ref<Image>, display);
  FIELD(Ref<MatchSlot>, matchSlotBase);
  FIELD(Ref<DraggableObject>, draggableObject);

  Vec2 positionHolder;  // where it rests, in the level's container
};

class MatchSlot : public Component {
 public:
  const Refs<Item>& GetCurrentItems() const { return currentItems; }
  Level071& GetLevelController() const;
  Ref<ContainerMatchSlot> GetContainerMatchSlot() const { return containerMatchSlot; }
  void SetContainerMatchSlot(Ref<ContainerMatchSlot> shelf) { containerMatchSlot = shelf; }
  StateMatchSlot GetState() const { return state; }
  void SetState(StateMatchSlot newState);
  void InitPositionHolder();

  // Swaps a dropped item with the one of this slot that it lies on, if any.
  void SwapItems(Ref<Item> otherItem);
  // Clears the slot if its items match.
  void OnCompleteSlot();
  // Neither being cleared nor waiting for an item to land.
  bool IsSettled() const;

  // The ids that it holds more than once.
  std::vector<int> GetMatchId() const;
  Ref<Item> GetItemHintWithId(int id) const;
  Ref<Item> GetDiffirentItemId(int id) const;

 private:
  bool CanCompelete() const;
  Ref<Item> GetNearestItemInMatch(Ref<Item> otherItem) const;
  void Replace(Ref<Item> leaving, Ref<Item> arriving);

  FIELD(Refs<Item>, currentItems);  // in order of arrival, not from left to right
  FIELD(Ref<Level071>, levelController);
  FIELD(Sound, switchSound);

  Ref<ContainerMatchSlot> containerMatchSlot;
  StateMatchSlot state = StateMatchSlot::Init;
  bool clearing = false;
};

// A shelf.
class ContainerMatchSlot : public Component {
 public:
  void ResetContainer(Ref<Level071> level);
  Ref<MatchSlot> GetMatchSlotWithState(StateMatchSlot state) const;
  // The front slot has gone: the next one steps up, or the shutter comes down.
  void RemoveMatchSlotDone();
  void CheckLoseGame();

 private:
  Routine CloseAnimation();

  FIELD(Refs<MatchSlot>, matchSlots);  // from the front to the back
  FIELD(Ref<Object>, doorComplete1);
  FIELD(Ref<Object>, doorComplete2);
  FIELD(Sound, completeSound);

  Ref<Level071> levelController;
};

// How often each id occurs in some slots.
class Tally {
 public:
  explicit Tally(const Refs<MatchSlot>& slots);

  // The smallest id that occurs that often; 3 stands for three or more.
  std::optional<int> SmallestIdWith(int count) const;

 private:
  std::map<int, int> _counts;
};

}  // namespace quandrel::level071
