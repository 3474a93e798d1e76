/*
 * Installs callbacks on tools and pictures that already exist; it keeps no state of its own, so
 * what the callbacks need is captured in them.
 */
#include "levels/kit/makeover/tool_bar.h"

#include "components/call.h"

namespace quandrel {

void PickInTurn(Ref<ItemToggleManager> bar, std::vector<ToolInTurn> tools,
                std::function<int()> stage, std::function<void(const std::string&)> onWrong) {
  for (ToolInTurn& tool : tools) {
    // `tool` is captured by copy, because `tools` is gone once this returns. The stage is asked
    // for at each pick, so the same toggle can be wrong now and right later.
    tool.toggle->onSelect = [bar, stage, onWrong, tool] {
      if (stage() != tool.stage) {
        bar->SetDeselect();
        onWrong(tool.name);
        return;
      }
      Call(tool.onPicked);
    };
  }
}

void RubAwayWhileDragged(const Component* owner, Ref<DraggableObject> tool,
                         Refs<ErasableObject> pictures, int radius,
                         std::function<void(int)> onRubbed) {
  tool->OnDragUpdate.Add(owner, [tool, pictures = std::move(pictures), radius, onRubbed] {
    int rubbed = 0;
    for (const Ref<ErasableObject>& picture : pictures) {
      if (picture->IsActiveInHierarchy()) rubbed += picture->Erase(tool->Position(), radius);
    }
    onRubbed(rubbed);
  });
}

bool AllRubbedAway(const Refs<ErasableObject>& pictures, float threshold) {
  return std::ranges::all_of(pictures, [threshold](const Ref<ErasableObject>& picture) {
    // One picture not yet initialized makes the answer false; an empty list makes it true.
    return picture->initialized() && picture->IsErasedCompletely(threshold);
  });
}

}  // namespace quandrel
