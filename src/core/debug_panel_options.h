#pragma once

#include <string_view>

#include "engine/scene/event.h"

namespace quandrel {

// What the debug panel lets a tester change. Every write is announced, also of the same value.
class DebugPanelOptions {
 public:
  static DebugPanelOptions& Current();

  // The level scene's bars and back button.
  bool Top() const { return _top; }
  void SetTop(bool shown);
  bool Bottom() const { return _bottom; }
  void SetBottom(bool shown);
  bool OnlyClockAndTitle() const { return _onlyClockAndTitle; }
  void SetOnlyClockAndTitle(bool only);

  // The medium-rectangle advert, in density-independent pixels.
  int XPosition() const { return _xPosition; }
  void SetXPosition(int x);
  int YPosition() const { return _yPosition; }
  void SetYPosition(int y);
  void ShowMREC() const;
  void SetPos() const;
  void HideMREC() const;
  void ShowCreativeDebug() const;

  Event<const DebugPanelOptions&, std::string_view> PropertyChanged;

 private:
  void Switch(bool& option, bool value, std::string_view name);

  bool _top = true;
  bool _bottom = true;
  bool _onlyClockAndTitle = true;
  int _xPosition = 0;
  int _yPosition = 0;
};

}  // namespace quandrel
