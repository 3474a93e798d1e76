// A prankster ghost has hidden every noisy thing in the house round her bedroom, and each one goes
// off as it is found. When the last is quiet she nods off, just as the cock crows.
#include <algorithm>

#include "core/sound/bgm.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"

namespace quandrel::level069 {

constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

class Level069 : public FindLevel {
 public:
  void Initialize() override {
    FindLevel::Initialize();
    SeekAll(_listTarget, _listHintLocalizeKeyOrderByID);
    Say(dialog, "lv069_dialog_start", 4);
    Watch(WarnWhenTimeRunsLow(kHurryAt, [this] { return AllFound(); }, [this] { Hurry(); }));
    // The ghost and the girl move on a few frames a second, so that a still room is not drawn
    // every frame.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({ghost, girl})));
  }

  // In the frames between the last find and the win there is nothing left to name.
  void ShowHint() override {
    const TextKey key = _hints.OfAnyHidden();
    LogDebug("{}", key.Name());
    ShowHintText(key.Name());
  }

  Routine ShowWinEffect() override { co_await Seconds(1); }
  Routine ShowLoseEffect() override { co_await Seconds(1); }

 protected:
  void OnCreate() override { _bgmFade = Get<BGMFade>(); }

 private:
  void OnTargetObjFound(Ref<ObjectTappable> target) override {
    ++_foundTargetCount;
    HushMusicFor(target->SfxDuration());
    LogFinishAction(WithoutTappableMarker(target->Name()), StepType::Key_Step);
    ShowFoundCount();
    HushAfterItsNoise(target);

    ghost->SetAnimation("angry", false);
    ghost->AddAnimation("happy");
    if (AllFound()) {
      StartRoutine(DawnBreaks());
    } else {
      girl->SetAnimation("thumbs-up", false);
      girl->AddAnimation("impatient");
      RemarkOnCount();
    }
  }

  // A thing goes off while its sound plays, and is then struck quiet: its notes stop and it wears
  // the hushed sign, so that a find never reads as switching it on.
  void HushAfterItsNoise(Ref<ObjectTappable> target) {
    After(std::max(target->SfxDuration(), 0.6f), [this, target] { Hush(target); });
  }

  void Hush(Ref<ObjectTappable> target) {
    if (const Ref<Object> notes = target->Find("notes")) notes->Get<ParticleEffect>()->Stop();
    if (const Ref<Object> sign = target->Find("hushed"); sign && !sign->IsActiveSelf()) {
      sign->SetActive(true);
      PunchScale(sign, {0.3f, 0.3f}, 0.3f);
    }
  }

  // Her remarks follow the count: a first find, half of them, and the last one still to come.
  void RemarkOnCount() {
    if (_foundTargetCount == 1) Say(dialog, "lv069_dialog_first", 2.5f);
    if (_foundTargetCount * 2 == _targetCount) Say(dialog, "lv069_dialog_half", 2.5f);
    if (_foundTargetCount + 1 == _targetCount) Say(dialog, "lv069_dialog_last", 3);
  }

  // The clock is the only way to lose: she says so while there is still time to hurry.
  void Hurry() {
    Say(dialog, "lv069_dialog_hurry", 4);
    girl->SetAnimation("angry", false);
    girl->AddAnimation("impatient");
  }

  // So that the find is heard. Each find brings the music back after its own sound. The return is
  // the level's own delayed call, so it ends with the level; leaving before it comes, the music
  // player restores its volume by itself.
  void HushMusicFor(float seconds) {
    _bgmFade->FadeOutBgm(0.2f);
    After(seconds, [this] { _bgmFade->FadeInBgm(0.2f); }).SetUnscaled();
  }

  Routine DawnBreaks() {
    // The last find lights its notes only after it has been counted: then all falls still.
    After(0.2f, [this] {
      for (const Ref<ObjectTappable>& target : _listTarget) {
        Hush(target);
        if (const Ref<Object> notes = target->Find("notes")) notes->Get<ParticleEffect>()->Clear();
      }
    });
    ghost->SetAnimation("calm");
    Fade(ghost, 0, 1.2f).SetDelay(0.4f);
    girl->SetAnimation("doze");
    girl->Get<MixAndMatchGraphic>()->ApplySkin({"face-asleep"});
    Say(dialog, "lv069_dialog_end", 1.4f);
    co_await Seconds(1.2f);
    Fade(dawn, 1, 0.8f);
    Play(roosterSound);
    co_await Seconds(0.6f);
    girl->Get<MixAndMatchGraphic>()->ApplySkin({"face-screaming"});
    girl->SetAnimation("startle", false);
    girl->AddAnimation("angry");
  }

  static constexpr int kHurryAt = 30;  // seconds left

  FIELD(Refs<ObjectTappable>, _listTarget);
  FIELD(std::vector<TextKey>, _listHintLocalizeKeyOrderByID);

  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<SkeletalUIAnimationController>, ghost);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<Object>, dawn);
  FIELD(Sound, roosterSound);

  Ref<BGMFade> _bgmFade;
};

REGISTER_COMPONENT(Level069);

}  // namespace quandrel::level069
