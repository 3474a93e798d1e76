// A tool bar whose tools are picked in one order, and pictures that a tool carried over them rubs
// away. The pieces are <ToolBar> and <ToolBarItem>; a picture to rub is an Image with
// ErasableObject.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "components/draggable_object.h"
#include "components/erasable_object.h"
#include "components/item_toggle.h"

namespace quandrel {

// One tool of the bar, and the stage of the level at which it is the right one.
struct ToolInTurn {
  Ref<ItemToggle> toggle;
  int stage = 0;
  std::string name;  // as a wrong pick is logged
  Action onPicked;   // picked in its turn
};

// Wires each toggle of the bar. Picked in its turn, a tool runs its own action; picked out of
// turn, it is put back at once and `onWrong` is told its name.
void PickInTurn(Ref<ItemToggleManager> bar, std::vector<ToolInTurn> tools,
                std::function<int()> stage, std::function<void(const std::string&)> onWrong);

// While the tool is dragged, each move rubs a disc of `radius` pixels round it out of every
// picture, and `onRubbed` is told how many pixels that cleared in all.
void RubAwayWhileDragged(const Component* owner, Ref<DraggableObject> tool,
                         Refs<ErasableObject> pictures, int radius,
                         std::function<void(int)> onRubbed);

// Pixels that were clear to begin with count as rubbed out, so crop a picture to its ink.
bool AllRubbedAway(const Refs<ErasableObject>& pictures, float threshold);

}  // namespace quandrel
