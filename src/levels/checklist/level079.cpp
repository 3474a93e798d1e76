// A monster has her cornered in her room, and her heart is racing. Seven things calm her down, each
// in its own silly way, until the monster gives up and runs; a photo of her crush only makes her
// heart race faster.
#include "components/scrollable_object.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level079 {

enum class ItemLevel79 { Jacket, Brick, Book, Medicine, RemoteAC, RemoteTV, Bone };

// Seven steps fill the bar: a little more than a seventh each, so that the last one fills it.
constexpr float kStepShare = 0.144f;
// The heart meter: frightened, calmed by a thing, and smitten by the photo.
constexpr float kFrightened = 0.7f, kCalm = 0.1f, kSmitten = 0.9f;

constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle loop, and cheap

class Level079 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The monster, the girl, the dog and the throbbing heart meter move on the same few frames.
    StartRoutine(
        StepFigures(kFigureSteps, [this, figures = ScaleEach(steppedFigures)](float scale) {
          figures(scale);
          barThrob.SetTimeScale(scale);
          heartThrob.SetTimeScale(scale);
        }));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const Ref<DraggableObject>& thing :
         {pictureDg, jacketDg, bookDg, boneDg, brickDg, remoteACDg, medicineDg})
      thing->OnStartDrag.Add(this, [this] { Play(interactSfx); });
    WarnOnPickUp(this, pictureDg, chatContainer, "lv79_warn_picture",
                 [this] { return canInteract; });
    routineSoundMonster = StartRoutine(DelaySoundMonster());
    canInteract = true;
    ActiveAnimationBar(kFrightened);
    Watch(WaitInteractWardrobe(), WaitInteractBone(), WaitInteractAc(), WaitInteractTv(),
          WaitInteracBook(), WaitInteracMedicine(), WaitInteracBrick(), WaitInteractPicture(),
          WaitInteractJacket());
  }

  // The panel shows once the level has begun, so that none of it passes behind a popup.
  void StartLevel() override {
    Level::StartLevel();
    introTxt->SetText(Localized("lv79_intro"));
    StartRoutine(Intro());
  }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return itemLevelHints.Empty() || _forceWin; });
    EndOfPlay();
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    EndOfPlay();
  }

  Routine ShowWinEffect() override {
    // Nothing frightens her any more: she calms down and the monster, bored, yawns and leaves.
    if (!_forceWin) {
      ActiveAnimationBar(kCalm);
      monsterSkeleton->SetAnimation("sleep", true);
      Play(sleepSfx);
    }
    co_await Seconds(1);
    if (_forceWin) co_return;
    monsterSkeleton->SetAnimation("run", true, {}, RunSounds());
    // It turns its back on her, at the size it stands in the room.
    const Vec2 size = monsterSkeleton->Scale();
    monsterSkeleton->SetScale(Vec2{-size.x, size.y});
    MoveAnchoredX(monsterSkeleton, 800, 1).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      girlSkeleton->SetAnimation("laugh", true);
      Play(winGirlSfx);
      monsterSkeleton->Hide();
    });
    co_await Seconds(4);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.7f);
    Play(loseSfx);
    co_await Seconds(2.3f);
    loseContainer->Show();
    co_await Seconds(2);
  }

  // Until the wardrobe is open, every hint sends the player there. Once nothing is left, in the
  // frame before the win, there is nothing to show.
  void ShowHint() override {
    Level::ShowHint();
    if (loseGame || _forceWin) return;
    if (!openWardrobe) return ShowHintText("lv79_hint_open_wardrobe");
    ShowHintText(itemLevelHints.RandomHint());
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  bool Decided() const { return _forceWin || loseGame || itemLevelHints.Empty(); }

  void EndOfPlay() {
    routineSoundMonster.Stop();
    canInteract = false;
  }

  // The panel goes after its time, or sooner, at the player's first touch.
  Routine Intro() {
    introContainer->Show();
    RoutineHandle firstTouch = StartRoutine(HideIntroOnTouch());
    co_await Seconds(4);
    firstTouch.Stop();
    introContainer->Hide();
  }

  Routine HideIntroOnTouch() {
    co_await Until([] { return Input::PointerPressed(); });
    introContainer->Hide();
  }

  // The monster growls every so often, until the level is decided, however that comes about.
  Routine DelaySoundMonster() {
    while (GameplayManager::Instance()->State != GameState::END) {
      Play(monsterSfx);
      co_await Seconds(10);
    }
  }

  AnimationEventCallback RunSounds() {
    return [this](std::string_view event) {
      if (event == "run") Play(run1Sfx);
    };
  }

  // The heart meter

  void ActiveAnimationBar(float level) {
    routineBar.Stop();
    routineBar = StartRoutine(AnimationBar(level));
    AnimationHeart();
  }

  // The bar goes to its level, then throbs about it on the figures' frames.
  Routine AnimationBar(float level) {
    KillTweens(barFill);
    co_await TweenField(barFill, &Image::fillAmount, level, 0.5f).SetEase(Ease::Linear);
    barThrob = TweenField(barFill, &Image::fillAmount, level - 0.1f, 0.5f).SetEase(Ease::InOutSine);
    co_await barThrob;
    barThrob = TweenField(barFill, &Image::fillAmount, level + 0.1f, 0.5f)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(kEndless, LoopType::Yoyo);
  }

  void AnimationHeart() {
    KillTweens(heartIcon);
    heartIcon->SetScale(Vec2{1, 1});
    heartThrob =
        ScaleTo(heartIcon, 0.8f, 0.5f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
  }

  // What the steps share

  bool Dropped(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && DroppedOn(item, area);
  }

  void AddProgress() {
    processFill->fillAmount = std::min(1.f, processFill->fillAmount + kStepShare);
  }

  void ShowChat(std::string_view key) { Say(chatContainer, key, 2); }

  // Her calm wears off: she is frightened again, unless that was the last thing she needed. Once
  // the level is decided, nothing makes the room playable again.
  void FrightenAgain(ItemLevel79 item) {
    ActiveAnimationBar(kFrightened);
    RemoveHint(item);
    if (itemLevelHints.Empty() || Decided()) return;
    girlSkeleton->SetAnimation("scare", true);
    canInteract = true;
  }

  void RemoveHint(ItemLevel79 item) {
    if (!itemLevelHints.Contains(item)) return LogError("RemoveHint Null");
    itemLevelHints.TickOff(item);
  }

  // The steps

  Routine WaitInteractWardrobe() {
    co_await Until([this] {
      return wardobeTouch->isDoubleTap() ||
             wardobeScroll->Position().y >= wardobelimitTop->Position().y ||
             wardobeScroll->Position().y <= wardobelimitBottom->Position().y;
    });
    LogFinishAction("open_wardrobe", StepType::Normal_Step);
    openWardrobe = true;
    wardrobeOpen->Show();
    wardobeScroll->Hide();
    Play(openWardropsfx);
  }

  Routine WaitInteractJacket() {
    co_await Until([this] { return Dropped(jacketDg, girlArea); });
    ShowChat("lv79_chat_jacket");
    BeginCalm("jacket");
    jacketDg->Hide();
    girlLooks->ApplySkin({"outfit-winter-coat"}, false);
    girlSkeleton->SetAnimation("jacket", true);
    ActiveAnimationBar(kCalm);
    Play(heartLowSfx);
    co_await Seconds(3);
    // Warm through, she keeps the jacket on and lets the woolly hat fall.
    girlLooks->AddSkinSkeletonAnimation({"hat-none"});
    clothesDrop->Show();
    ActiveAnimationBar(kFrightened);
    RemoveHint(ItemLevel79::Jacket);
    if (itemLevelHints.Empty()) {
      girlSkeleton->SetAnimation("idle", true);
      co_return;
    }
    if (Decided()) co_return;
    girlSkeleton->SetAnimation("scare", true);
    canInteract = true;
  }

  Routine WaitInteracBrick() {
    co_await Until([this] { return Dropped(brickDg, girlArea); });
    BeginCalm("brick");
    brickDg->Hide();
    brickAnim1->Show();
    co_await Seconds(0.2f);
    Play(brichSfx);
    Play(heartLowSfx);
    ActiveAnimationBar(kCalm);
    brickAnim2->Show();
    brickAnim3->Show();
    brickAnim1->Hide();
    girlSkeleton->SetAnimation("stun", true);
    Play(stunSfx);
    co_await Seconds(3);
    FrightenAgain(ItemLevel79::Brick);
  }

  Routine WaitInteracBook() {
    co_await Until([this] { return Dropped(bookDg, girlArea); });
    ShowChat("lv79_chat_book");
    BeginCalm("book");
    bookDg->Hide();
    girlSkeleton->SetAnimation("idle", true);
    ActiveAnimationBar(kCalm);
    Play(zenSfx);
    Play(heartLowSfx);
    co_await Seconds(3);
    FrightenAgain(ItemLevel79::Book);
  }

  Routine WaitInteracMedicine() {
    co_await Until([this] { return Dropped(medicineDg, girlArea); });
    BeginCalm("medicine");
    medicineDg->Hide();
    girlSkeleton->SetAnimation("sleep", true);
    ActiveAnimationBar(kCalm);
    Play(sleepSfx);
    Play(heartLowSfx);
    co_await Seconds(3);
    FrightenAgain(ItemLevel79::Medicine);
  }

  Routine WaitInteractAc() {
    co_await Until([this] { return Dropped(remoteACDg, airConditionArea); });
    AddProgress();
    LogFinishAction("open_ac", StepType::Key_Step);
    Play(airConditionSfx);
    canInteract = false;
    remoteACDg->Hide();
    windSfx->Show();
    Play(iceSfx);
    girlSkeleton->SetAnimation("icy", true);
    ActiveAnimationBar(kCalm);
    Play(heartLowSfx);
    co_await Seconds(3);
    Play(iceSfx);
    windSfx->Hide();
    FrightenAgain(ItemLevel79::RemoteAC);
  }

  Routine WaitInteractTv() {
    co_await Until([this] { return remoteTvTouch->isDoubleTap() && canInteract; });
    AddProgress();
    LogFinishAction("open_tv", StepType::Key_Step);
    Play(tvSfx);
    Play(tvVoiceSfx);
    Play(bgTvSfx);
    canInteract = false;
    tvOn->Show();
    ActiveAnimationBar(kCalm);
    girlSkeleton->SetAnimation("idle", true);
    Play(heartLowSfx);
    co_await Seconds(2);
    ActiveAnimationBar(kFrightened);
    Play(breakSfx);
    monsterTvSkeleton->Show();
    monsterSkeleton->Hide();
    tvBreak->Show();
    co_await Seconds(1);
    monsterTvSkeleton->Hide();
    monsterSkeleton->Show();
    FrightenAgain(ItemLevel79::RemoteTV);
  }

  // The bone goes through the window; the dog comes after it and chases the monster round the
  // house, which only keeps it away for a while. Her heart meter is left as it was.
  Routine WaitInteractBone() {
    co_await Until([this] { return Dropped(boneDg, windowArea); });
    AddProgress();
    LogFinishAction("bone", StepType::Key_Step);
    MoveAnchoredX(dogWindowRec, 150, 0.5f).SetRelative().SetEase(Ease::Linear);
    boneDg->Hide();
    Play(breakSfx);
    windowNormal->Hide();
    windowBroken->Show();
    boneAnim->Show();
    canInteract = false;
    Play(dogSfx);
    co_await Seconds(1);

    Play(heartLowSfx);
    girlSkeleton->SetAnimation("idle", true);
    monsterRunSkeleton->Show();
    monsterRunSkeleton->SetAnimation("run", true, {}, RunSounds());
    monsterSkeleton->Hide();
    Play(dogSfx);
    co_await Seconds(1);

    monsterRunSkeleton->Hide();
    dogSkeleton->SetAnimation("run", true);
    MoveAnchoredX(dogWindowRec, 600, 1).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(1);

    monsterWindowSkeleton->SetAnimation("run", true, {}, RunSounds());
    MoveAnchoredX(monsterWindowRec, 750, 1).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(1);

    monsterWindowSkeleton->Hide();
    co_await Seconds(1);
    monsterComeBackSkeleton->Show();
    monsterComeBackSkeleton->SetAnimation("run", true, {}, RunSounds());
    co_await Seconds(1);

    monsterComeBackSkeleton->Hide();
    monsterSkeleton->Show();
    FrightenAgain(ItemLevel79::Bone);
  }

  // The trap: her crush's photo sets her heart racing, and the monster hears it.
  Routine WaitInteractPicture() {
    co_await Until([this] { return Dropped(pictureDg, girlArea); });
    ShowChat("lv79_chat_picture");
    canInteract = false;
    LogFinishAction("picture", StepType::Wrong_Step);
    pictureDg->Hide();
    girlSkeleton->SetAnimation("heart", true);
    Play(heartStrongSfx);
    ActiveAnimationBar(kSmitten);
    Play(kissSfx);
    loseGame = true;
  }

  void BeginCalm(std::string_view step) {
    AddProgress();
    LogFinishAction(step, StepType::Key_Step);
    canInteract = false;
  }

  FIELD(Ref<SkeletalUIAnimationController>, girlSkeleton);
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(Ref<SkeletalUIAnimationController>, monsterSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, monsterTvSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, monsterRunSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, monsterWindowSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, monsterComeBackSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, dogSkeleton);
  FIELD(Ref<Object>, dogWindowRec);
  FIELD(Ref<Object>, monsterWindowRec);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, airConditionArea);
  FIELD(Ref<Area>, windowArea);

  FIELD(Ref<DraggableObject>, jacketDg);
  FIELD(Ref<DraggableObject>, brickDg);
  FIELD(Ref<DraggableObject>, bookDg);
  FIELD(Ref<DraggableObject>, medicineDg);
  FIELD(Ref<DraggableObject>, remoteACDg);
  FIELD(Ref<DraggableObject>, boneDg);
  FIELD(Ref<DraggableObject>, pictureDg);

  FIELD(Ref<TouchableObject>, wardobeTouch);
  FIELD(Ref<TouchableObject>, remoteTvTouch);
  FIELD(Ref<ScrollableObject>, wardobeScroll);
  FIELD(Ref<Object>, wardobelimitTop);
  FIELD(Ref<Object>, wardobelimitBottom);

  FIELD(Ref<Object>, wardrobeOpen);
  FIELD(Ref<Object>, windSfx);
  FIELD(Ref<Object>, clothesDrop);
  FIELD(Ref<Object>, tvOn);
  FIELD(Ref<Object>, tvBreak);
  FIELD(Ref<Object>, brickAnim1);
  FIELD(Ref<Object>, brickAnim2);
  FIELD(Ref<Object>, brickAnim3);
  FIELD(Ref<Object>, windowNormal);
  FIELD(Ref<Object>, windowBroken);
  FIELD(Ref<Object>, boneAnim);
  FIELD(Ref<Object>, heartIcon);
  FIELD(Ref<Object>, loseContainer);
  FIELD(Ref<LevelDialog>, chatContainer);
  FIELD(Ref<Object>, introContainer);
  FIELD(Ref<Label>, introTxt);
  FIELD(Ref<Image>, processFill);
  FIELD(Ref<Image>, barFill);

  FIELD(Sound, openWardropsfx);
  FIELD(Sound, airConditionSfx);
  FIELD(Sound, breakSfx);
  FIELD(Sound, tvSfx);
  FIELD(Sound, iceSfx);
  FIELD(Sound, dogSfx);
  FIELD(Sound, brichSfx);
  FIELD(Sound, kissSfx);
  FIELD(Sound, loseSfx);
  FIELD(Sound, run1Sfx);
  FIELD(Sound, tvVoiceSfx);
  FIELD(Sound, bgTvSfx);
  FIELD(Sound, winGirlSfx);
  FIELD(Sound, sleepSfx);
  FIELD(Sound, interactSfx);
  FIELD(Sound, monsterSfx);
  FIELD(Sound, stunSfx);
  FIELD(Sound, zenSfx);
  FIELD(Sound, heartStrongSfx);
  FIELD(Sound, heartLowSfx);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  ToDoList<ItemLevel79> itemLevelHints{{ItemLevel79::Jacket, "lv79_hint_jacket"},
                                       {ItemLevel79::Brick, "lv79_hint_brick"},
                                       {ItemLevel79::Book, "lv79_hint_book"},
                                       {ItemLevel79::Medicine, "lv79_hint_medicine"},
                                       {ItemLevel79::RemoteAC, "lv79_hint_remote_ac"},
                                       {ItemLevel79::RemoteTV, "lv79_hint_remote_tv"},
                                       {ItemLevel79::Bone, "lv79_hint_bone"}};
  bool canInteract = false;
  bool openWardrobe = false;
  bool loseGame = false;
  RoutineHandle routineBar, routineSoundMonster;
  Tween barThrob, heartThrob;  // stepped with the figures
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level079);

}  // namespace quandrel::level079
