#include "levels/kit/makeover/tools.h"

#include "core/ui_extensions.h"

namespace quandrel {

REGISTER_COMPONENT(DragToEditTool);
REGISTER_COMPONENT(DragAndDropTool);
REGISTER_COMPONENT(FoamSprayer);

void DragToEditTool::Init(Ref<EditableImage> editable) {
  correctTool = true;
  _editable = editable;
  editable->Init(Eraser);
}

void DragToEditTool::OnRelease() {
  GoHome();
  if (_editable->IsDone()) correctTool = false;
}

void DragAndDropTool::Init(Ref<Node> targetRect) {
  correctTool = true;
  _targetRect = targetRect;
}

void DragAndDropTool::OnRelease() {
  if (UIExtensions::IsOverlaps(this, _targetRect)) correctTool = false;
  GoHome();
}

void FoamSprayer::Init(Ref<FoamManager> foamManager) {
  correctTool = true;
  _foamManager = foamManager;
}

void FoamSprayer::OnCarry() { _foamManager->SpawnFoam(Eraser->Position()); }

void FoamSprayer::OnRelease() {
  GoHome();
  if (_foamManager->FinishSpawnFoam()) correctTool = false;
}

}  // namespace quandrel
