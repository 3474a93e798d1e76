// A witch's frogs are hiding all over her kitchen, in disguise. Once she has them back, her spell
// goes off on the wrong one.
#include "levels/kit/figure_steps.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "shell/localization/text_key.h"

namespace quandrel::level002 {

constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle loop, and cheap

class Level002 : public HiddenObjectLevel {
 public:
  void Initialize() override {
    HiddenObjectLevel::Initialize();
    SeekAll(_listTarget, _listHintLocalizeKeyOrderByID);
    // She idles, and the frogs blink and hop, on the fire's frames.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({witch}, steppedLoops)));
    Say(dialog, "lv002_dialog_start", 5);
  }

  void ShowHint() override {
    const std::string key = ChooseHint().Name();
    LogDebug("{}", key);
    ShowHintText(key);
  }

  Routine ShowWinEffect() override { co_await Seconds(1); }
  Routine ShowLoseEffect() override { co_await Seconds(1); }

 private:
  void OnTargetObjFound(Ref<ObjectTappable> target) override {
    TakeNextCard()->Initialize(_contentTransform, target->TargetRect(), target->TargetSprite(),
                               target->IsSeparateObj());
    ++_foundTargetCount;
    const std::string step = WithoutTappableMarker(target->Name());
    const bool sideStep = ToLower(step).find("den") != step.npos;
    LogFinishAction(step, sideStep ? StepType::Normal_Step : StepType::Key_Step);
    ShowFoundCount();

    React("thumbs-up");
    if (AllFound()) StartRoutine(MiscastSpell());
  }

  // At a tap on anything that is not a frog.
  OPERATION(Shrug) {
    if (!AllFound()) React("shrug");
  }

  void React(std::string_view animation) {
    witch->SetAnimation(animation, false);
    witch->AddAnimation("think");
  }

  // The first hint teaches what a frog looks like, and stays until that frog is found.
  TextKey ChooseHint() const {
    return _tutTarget->IsChecked() ? _hints.OfAnyHidden() : _hints.Of(*_tutTarget);
  }

  Routine MiscastSpell() {
    witch->SetAnimation("cheer");
    Play(spellSound);
    Say(dialog, "lv002_dialog_end", 3);
    co_await Seconds(0.6f);
    witch->Hide();
    frogWitch->Show();
    Play(bigCroakSound);
  }

  FIELD(Refs<ObjectTappable>, _listTarget);
  FIELD(Ref<ObjectTappable>, _tutTarget);
  FIELD(std::vector<TextKey>, _listHintLocalizeKeyOrderByID);
  FIELD(Ref<Object>, _contentTransform);
  FIELD(Refs<Object>, steppedLoops);

  FIELD(Ref<SkeletalUIAnimationController>, witch);
  FIELD(Ref<Object>, frogWitch);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Sound, spellSound);
  FIELD(Sound, bigCroakSound);
};

REGISTER_COMPONENT(Level002);

}  // namespace quandrel::level002
