// The tools that more than one level uses. `Init` arms each; a good release finishes it.
#pragma once

#include "levels/kit/makeover/editable_image.h"
#include "levels/kit/makeover/foam_manager.h"
#include "levels/kit/makeover/makeover_draggable.h"

namespace quandrel {

// A tool whose work adds up over any number of strokes.
class GradualTool : public MakeoverDraggable {
  virtual float Progress() const = 0;

  void Tick() override;
  void OnRelease() override;

  OPTIONAL_FIELD(Ref<Image>, _progressFill);  // fills as the work goes on
  FIELD(Event<>, _onUnfinished);              // let go with work left
};

// Rubs a picture out or in, until enough of it is done.
class DragToEditTool : public GradualTool {
 public:
  void Init(Ref<EditableImage> editable);

 private:
  float Progress() const override { return _editable->Progress(); }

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
class FoamSprayer : public GradualTool {
 public:
  void Init(Ref<FoamManager> foamManager);

 private:
  void OnCarry() override;
  float Progress() const override { return _foamManager->Progress(); }

  Ref<FoamManager> _foamManager;
};

}  // namespace quandrel
