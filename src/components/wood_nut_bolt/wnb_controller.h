#pragma once

#include "engine/ui/button.h"

namespace quandrel {

class WNBBolt;
class WNBNut;
class WNBNutOnWood;
class WNBWood;

// The nuts-and-bolts puzzle: planks (woods) hang on bolts that sit in holes (nuts), and the player
// moves the bolts until every plank has fallen. It takes in all the parts under its object.
// docs/physics.md shows how to lay one out.
class WNBController : public Component {
 public:
  // Starts the puzzle, on an active board. The callback is only ever given true.
  void Initialize(std::function<void(bool)> onGameEnd);

  // Without an advert.
  void UnlockRandomAdsNut();
  void UnlockAdsNut(Ref<WNBNut> nut);

  bool HasPulledBolt() const;
  void OnPullBolt(Ref<WNBBolt> bolt);
  void PushBoltDownCurrentNut();
  void PushBoltDown(Ref<WNBNut> newNut);

  // How close a plank's hole must be to one in the board for a bolt to go through both.
  float boltInNutThreshold() const { return Distance(left->Position(), right->Position()); }
  Refs<WNBNutOnWood> GetNutsOnWoodIntersect(Ref<WNBNut> nut) const;
  void PinNutOnWood(Ref<WNBNut> nut) const;
  // Whether solid wood lies over the hole.
  bool CheckNutCovered(Ref<WNBNut> nut) const;
  // Whether any bolt can be moved. A careless order can leave every empty hole under wood.
  bool HasFreeHole() const;

  void OnAdsNutUnlocked(Ref<WNBNut> nut);
  void OnWoodFree(Ref<WNBWood> freeWood);

  FIELD(Ref<Button>, clearSelectButton);
  FIELD(Ref<Object>, left);
  FIELD(Ref<Object>, right);
  FIELD(Ref<Object>, finishThreshold);

  Refs<WNBWood> woods;
  Refs<WNBNut> nuts;
  Refs<WNBNut> adsNuts;  // still locked
  Refs<WNBBolt> bolts;

 protected:
  void OnLoaded() override;
  void OnCreate() override;

 private:
  Routine CheckWinCondition();

  Ref<WNBBolt> _currentPulledBolt;
  Refs<WNBWood> _freeWoods;
  Refs<WNBWood> _finishWoods;
  std::function<void(bool)> _onGameEndCallback;
  RoutineHandle _checkWinConditionRoutine;
};

}  // namespace quandrel
