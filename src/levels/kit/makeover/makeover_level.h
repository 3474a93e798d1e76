#pragma once

#include "levels/kit/heart_row.h"
#include "levels/kit/level.h"
#include "levels/kit/makeover/hand_done_sign.h"
#include "levels/kit/makeover/tools.h"

namespace quandrel {

// A level whose tools must be used in one order. A thumb answers each step and each wrong tool,
// and a wrong tool costs a heart.
class MakeoverLevel : public Level {
 public:
  void DropWrongTool() override;
  void SetLose() override { _lose = true; }

 protected:
  void OnCreate() override;

  // The step under way, as it is logged.
  virtual std::string GetStepName() const = 0;
  // Logs the step and shows the thumb, with the level covered until that has gone.
  Routine FinishStep();

  void ShowPanel();
  void HidePanel();
  // Fades the panels out where they are, for an ending that has no room for them to slide
  // out across the bars.
  void FadePanels(float seconds);
  const HeartRow& Hearts() const { return *_barHeart; }

 private:
  struct Panel {
    Ref<Object> object;
    Vec2 startPos;
    Vec2 showPos;
  };

  Tween PanelMove(const Panel& panel, Vec2 to, Ease ease);
  bool HasHeartsLeft() const { return _barHeart->AnyLeft(); }

  FIELD(Ref<HandDoneSign>, _handSign);
  FIELD(Ref<HeartRow>, _barHeart);
  // Each is anchored to an edge of the stage and waits as far outside it as it will come in.
  FIELD(Refs<Object>, _panels);

  std::vector<Panel> _slides;
};

}  // namespace quandrel
