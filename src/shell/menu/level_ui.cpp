/*
 * Init settles what the tile is, and Refresh can then be repeated to redraw a level's lock or a
 * spare, while advert tiles are left as Init made them.
 */
#include "shell/menu/level_ui.h"

namespace quandrel {

REGISTER_COMPONENT(LevelUI);
REGISTER_COMPONENT(NormalLevelLayout);

void LevelUI::Init(const LevelData* data, int index, bool nativeAd, bool fakeAd) {
  _isNativeAd = nativeAd;
  _isFakeAd = fakeAd;
  if (nativeAd || fakeAd) {
    ShowNoLevel();
    _thumbnailGO->Hide();
    _comingSoon->Hide();
    _nativeAdGO->Show();
    if (nativeAd) {
      LogDebug("level {} is native ad", index);
    } else {
      _nativeAdGO->FakeAd(nullptr);
    }
    return;
  }
  if (data) SetLevel(*data, index);
  Refresh();
}

void LevelUI::Refresh() {
  if (_isNativeAd || _isFakeAd) return;
  _comingSoon->SetActive(IsSpare());
  if (IsSpare()) {
    ShowNoLevel();
    // ShowNoLevel hides the lock with the rest, so this has to come after it.
    _lock->Show();
    return;
  }
  _levelTitleTxt->Show();
  RefreshLock();
  // A special level gives up the badges that SetLevel may have shown, so this must follow it.
  if (!Data()->SpecialLevel) return;
  _hot->Hide();
  _new->Hide();
  if (_special) _special->Show();
}

void LevelUI::ShowNoLevel() {
  _button->SetInteractable(false);
  for (const Ref<Node>& part :
       Refs<Node>{_lock, _lockAnimation, _levelTitleTxt, _tick, _play, _hot})
    part->Hide();
}

void LevelUI::CloneNativeAd(const NativeAdPtr& nativeAd) {
  if (nativeAd && _isFakeAd) _nativeAdGO->FakeAd(nativeAd);
}

}  // namespace quandrel
