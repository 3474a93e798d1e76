#pragma once

#include <chrono>

#include "shell/menu/level_tile.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// The remote setting, written MM/dd/yyyy. With none set it is yesterday; one that cannot be read
// is logged and gives nothing.
std::optional<std::chrono::sys_days> SpecialEventLastDay();

// A tile of the special event.
class SpecialLevelUI : public LevelTile {
 public:
  void Init(const LevelData& data, int index);
  void Refresh();
};

// Offers the special levels until the event's last day begins.
class PopupGoldenWeekLevel : public BasePopup {
 public:
  // Before each Show. The first level is free.
  void Init();
  void Refresh();

 private:
  void OnCreate() override { CloseOnClick(_closeBtn); }
  void OnActivate() override { StartRoutine(CountDown()); }
  Routine CountDown();

  FIELD(Ref<SpecialLevelUI>, _tilePattern);
  FIELD(Ref<Button>, _closeBtn);
  FIELD(Ref<Label>, _remainTxt);

  Refs<SpecialLevelUI> _levelList;
  std::chrono::sys_days _lastDayEvent;
};

}  // namespace quandrel
