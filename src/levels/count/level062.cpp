// A midnight drive: the driver cannot set off without what is on her list, which lies in the tray
// below. Each find fills its card, and the found cards come first. One thing is in the bag under a
// map, one only shows in the rear-view mirror once its light is on; when all are found the
// headlights come on, and someone on the road asks to ride along.
#include <functional>

#include "components/circle_mark_animation.h"
#include "components/level_dialog.h"
#include "components/touchable_object.h"
#include "core/ui_extensions.h"
#include "engine/render/image.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/text_key.h"

namespace quandrel::level062 {

// A thing's card in the strip: its shadow, and its picture once found.
class Level062Item : public Component {
 public:
  void OnTargetObjFound() {
    _item->Show();
    UIExtensions::DoPunchAnim(_item, 1);
  }

 private:
  FIELD(Ref<Object>, _item);
};

// A thing on the list, where it lies in the car: the ring round it and its card.
class Level062Target : public Component {
 public:
  using OnFound = std::function<void(Ref<Object> card, const std::string& itemId)>;

  void Init(OnFound onTap) { _onTap = std::move(onTap); }
  bool IsFound() const { return _isFound; }
  Ref<ObjectTappable> Tappable() const { return _tapObj; }

  void OnTargetObjFound() {
    _isFound = true;
    _foundItem->OnTargetObjFound();
    _circle->Show();
    if (_onTap) _onTap(_foundItem->GetObject(), _itemId);
  }

 protected:
  // Not at creation: the things still hidden are counted before they are first shown.
  void OnLoaded() override { _tapObj = Get<ObjectTappable>(); }

 private:
  FIELD(Ref<CircleMarkAnimation>, _circle);
  FIELD(Ref<Level062Item>, _foundItem);
  FIELD(std::string, _itemId);

  Ref<ObjectTappable> _tapObj;
  OnFound _onTap;
  bool _isFound = false;
};

constexpr float kScrollDelay = 0.1f;
constexpr float kPaperRise = 0.5f;
constexpr int kHurryAt = 30;  // seconds left on the clock

class Level062 : public FindLevel {
 public:
  void Initialize() override {
    FindLevel::Initialize();
    Refs<ObjectTappable> tappables;
    for (const Ref<Level062Target>& target : _listTarget) {
      target->Init(
          [this](Ref<Object> card, const std::string& itemId) { OnTargetFound(card, itemId); });
      tappables.push_back(target->Tappable());
    }
    // The keys follow the ids, and the ids the places of the cards, so the hint at the first
    // thing still on the list can never be another's, nor missing.
    SeekAll(tappables, _listHintLocalizeKey);
    _bag->onSecondTap = [this] { OnBagDoubleTap(); };
    _rearView->onSecondTap = [this] { OnRearViewDoubleTap(); };
    Say(_voice, "lv062_dialog_start", 4);
    // The clock is the only way to lose: she says so while there is still time to hurry.
    Watch(WarnWhenTimeRunsLow(
        kHurryAt, [this] { return AllFound(); }, [this] { Say(_voice, "lv062_dialog_hurry", 4); }));
  }

  void ShowHint() override { ShowHintText(_hints.OfFirstHidden().Name()); }

  Routine ShowWinEffect() override { co_return; }
  Routine ShowLoseEffect() override { co_return; }

 protected:
  void OnCreate() override {
    FindLevel::OnCreate();
    _rearViewImg = _rearView->Get<Image>();
  }

  void OnDeactivate() override { _sounds.StopAll(); }

 private:
  void OnTargetObjFound(Ref<ObjectTappable> tappable) override {
    tappable->Get<Level062Target>()->OnTargetObjFound();
  }

  // Found cards come first, in the order of finding; the strip then brings the new one into view.
  void OnTargetFound(Ref<Object> card, const std::string& itemId) {
    card->SetSiblingIndex(_foundTargetCount);
    After(kScrollDelay, [this, card] {
      UIExtensions::ScrollToCenter(_scrollRect, card);
    }).SetUnscaled();
    ++_foundTargetCount;
    ShowFoundCount();
    LogFinishAction(itemId, StepType::Key_Step);
    if (AllFound()) SetOff();
  }

  void OnBagDoubleTap() {
    if (!_bag->Interactable() || AllFound()) return;
    _sounds.Play(_bagSfx);
    LogFinishAction("open_bag", StepType::Normal_Step);
    _bag->SetInteractable(false);
    MoveAnchoredY(_paperRect, _paperTarget, kPaperRise).SetEase(Ease::OutQuad).OnComplete([this] {
      _bagTarget->Show();
      PunchScale(_bagTarget, {0.25f, 0.25f}, 0.35f);
    });
  }

  void OnRearViewDoubleTap() {
    if (!_rearView->Interactable() || AllFound()) return;
    _sounds.Play(_rearViewSfx);
    LogFinishAction("show_rear_view", StepType::Normal_Step);
    _rearView->SetInteractable(false);
    _rearViewImg->color = Color{1, 1, 1, 1};
    for (const Ref<Object>& tell : _mirrorTells) tell->Hide();
    _rearViewTarget->Show();
  }

  // Everything is in, the engine starts and the headlights come on: on the road stands a
  // hitchhiker.
  void SetOff() {
    _sounds.Play(_engineSfx);
    Fade(_headlights, 1, 0.3f);
    _hitchhiker->Show();
    _sounds.Play(_ghostSfx, 0.3f);
    Say(_dialog, "lv062_dialog_end", 3);
  }

  FIELD(Refs<Level062Target>, _listTarget);
  FIELD(std::vector<TextKey>, _listHintLocalizeKey);

  FIELD(Ref<TouchableObject>, _bag);
  FIELD(Ref<Object>, _paperRect);
  FIELD(float, _paperTarget);
  FIELD(Ref<Object>, _bagTarget);
  FIELD(Sound, _bagSfx);

  FIELD(Ref<TouchableObject>, _rearView);
  FIELD(Ref<Object>, _rearViewTarget);
  FIELD(Sound, _rearViewSfx);
  FIELD(Refs<Object>, _mirrorTells);  // what shows in the dark glass that it can be lit

  FIELD(Ref<ScrollView>, _scrollRect);
  FIELD(Ref<Object>, _headlights);
  FIELD(Sound, _engineSfx);
  FIELD(Ref<Object>, _hitchhiker);
  FIELD(Sound, _ghostSfx);
  FIELD(Ref<LevelDialog>, _dialog);
  FIELD(Ref<LevelDialog>, _voice);

  Ref<Image> _rearViewImg;
  LevelSounds _sounds;
};

REGISTER_COMPONENT(Level062Item);
REGISTER_COMPONENT(Level062Target);
REGISTER_COMPONENT(Level062);

}  // namespace quandrel::level062
