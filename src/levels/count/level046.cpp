// Grandma is freezing in her chair. Whatever warms, from the curtains to a piece of the wall, is
// piled on her one layer at a time, and the thermometer climbs with each. Some things must be
// freed first: the knife cuts the box and the cracked wall loose, the wardrobe opens to a double
// tap, and three things lie under others. Grandpa can be bopped with the squeaky hammer, for fun.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/label.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level046 {

// A thing she can wear, and the layer of the pile that shows it on her.
struct Garment {
  FIELD(Ref<DraggableObject>, item);
  FIELD(std::string, step);
  FIELD(Ref<Object>, jacket);
  OPTIONAL_FIELD(Ref<DraggableObject>, unlocks);  // lies under it until it is taken
};

struct Level046HintData {
  FIELD(Ref<DraggableObject>, item);
  FIELD(TextKey, key);
};

// Degrees on the label: the nearest whole one, a half going to the even neighbour.
constexpr float kFigureSteps = 8;

inline int WholeDegrees(float value) { return static_cast<int>(std::nearbyint(value)); }

class Level046 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    itemTotal = CountToWin();
    temperatureCounter = startTemperature;
    ShowTemperature();
    progressTxt->color = coldColor;
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // Her shivering and the figures move a few times a second, which reads as a shiver and keeps
    // the room at rest cheap.
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      for (const Ref<SkeletalUIAnimationController>& figure : figures) figure->SetTimeScale(scale);
      grandmaAnim->GetTween().SetTimeScale(scale);
    }));
  }

  void ShowHint() override {
    for (const Level046HintData& hint : listHint) {
      if (hint.item->Interactable()) return ShowHintText(hint.key.Name());
    }
  }

  void ForceWin() override {
    Level::ForceWin();
    itemCounter = itemTotal;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return itemCounter >= itemTotal; });
  }

  Routine WaitForLose() override {
    co_await Until([] { return false; });
  }

  Routine ShowWinEffect() override {
    co_await Seconds(0.5f);
    grandmaSfx.Stop();
    Play(happySfx);
    grandmaAnim->Pause();
    for (const Ref<Object>& face : warmingFaces) face->Hide();
    grandmaHappyFace->Show();
    freezingFx->Hide();
    if (!_forceWin) Say(grandmaDialog, "lv46_dialog_warm", 3);
    co_await Seconds(0.5f);
    Play(crowdCheeringSfx);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override { co_return; }

 private:
  void OnStart() override {
    RegisterEvent();
    grandmaSfx = sounds.Loop(grandmaLoopSfx);
  }

  void OnDeactivate() override {
    for (const Tween& call : delayedCalls) call.Kill();
    delayedCalls.clear();
    sounds.StopAll();
  }

  // A short wait inside a handler, on unscaled time; it ends with the level.
  void Later(float seconds, Action action) {
    std::erase_if(delayedCalls, [](const Tween& call) { return !call.IsActive(); });
    delayedCalls.push_back(After(seconds, std::move(action)).SetUnscaled());
  }

  // The count to win is that of the hint list, which must hold each garment once and nothing else.
  int CountToWin() const {
    std::set<const DraggableObject*> listed;
    for (const Level046HintData& hint : listHint) {
      const bool wearable = std::ranges::any_of(
          garments, [&](const Garment& garment) { return garment.item == hint.item; });
      if (!wearable) LogError("Level046 hints at {}, which she cannot wear", hint.item->Name());
      if (!listed.insert(&*hint.item).second)
        LogError("Level046 hints at {} twice", hint.item->Name());
    }
    if (listed.size() != garments.size())
      LogError("Level046 hints at {} of its {} garments", listed.size(), garments.size());
    return static_cast<int>(listHint.size());
  }

  void RegisterEvent() {
    for (const Garment& garment : garments) {
      Ref<DraggableObject> item = garment.item;
      if (item == groomVestDrg) {
        item->OnStartDrag.Add(this, [this] { OnGroomVestStartDrag(); });
      } else {
        item->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
      }
      item->OnStopDrag.Add(this, [this, &garment] { OnGarmentStopDrag(garment); });
    }
    knifeDrg->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
    knifeDrg->OnStopDrag.Add(this, [this] { OnKnifeStopDrag(); });
    hammerDrg->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
    hammerDrg->OnStopDrag.Add(this, [this] { OnHammerStopDrag(); });
    wardrobeDoorTch->onSecondTap = [this] { OnWardrobeOpen(); };
  }

  void OnPickUpItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Soft);
  }

  // The vest hangs as a picture until it is taken off its hook.
  void OnGroomVestStartDrag() {
    groomVestOnPic->Hide();
    groomVestDrg->SetAlpha(1);
    OnPickUpItem();
  }

  void OnGarmentStopDrag(const Garment& garment) {
    if (!DroppedOn(garment.item, grandmaArea)) {
      if (garment.item == groomVestDrg) {
        groomVestOnPic->Show();
        groomVestDrg->SetAlpha(0);
      }
      return;
    }
    garment.item->SetInteractable(false);
    if (garment.unlocks) garment.unlocks->SetInteractable(true);
    OnItemDrop(garment.item, garment.jacket);
    UpdateProgress(garment.step, StepType::Key_Step);
  }

  // The thing fades where it was let go, and shows again as a new layer on her, a little larger
  // and higher than the one before.
  void OnItemDrop(Ref<DraggableObject> item, Ref<Object> jacket) {
    Fade(item, 0, itemFadeTime).SetEase(Ease::OutQuad).OnComplete([item] { item->Hide(); });
    jacket->Show();
    jacket->SetAsLastSibling();
    const float grow = itemSizeOffset * static_cast<float>(itemCounter);
    jacket->SetSize(jacket->Size() + Vec2{grow, grow});
    MoveAnchoredY(jacket, itemYOffset * static_cast<float>(itemCounter), itemFadeTime)
        .SetEase(Ease::InQuad)
        .OnComplete([] {
          Haptics::Play(HapticPreset::Soft);
          SoundManager::PlayCorrectItemSound();
        });
  }

  void UpdateProgress(const std::string& step, StepType type) {
    Haptics::Play(HapticPreset::Soft);
    if (type == StepType::Key_Step) {
      ++itemCounter;
      const float done = static_cast<float>(itemCounter) / static_cast<float>(itemTotal);
      TweenField(progressBarImg, &Image::fillAmount, done, 0.2f).SetEase(Ease::OutQuad);
      const float warmth = std::clamp(done, 0.f, 1.f);
      progressTxt->color = coldColor + (warmColor - coldColor) * warmth;
      ShowWarmth(warmth);
      // It counts towards what all the layers so far make, so that a thing worn while the label
      // is still counting adds its degrees in full.
      const int goal = startTemperature + itemCounter * temperatureOffset;
      temperatureTween.Kill();
      temperatureTween =
          TweenValue(static_cast<float>(temperatureCounter), static_cast<float>(goal), 0.2f,
                     [this](float value) {
                       temperatureCounter = WholeDegrees(value);
                       ShowTemperature();
                     })
              .SetEase(Ease::OutQuad);
    }
    LogFinishAction(step, type);
  }

  // Her face follows the thermometer, and she stops shivering once it shows a smile.
  void ShowWarmth(float warmth) {
    if (warmingFaces.empty()) return;
    const auto last = static_cast<int>(warmingFaces.size()) - 1;
    const int shown = std::min(last, static_cast<int>(warmth * static_cast<float>(last + 1)));
    for (int i = 0; i <= last; ++i) warmingFaces[i]->SetActive(i == shown);
    if (shown == last) grandmaAnim->Pause();
  }

  void ShowTemperature() { progressTxt->SetText(fmt::format("{}°C", temperatureCounter)); }

  // The knife

  void OnKnifeStopDrag() {
    if (!breakBox && DroppedOn(knifeDrg, paperBoxArea)) {
      breakBox = true;
      UpdateProgress("cut_paper_box", StepType::Normal_Step);
      knifeDrg->SetAlpha(0);
      Play(knifeCuttingSfx);
      paperBoxKnife->Show();
      Later(0.5f, [this] {
        paperBoxArea->Hide();
        paperBoxDrg->Show();
        knifeDrg->SetAlpha(1);
      });
    } else if (!breakWall && DroppedOn(knifeDrg, brokenWallArea)) {
      breakWall = true;
      UpdateProgress("cut_broken_wall", StepType::Normal_Step);
      knifeDrg->SetAlpha(0);
      Play(knifeBreakingSfx);
      wallKnife->Show();
      Later(1, [this] {
        Play(brokenWallSfx);
        brokenWallArea->Hide();
        brokenWallDrg->Show();
        knifeDrg->SetAlpha(1);
      });
    }
    if (breakBox && breakWall) knifeDrg->Hide();
  }

  // The hammer squeaks on grandpa's head; he sobs, and nothing else comes of it. The hammer is put
  // away as he starts to cry, so that it is not left hanging in the air over him.
  void OnHammerStopDrag() {
    if (!DroppedOn(hammerDrg, grandpaArea)) return;
    hammerDrg->Hide();
    hammerAnim->Show();
    Play(hammerAnimSfx);
    Later(0.6f, [this] {
      hammerAnim->Hide();
      Play(crySfx);
      grandpaArea->Hide();
      grandpa->Hide();
      cryingGrandpa->Show();
    });
    UpdateProgress("hammer_hit_grandpa", StepType::Normal_Step);
  }

  void OnWardrobeOpen() {
    wardrobeDoorTch->Hide();
    wardrobeDoorOpen->Show();
    wardrobeClothesDrg->Show();
    UpdateProgress("wardrobe_open", StepType::Normal_Step);
    Play(wardrobeOpenSfx);
  }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  FIELD(std::vector<Level046HintData>, listHint);  // its length is the count to win
  FIELD(std::vector<Garment>, garments);

  FIELD(Ref<Area>, grandmaArea);
  FIELD(Ref<Area>, paperBoxArea);
  FIELD(Ref<Area>, brokenWallArea);
  FIELD(Ref<Area>, grandpaArea);

  FIELD(Ref<PreparedTween>, grandmaAnim);  // her shivering
  // Her head, in front of the pile: freezing, then easing, then smiling as the pile warms her.
  FIELD(Refs<Object>, warmingFaces);
  FIELD(Ref<Object>, grandmaHappyFace);
  FIELD(Refs<SkeletalUIAnimationController>, figures);
  FIELD(Ref<Object>, freezingFx);
  FIELD(Ref<LevelDialog>, grandmaDialog);
  FIELD(Sound, grandmaLoopSfx);
  FIELD(Sound, happySfx);
  FIELD(Sound, crowdCheeringSfx);

  FIELD(float, itemFadeTime, 0.3f);
  FIELD(float, itemYOffset);     // the height each layer adds
  FIELD(float, itemSizeOffset);  // the width and height each layer adds

  FIELD(Ref<Image>, progressBarImg);
  FIELD(Ref<Label>, progressTxt);
  FIELD(int, startTemperature);
  FIELD(int, temperatureOffset);
  FIELD(Color, coldColor);
  FIELD(Color, warmColor);

  FIELD(Ref<DraggableObject>, groomVestDrg);
  FIELD(Ref<Object>, groomVestOnPic);
  FIELD(Ref<DraggableObject>, paperBoxDrg);
  FIELD(Ref<DraggableObject>, brokenWallDrg);
  FIELD(Ref<DraggableObject>, wardrobeClothesDrg);

  FIELD(Ref<DraggableObject>, knifeDrg);
  FIELD(Ref<Object>, paperBoxKnife);
  FIELD(Ref<Object>, wallKnife);
  FIELD(Sound, knifeCuttingSfx);
  FIELD(Sound, knifeBreakingSfx);
  FIELD(Sound, brokenWallSfx);

  FIELD(Ref<DraggableObject>, hammerDrg);
  FIELD(Ref<Object>, hammerAnim);
  FIELD(Ref<Object>, grandpa);
  FIELD(Ref<Object>, cryingGrandpa);
  FIELD(Sound, hammerAnimSfx);
  FIELD(Sound, crySfx);

  FIELD(Ref<TouchableObject>, wardrobeDoorTch);
  FIELD(Ref<Object>, wardrobeDoorOpen);
  FIELD(Sound, wardrobeOpenSfx);

  int itemTotal = 0;
  int itemCounter = 0;  // layers on her
  int temperatureCounter = 0;
  bool breakBox = false;
  bool breakWall = false;
  Tween temperatureTween;
  std::vector<Tween> delayedCalls;
  SfxHandle grandmaSfx;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level046);

}  // namespace quandrel::level046
