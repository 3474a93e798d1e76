// Five monsters pose for a photo: a vampire to be crowned queen, a butcher, a nurse, a puppet and a
// mummy. Each costume lacks a piece or two from the prop shop; the player hands them out, and taps
// the nurse's eye and the puppet's head, until all ten are done and the camera flashes.
#include <algorithm>

#include "components/object_tappable.h"
#include "engine/base/random.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/photo_flash.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level014 {

enum class InteractItemType {
  Glove,
  CandyStick,
  EyeNurse,
  Scissors,
  Chainsaw,
  Crown,
  HeadClown,
  RedNose,
  Hand,
  Bow,
};

// One slot of the bar for each costume piece, and the photo once every slot is lit.
constexpr int kCostumePieces = 10;
constexpr float kFigureSteps = 12;  // a second: they breathe on a cartoon's beat, and cheaply

class level014 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    Watch(WaitQueenAreaDettectCandy(), WaitQueenAreaDettectCrown(), WaitButcherAreaDettectSaw(),
          WaitButcherAreaDettectrGlove(), WaitNurseAreaDettectrHand());
    nurseTap->OnTargetTapEvent.Clear();
    nurseTap->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable>) { SetNuseEye(); });
    Watch(WaitPuppetAreaDettectBow());
    puppetTap->OnTargetTapEvent.Clear();
    puppetTap->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable>) { SetPuppetHead(); });
    Watch(WaitMummyAreaDettectScissors(), WaitMummyAreaDettectNose());
    dgHand->OnStartDrag.Add(this, [this] { OnStartDragHandNusre(); });
    dgHand->OnReturnToStartPos.Add(this, [this] { OnReturnDragHandNusre(); });
    ExplainTooEarly(dgBow, puppetArea, puppetDialog, "lv14_dialog_head_first",
                    [this] { return hasPuppetChangeHead; });
    ExplainTooEarly(dgRedNose, mummyArea, mummyDialog, "lv14_dialog_scissors_first",
                    [this] { return hasMummyUseScissor; });
    itemCompleteList = {
        {InteractItemType::Glove, "lv14_hint_01"},
        {InteractItemType::CandyStick, "lv14_hint_02"},
        {InteractItemType::EyeNurse, "lv14_hint_03"},
        {InteractItemType::Scissors, "lv14_hint_04"},
        {InteractItemType::Chainsaw, "lv14_hint_05"},
        {InteractItemType::Crown, "lv14_hint_06"},
        {InteractItemType::HeadClown, "lv14_hint_07"},
        {InteractItemType::RedNose, "lv14_hint_08"},
        {InteractItemType::Hand, "lv14_hint_09"},
        {InteractItemType::Bow, "lv14_hint_10"},
    };
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      for (const auto& monster : {queenWomanAnim, butcherAnim, nurseAnim, puppetAnim, mummyAnim})
        monster->GetSkeletonGraphic()->timeScale = scale;
    }));
    if (listBarFill.size() != kCostumePieces)
      LogError("{} bar slots for {} costume pieces", listBarFill.size(), kCostumePieces);
  }

  // A piece that waits for another names that one instead.
  void ShowHint() override {
    if (itemCompleteList.empty()) return;
    const auto& entry = itemCompleteList[Random::Int(0, static_cast<int>(itemCompleteList.size()))];
    std::string key = entry.HintName;
    if (entry.ItemType == InteractItemType::RedNose && !hasMummyUseScissor) key = "lv14_hint_04";
    if (entry.ItemType == InteractItemType::Bow && !hasPuppetChangeHead) key = "lv14_hint_07";
    ShowHintText(key);
  }

  void ForceWin() override {
    Level::ForceWin();
    canDraggable = false;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || countProcess == kCostumePieces; });
  }

  // The level has no loss of its own: only the clock ends it otherwise.
  Routine WaitForLose() override {
    co_await Until([] { return false; });
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await StartAnimWin();
  }

  int CountProcess() const { return countProcess; }

 private:
  struct ItemLevelHint {
    InteractItemType ItemType;
    std::string HintName;
  };

  void OnDeactivate() override { sounds.StopAll(); }

  // The drops

  // Counted in the frame it is let go over the monster, before it starts back.
  Routine UntilDropped(Ref<DraggableObject> item, Ref<Area> area,
                       std::function<bool()> ready = {}) {
    co_await Until(
        [=, this] { return canDraggable && DroppedOn(item, area) && (!ready || ready()); });
  }

  void PutOn(Ref<DraggableObject> item) {
    item->SetInteractable(false);
    item->Hide();
  }

  // Most pieces only need to reach their monster: then it wears them.
  Routine GivePiece(Ref<DraggableObject> item, Ref<Area> area, std::string step,
                    std::function<void()> wear, std::function<bool()> ready = {}) {
    co_await UntilDropped(item, area, std::move(ready));
    LogFinishAction(step, StepType::Key_Step);
    PutOn(item);
    wear();
  }

  Routine WaitQueenAreaDettectCandy() {
    return GivePiece(dgCandy, queenWomanArea, "candy", [this] { SetQueenWomanSkinCandy(); });
  }

  Routine WaitQueenAreaDettectCrown() {
    return GivePiece(dgCrown, queenWomanArea, "crown", [this] { SetQueenWomanSkinCrown(); });
  }

  Routine WaitButcherAreaDettectSaw() {
    return GivePiece(dgSaw, butcherArea, "saw", [this] { SetButcherSaw(); });
  }

  Routine WaitButcherAreaDettectrGlove() {
    return GivePiece(dgGolve, butcherArea, "glove", [this] { SetButcherHand(); });
  }

  Routine WaitNurseAreaDettectrHand() {
    return GivePiece(dgHand, nurseArea, "nurse_hand", [this] { SetNuseHand(); });
  }

  Routine WaitPuppetAreaDettectBow() {
    return GivePiece(
        dgBow, puppetArea, "bow", [this] { SetPuppetBow(); },
        [this] { return hasPuppetChangeHead; });
  }

  Routine WaitMummyAreaDettectNose() {
    return GivePiece(
        dgRedNose, mummyArea, "red_nose", [this] { SetMummyNose(); },
        [this] { return hasMummyUseScissor; });
  }

  // The scissors only prepare the mummy for its nose, with a snip and a flurry of scraps.
  Routine WaitMummyAreaDettectScissors() {
    co_await UntilDropped(dgScissors, mummyArea);
    LogFinishAction("scissors", StepType::Normal_Step);
    Play(soundScissors);
    mummyPartical->Play();
    mummyPartical1->Play();
    hasMummyUseScissor = true;
    PutOn(dgScissors);
    SetMummyBody();
    Say(mummyDialog, "lv14_dialog_nose_please", 2.5f);
  }

  // A piece brought before its turn goes back, and the monster says what it waits for.
  void ExplainTooEarly(Ref<DraggableObject> item, Ref<Area> area, Ref<LevelDialog> dialog,
                       std::string key, std::function<bool()> ready) {
    OnReleasedOver(this, item, area, [=, this] {
      if (!ready() && !HasResult()) Say(dialog, key, 2.5f);
    });
  }

  // The looks

  void SetQueenWomanSkinCandy() {
    queenWomanAnim->AddSkin(queenSkinNameCandy);
    RemoveHintItem(InteractItemType::CandyStick);
  }

  void SetQueenWomanSkinCrown() {
    queenWomanAnim->AddSkin(queenSkinNameCrown);
    RemoveHintItem(InteractItemType::Crown);
  }

  void SetButcherHand() {
    butcherAnim->AddSkin(butcherSkinNameHand);
    RemoveHintItem(InteractItemType::Glove);
  }

  void SetButcherSaw() {
    butcherAnim->AddSkin(butcherSkinNameSaw);
    RemoveHintItem(InteractItemType::Chainsaw);
  }

  // Her new eye is drawn over the look she has, so it keeps the hand once she holds it.
  void SetNuseEye() {
    if (HasResult()) return;
    nurseGlint->Hide();
    nurseAnim->ApplySkin(hasNurseHand ? nurseSkinNameEye1 : nurseSkinNameEye2, true);
    RemoveHintItem(InteractItemType::EyeNurse);
  }

  void SetNuseHand() {
    hasNurseHand = true;
    nurseAnim->AddSkin(nurseSkinNameHand);
    RemoveHintItem(InteractItemType::Hand);
  }

  void SetPuppetHead() {
    if (HasResult()) return;
    LogFinishAction("head_puppet", StepType::Normal_Step);
    puppetGlint->Hide();
    hasPuppetChangeHead = true;
    puppetSkeletal->SetAnimation("idle2", true);
    RemoveHintItem(InteractItemType::HeadClown);
  }

  void SetPuppetBow() {
    hasPuppetBow = true;
    puppetAnim->AddSkin(puppetSkinNameBow);
    RemoveHintItem(InteractItemType::Bow);
  }

  void SetMummyBody() {
    mummyAnim->AddSkin(mummySkinNameBody);
    RemoveHintItem(InteractItemType::Scissors);
  }

  void SetMummyNose() {
    mummyAnim->AddSkin(mummySkinNameRedNose);
    RemoveHintItem(InteractItemType::RedNose);
  }

  // The puppet holds the loose hand until someone picks it up, and again when it comes back.

  void OnStartDragHandNusre() {
    dgHand->SetAlpha(1);
    DeactivePuppetHand();
  }

  void OnReturnDragHandNusre() {
    dgHand->SetAlpha(0);
    ActivePuppetHand();
  }

  void ActivePuppetHand() { puppetAnim->AddSkin(puppetSkinNameHand); }

  void DeactivePuppetHand() {
    puppetAnim->ApplySkin(hasPuppetBow ? puppetSkinNameBow : puppetSkinNameBase, true);
  }

  // Each piece counts once, whatever calls twice, so the bar and the win agree.
  void RemoveHintItem(InteractItemType itemType) {
    const auto entry = std::ranges::find(itemCompleteList, itemType, &ItemLevelHint::ItemType);
    if (entry == itemCompleteList.end()) return;
    if (!soundDrag.empty()) Play(Random::Pick(soundDrag));
    if (countProcess < static_cast<int>(listBarFill.size())) listBarFill[countProcess]->Show();
    ++countProcess;
    std::erase_if(itemCompleteList, [&](const ItemLevelHint& e) { return e.ItemType == itemType; });
  }

  // The flash, the print, and the print put away.
  Routine StartAnimWin() {
    co_await TakePhoto(*this, sounds, {photoFlashCanvas, photoFinish, soundTakePhoto});
  }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  FIELD(Refs<Object>, listBarFill);
  FIELD(Ref<ParticleEffect>, mummyPartical);
  FIELD(Ref<ParticleEffect>, mummyPartical1);
  FIELD(Ref<Object>, photoFlashCanvas);
  FIELD(Ref<Object>, photoFinish);

  FIELD(Ref<Area>, queenWomanArea);
  FIELD(Ref<Area>, puppetArea);
  FIELD(Ref<Area>, butcherArea);
  FIELD(Ref<Area>, nurseArea);
  FIELD(Ref<Area>, mummyArea);

  FIELD(Ref<DraggableObject>, dgCandy);
  FIELD(Ref<DraggableObject>, dgCrown);
  FIELD(Ref<DraggableObject>, dgSaw);
  FIELD(Ref<DraggableObject>, dgBow);
  FIELD(Ref<DraggableObject>, dgHand);
  FIELD(Ref<DraggableObject>, dgRedNose);
  FIELD(Ref<DraggableObject>, dgScissors);
  FIELD(Ref<DraggableObject>, dgGolve);

  FIELD(Ref<ObjectTappable>, puppetTap);
  FIELD(Ref<ObjectTappable>, nurseTap);
  FIELD(Ref<Object>, puppetGlint);  // what is tapped glints until it is
  FIELD(Ref<Object>, nurseGlint);
  FIELD(Ref<LevelDialog>, puppetDialog);
  FIELD(Ref<LevelDialog>, mummyDialog);

  FIELD(std::vector<Sound>, soundDrag);
  FIELD(Sound, soundTakePhoto);
  FIELD(Sound, soundScissors);

  FIELD(Ref<SkeletalUIAnimationController>, puppetSkeletal);
  FIELD(Ref<MixAndMatchGraphic>, queenWomanAnim);
  FIELD(Ref<MixAndMatchGraphic>, puppetAnim);
  FIELD(Ref<MixAndMatchGraphic>, butcherAnim);
  FIELD(Ref<MixAndMatchGraphic>, nurseAnim);
  FIELD(Ref<MixAndMatchGraphic>, mummyAnim);

  FIELD(SkinNames, queenSkinNameCandy);
  FIELD(SkinNames, queenSkinNameCrown);
  FIELD(SkinNames, butcherSkinNameHand);
  FIELD(SkinNames, butcherSkinNameSaw);
  FIELD(SkinNames, nurseSkinNameEye1);
  FIELD(SkinNames, nurseSkinNameEye2);
  FIELD(SkinNames, nurseSkinNameHand);
  FIELD(SkinNames, puppetSkinNameBase);
  FIELD(SkinNames, puppetSkinNameHand);
  FIELD(SkinNames, puppetSkinNameBow);
  FIELD(SkinNames, mummySkinNameBody);
  FIELD(SkinNames, mummySkinNameRedNose);

  FIELD(bool, canDraggable);  // the template opens it; a skip closes it

  int countProcess = 0;
  bool hasNurseHand = false, hasPuppetBow = false, hasPuppetChangeHead = false,
       hasMummyUseScissor = false;
  std::vector<ItemLevelHint> itemCompleteList;
  LevelSounds sounds;
};

REGISTER_COMPONENT(level014);

}  // namespace quandrel::level014
