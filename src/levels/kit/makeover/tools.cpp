/*
 * Decides when each tool's work is done. Clearing `correctTool` on release is the signal that ends
 * the wait in Finished, so a gradual tool that reaches full progress in mid-stroke still finishes
 * only when let go.
 */
#include "levels/kit/makeover/tools.h"

#include "core/ui_extensions.h"

namespace quandrel {

REGISTER_COMPONENT(DragToEditTool);
REGISTER_COMPONENT(DragAndDropTool);
REGISTER_COMPONENT(FoamSprayer);

void GradualTool::Tick() {
  // Progress reads what Init has set, so it is asked for only while the tool is armed.
  const float shown = correctTool ? Progress() : 0;
  if (!_progressFill || _progressFill->fillAmount == shown) return HeldStill();
  _progressFill->fillAmount = shown;
}

void GradualTool::OnRelease() {
  GoHome();
  if (Progress() >= 1) {
    correctTool = false;
  } else {
    _onUnfinished.Raise();
  }
}

void DragToEditTool::Init(Ref<EditableImage> editable) {
  correctTool = true;
  _editable = editable;
  editable->Init(Eraser);
}

void DragAndDropTool::Init(Ref<Node> targetRect) {
  correctTool = true;
  _targetRect = targetRect;
}

void DragAndDropTool::OnRelease() {
  // Tested before GoHome, which moves the tool off the target.
  if (UIExtensions::IsOverlaps(this, _targetRect)) correctTool = false;
  GoHome();
}

void FoamSprayer::Init(Ref<FoamManager> foamManager) {
  correctTool = true;
  _foamManager = foamManager;
}

void FoamSprayer::OnCarry() { _foamManager->SpawnFoam(Eraser->Position()); }

}  // namespace quandrel
