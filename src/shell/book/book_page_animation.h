#pragma once

#include "engine/render/mask.h"
#include "shell/book/page_curl.h"
#include "shell/menu/level_ui.h"

namespace quandrel {

// Hides every tile but those of a page, counted from 1.
void ShowBookPage(const Refs<LevelUI>& tiles, int page);

// Opens the book and turns its pages. The tiles that the player taps are flat, so a turning page
// is a photograph of their twins, which stand off the screen.
class BookPageAnimation : public Component {
 public:
  struct TurnOptions {
    bool backward = false;   // away to the left, rather than back from there
    bool recapture = false;  // photographs the page again first
    Action onStart;
    Action callback;
  };

  Ref<Object> LevelContainer() const { return _levelContainer; }
  void AddLevel(Ref<LevelUI> twin);
  // After levels have been unlocked.
  void RefreshLevel();
  void SyncWithMenu(int currentPage, int pageCount);
  // Photographs every page, one after another.
  void Render();

  void PageTurn(int page, TurnOptions options);
  void OpenBook(Action callback);

 private:
  Routine CapturePages();
  Routine Capture(int page);
  Routine TurnPage(int page, TurnOptions options);
  Routine Open(Action callback);
  Tween ZoomOntoCover();
  Tween RiffleOpen();
  Tween Curl(Ref<PageCurl> page, float from, float to, float seconds);

  FIELD(Ref<Object>, _rectToCapture);
  FIELD(Ref<Object>, _levelContainer);
  FIELD(Ref<PageCurl>, _pagePattern);
  FIELD(float, _pageTurnSpeed, 0.5f);  // seconds
  FIELD(Ease, _pageTurnBackwardEase, Ease::InOutSine);
  FIELD(Ease, _pageTurnForwardEase, Ease::InOutSine);
  FIELD(Sound, _pageFlipSfx);

  FIELD(Ref<Object>, _closeBook);
  FIELD(Ref<RectMask>, _openBookMask);  // hides the left half until the cover has swung over it
  FIELD(Ref<Object>, _coverPageObject);
  FIELD(Refs<PageCurl>, _coverPages);  // the cover, then the pages that riffle after it

  Refs<LevelUI> _levels;
  Refs<PageCurl> _pageFlips;
  int _currentPage = 1;
  RoutineHandle _captureRoutine;
  RoutineHandle _openBookRoutine;
};

}  // namespace quandrel
