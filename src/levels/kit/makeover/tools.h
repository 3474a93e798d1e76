// The tools that more than one level uses. `Init` arms each; a good release finishes it.
#pragma once

#include "levels/kit/makeover/editable_image.h"
#include "levels/kit/makeover/foam_manager.h"
#include "levels/kit/makeover/makeover_draggable.h"

namespace quandrel {

// Rubs a picture out or in, until enough of it is done.
class DragToEditTool : public MakeoverDraggable {
 public:
  void Init(Ref<EditableImage> editable);

 private:
  void OnRelease() override;

  Ref<EditableImage> _editable;
};

// Is to be let go over a rectangle.
class DragAndDropTool : public MakeoverDraggable {
 public:
  void Init(Ref<Node> targetRect);

 private:
  void OnRelease() override;

  Ref<Node> _targetRect;
};

// Lays foam at its tip, until there is enough.
class FoamSprayer : public MakeoverDraggable {
 public:
  void Init(Ref<FoamManager> foamManager);

 private:
  void OnCarry() override;
  void OnRelease() override;

  Ref<FoamManager> _foamManager;
};

}  // namespace quandrel
