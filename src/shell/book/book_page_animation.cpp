/*
 * Photographs pages of level tiles into textures, and animates the page turns and the opening of
 * the book. SyncWithMenu creates one curl per page and has to run before PageTurn, which indexes
 * into them. The photographs share a single set of tiles, so Render replaces a pass that is still
 * running and TurnPage waits for it to finish. OpenBook works on the separate cover pages: a zoom
 * onto the cover, then a riffle through the pages.
 */
#include "shell/book/book_page_animation.h"

#include "core/game_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/render/texture.h"
#include "engine/screen.h"
#include "shell/book/menu.h"
#include "shell/menu/menu_slots.h"

namespace quandrel {
namespace {

constexpr float kPhaseSeconds = 0.5f;
constexpr float kRiffleStagger = 0.08f;
constexpr float kTurnThatLiftsTheMask = 35;
constexpr float kOpeningZoom = 1.25f;
constexpr Vec2 kOpeningPosition{30, -20};
constexpr float kClosedRotation = -8;
// On a screen this wide, half the pixels will do for a page that is moving.
constexpr float kLargeScreenPixels = 1024;

}  // namespace

REGISTER_COMPONENT(BookPageAnimation);

void ShowBookPage(const Refs<LevelUI>& tiles, int page) {
  // Integer division groups the tiles by their place in the list. If a page held 6 tiles, indices
  // 0 to 5 would give page 1 and index 6 page 2.
  for (int i = 0; i < std::ssize(tiles); ++i) tiles[i]->SetActive(i / kTilesOnBookPage + 1 == page);
}

void BookPageAnimation::AddLevel(Ref<LevelUI> twin) {
  // A tile's position in the list decides its page, so a duplicate would push the later tiles out
  // of place.
  if (std::ranges::count(_levels, twin) == 0) _levels.push_back(twin);
}

void BookPageAnimation::RefreshLevel() {
  for (const Ref<LevelUI>& twin : _levels) twin->Refresh();
  Render();
}

void BookPageAnimation::SyncWithMenu(int currentPage, int pageCount) {
  _currentPage = currentPage;
  // After a level the book is shown already open, without OpenBook, so the state in which the
  // opening would end is set here.
  if (GameDataManager::Instance()->CurrentUserFlow == UserFlow::LEVEL_PLAYED) {
    _openBookMask->SetEnabled(false);
    Menu::Instance()->EnableNavigateButton(true);
    Menu::Instance()->EnableLevelLayout(true);
  }
  // The curls are made once. Later calls still update the current page, but they neither add curls
  // nor photograph again.
  if (!_pageFlips.empty()) return;
  for (int i = 0; i < pageCount; ++i) {
    _pageFlips.push_back(Clone(_pagePattern, _pagePattern->Parent()));
    // Capture writes into this texture, so the pages must not share one.
    _pageFlips.back()->texture = std::make_shared<Texture>();
    _pageFlips.back()->Hide();
  }
  Render();
}

void BookPageAnimation::Render() {
  _captureRoutine.Stop();
  _captureRoutine = StartTask(CapturePages());
}

Routine BookPageAnimation::CapturePages() {
  for (int page = 1; page <= std::ssize(_pageFlips); ++page) {
    co_await Capture(page);
    // Pages before the current one rest turned, the others flat: on page 3, pages 1 and 2 get
    // kTurned, and page 3 onwards gets 0.
    _pageFlips[page - 1]->SetTurn(page < _currentPage ? PageCurl::kTurned : 0);
  }
}

Routine BookPageAnimation::Capture(int page) {
  ShowBookPage(_levels, page);
  for (const Ref<LevelUI>& twin : _levels) {
    if (twin->IsActiveSelf()) twin->Refresh();
  }
  // The newly posed tiles have to be drawn before the picture is taken, or it would show the
  // previous page.
  co_await NextFrame();
  co_await EndOfFrame();
  Texture& image = *_pageFlips[page - 1]->texture;
  image.Photograph(*_rectToCapture);
  if (kStageSize.x * Screen::PixelsPerCanvasUnit() >= kLargeScreenPixels)
    image.Edit() = image.Pixels().Halved();
}

void BookPageAnimation::PageTurn(int page, TurnOptions options) {
  StartTask(TurnPage(page, std::move(options)));
}

Routine BookPageAnimation::TurnPage(int page, TurnOptions options) {
  // The twins can pose for only one page at a time.
  co_await Until([this] { return !_captureRoutine.IsRunning(); });
  if (options.recapture) co_await Capture(page);

  const Ref<PageCurl> flip = _pageFlips.at(page - 1);
  // The curl ends at the opposite extreme, computed below as kTurned - from. Backward runs from 0
  // to kTurned, forward from kTurned to 0.
  const float from = options.backward ? 0 : PageCurl::kTurned;
  flip->SetTurn(from);
  flip->Show();
  // The curl is already on show here, so the caller can change the flat tiles while the page is in
  // front.
  if (options.onStart) options.onStart();
  SoundManager::PlaySfx(_pageFlipSfx);
  co_await Curl(flip, from, PageCurl::kTurned - from, _pageTurnSpeed)
      .SetEase(options.backward ? _pageTurnBackwardEase : _pageTurnForwardEase);
  flip->Hide();
  if (options.callback) options.callback();
}

Tween BookPageAnimation::Curl(Ref<PageCurl> page, float from, float to, float seconds) {
  return TweenValue(from, to, seconds, [page](float turn) { page->SetTurn(turn); });
}

void BookPageAnimation::OpenBook(Action callback) {
  _openBookRoutine.Stop();
  _openBookRoutine = StartRoutine(Open(std::move(callback)));
}

Routine BookPageAnimation::Open(Action callback) {
  Menu& menu = *Menu::Instance();
  _openBookMask->SetEnabled(true);
  // At least one cover page is required, here and in the zoom.
  _coverPages.front()->Show();
  _coverPages.front()->SetAlpha(0);
  menu.EnableLevelLayout(false);
  menu.EnableNavigateButton(false);

  co_await ZoomOntoCover();
  co_await RiffleOpen();
  // The riffle does these on its way, but only if it has enough pages.
  menu.EnableLevelLayout(true);
  menu.EnableNavigateButton(true);
  if (callback) callback();
}

Tween BookPageAnimation::ZoomOntoCover() {
  const auto fadeInCover = [this](float alpha) {
    _coverPages.front()->SetAlpha(alpha);
    // With InQuint the alpha passes one half late, at about 0.87 of the phase or 0.44 seconds,
    // when the closed book has grown and straightened almost fully.
    if (alpha <= 0.5f) return;
    _coverPageObject->Show();
    _openBookMask->Children().front()->Show();
  };
  // Undoes the zoom while the closed book is being hidden, so that it looks right when the menu
  // shows it again.
  const auto putBack = [this] {
    _closeBook->SetLocalPosition(Menu::kClosedBookPosition);
    _closeBook->SetScale(1);
    _closeBook->SetLocalRotation(kClosedRotation);
    _closeBook->SetAlpha(1);
    _closeBook->Hide();
  };
  return Sequence()
      .Append(ScaleTo(_closeBook, kOpeningZoom, kPhaseSeconds))
      .Join(RotateLocal(_closeBook, 0, kPhaseSeconds))
      .Join(MoveLocal(_closeBook, kOpeningPosition, kPhaseSeconds))
      .Join(Fade(_closeBook, 0, kPhaseSeconds).SetEase(Ease::InQuint))
      .Join(TweenValue(0, 1, kPhaseSeconds, fadeInCover).SetEase(Ease::InQuint))
      .OnComplete(putBack);
}

Tween BookPageAnimation::RiffleOpen() {
  const Tween riffle = Sequence().SetEase(Ease::InCubic).SetUnscaled();
  const int count = static_cast<int>(_coverPages.size());
  for (int k = 0; k < count; ++k) {
    const Ref<PageCurl> page = _coverPages[k];
    const auto begin = [this, page, isLast = k == count - 1] {
      SoundManager::PlaySfx(_pageFlipSfx);
      page->Show();
      if (isLast) Menu::Instance()->EnableLevelLayout(true);
    };
    // Runs on each update of each page. The first page to reach 35 uncovers the left half, and
    // later calls repeat that without effect.
    const auto liftMask = [this, page] {
      if (page->Turn() >= kTurnThatLiftsTheMask) _openBookMask->SetEnabled(false);
    };
    // With a single page, count - 2 is -1 and no page matches, which is why Open enables the
    // buttons again itself.
    const auto end = [page, isLastButOne = k == count - 2] {
      if (isLastButOne) Menu::Instance()->EnableNavigateButton(true);
      page->SetTurn(0);
      page->Hide();
    };
    // The pages overlap: page k starts at k * 0.08 and takes 0.5. Five pages start at 0, 0.08,
    // 0.16, 0.24 and 0.32, and the last ends at 0.82, in sequence time before the InCubic ease
    // bends it.
    riffle.Insert(k * kRiffleStagger, Curl(page, 0, PageCurl::kTurned, kPhaseSeconds)
                                          .SetEase(Ease::InQuint)
                                          .OnStart(begin)
                                          .OnUpdate(liftMask)
                                          .OnComplete(end));
  }
  return riffle;
}

}  // namespace quandrel
