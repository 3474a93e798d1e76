// A monster who eats only in threes has come to the night grocer's. Goods are swapped between the
// shelves until three alike stand in a row; with no three left in front, he eats the till.
#pragma once

#include "levels/kit/level.h"
#include "levels/states/level071_shelves.h"

namespace quandrel::level071 {

class Level071_Shop;

class Level071 : public Level {
 public:
  void Initialize() override;
  Routine WaitForWin() override;
  Routine ShowWinEffect() override;
  Routine ShowLoseEffect() override;
  void SetLose() override { _lose = true; }
  void ShowHint() override;

  // Selects each shelf's first slot in that state. Between operations these are the front slots.
  void GetMatchSlotState(StateMatchSlot state) { matchSlotsState = SlotsIn(state); }
  const Refs<MatchSlot>& GetAllMatchSlotActive() const { return matchSlotsState; }
  Ref<Object> GetContainer() const { return container; }
  void SetBlockCanvas(bool blocked) { blockCanvas->SetActive(blocked); }

  void OnSwap(Ref<Item> dropped, Ref<Item> displaced);
  void OnMatch(const MatchSlot& slot);

 private:
  struct Swap {
    Ref<Item> source, target;
  };

  Refs<MatchSlot> SlotsIn(StateMatchSlot state) const;
  const Sprite& GetSpriteSetupItem(int index) const { return listSpriteItems.at(index); }

  Routine PointOutSwap();
  std::optional<Swap> FindHint() const;
  std::optional<Swap> FindUnlockHint(int wantedId, int moveId) const;
  std::optional<Swap> FindPairHint(int fallbackId) const;
  std::optional<Swap> GatherInto(Ref<MatchSlot> slot, int id) const;
  void StopSequenceHint();

  FIELD(Refs<ContainerMatchSlot>, containerMatchSlot);
  FIELD(std::vector<Sprite>, listSpriteItems);  // the picture of id n is at n - 1
  FIELD(Ref<Object>, container);                // holds the items that are changing places
  FIELD(Ref<Object>, blockCanvas);
  FIELD(Ref<Object>, barLose);
  FIELD(Ref<Object>, handHint);
  FIELD(Ref<Image>, hintGood);   // in the hand
  FIELD(Ref<Object>, hintRing);  // where it is going
  FIELD(Ref<Level071_Shop>, shop);

  Refs<MatchSlot> matchSlotsState;
  Tween sequenceHandHint;
  Ref<Item> itemHint;
};

}  // namespace quandrel::level071
