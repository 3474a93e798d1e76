// A woman streams heavy metal from her flat when her parents knock. Thirteen cards turn the stream,
// the room and her own looks into what they expect; the curtain over the alcove must be opened and
// the guitar pulled from under the bed by hand. She lets them in when she chooses: the level is won
// if nothing is left to hide, and lost otherwise.
#include <algorithm>

#include "components/scrollable_object.h"
#include "levels/kit/card_stack.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"

namespace quandrel::level027 {

NAMED_ENUM(ItemLevel27, Bed, Carpet, Live_Stream_stand, Girl_Hair, Girl_Face, Girl_Clothers,
           Girl_Socks, Floor, Lamp, Pillow, Curtain, Amp_Stack, Drum_Kit, Guitar, Pull_Guitar,
           Door);

// A thing that one card turns, and what changes when it does.
struct Place {
  FIELD(ItemLevel27, item);
  FIELD(std::string, step);
  FIELD(Ref<Area>, area);
  // A card let go over one of these too belongs to that place, not to this one.
  OPTIONAL_FIELD(Refs<Area>, notIn);
  OPTIONAL_FIELD(Event<>, changes);
};

constexpr float kFigureSteps = 10;
constexpr float kCurtainSlide = 700;
constexpr float kGuitarSlide = 150;

class Level027 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    canInteract = true;
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, {})));
    for (Place& place : places) {
      if (Listed(place.item)) Watch(WaitForCard(&place));
    }
    Watch(WaitOpenCurtain(), WaitTouchWhip(), WaitTouchDoor(), Knock());
    Say(girlDialog, "lv27_dialog_start", 4);
  }

  Routine ShowWinEffect() override {
    if (!_forceWin) {
      for (const auto& parent : {mom, dad}) parent->SetAnimation("proud");
      girl->SetAnimation("wave");
    }
    co_await Seconds(_forceWin ? 0.5f : 2);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(2.5f);
    loseContainer->Show();
    co_await Seconds(2.5f);
  }

  void ShowHint() override {
    if (HasResult()) return;
    if (itemCompleteList.Empty()) return ShowHintText("lv27_hint_15");
    if (!isLiveStreamChange) return ShowHintText("lv27_hint_1");
    if (!isCurtainOpen) return ShowHintText("lv27_hint_11");
    ShowHintText(isTouchWhip ? itemCompleteList.RandomHint() : "lv27_hint_16");
  }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

 private:
  // The cards

  Routine WaitForCard(Place* place) {
    co_await Until([=, this] {
      return canInteract && IsReady(place->item) && cardStack->DroppedOn(place->area, place->notIn);
    });
    LogFinishAction(place->step, StepType::Key_Step);
    Turn(*place);
    cardStack->Spend();
    RemoveItem(place->item);
  }

  bool IsReady(ItemLevel27 item) const {
    switch (item) {
      case ItemLevel27::Live_Stream_stand:
      case ItemLevel27::Girl_Hair:
      case ItemLevel27::Girl_Clothers:
      case ItemLevel27::Girl_Socks: return true;
      case ItemLevel27::Girl_Face: return isChangeHairGirl;
      case ItemLevel27::Amp_Stack:
      case ItemLevel27::Drum_Kit: return isCurtainOpen && isLiveStreamChange;
      case ItemLevel27::Guitar: return isTouchWhip && isLiveStreamChange;
      default: return isLiveStreamChange;
    }
  }

  void Turn(Place& place) {
    place.changes.Raise();
    switch (place.item) {
      case ItemLevel27::Live_Stream_stand:
        whipScroll->Show();
        SoundManager::PlayBGM(Music::FUNNY);
        isLiveStreamChange = true;
        girl->SetAnimation("idle");
        break;
      case ItemLevel27::Girl_Hair:
        isChangeHairGirl = true;
        Dress(hairSkin);
        break;
      case ItemLevel27::Girl_Face: Dress(faceSkin); break;
      case ItemLevel27::Girl_Clothers: Dress(shirtSkin); break;
      case ItemLevel27::Girl_Socks: Dress(sockSkin); break;
      default: break;
    }
  }

  void Dress(const SkinNames& skins) {
    girl->Get<MixAndMatchGraphic>()->AddSkinSkeletonAnimation(skins);
  }

  // The two things done by hand

  Routine WaitOpenCurtain() {
    co_await Until([this] {
      return canInteract &&
             DoubleTappedOrSlid(windowTap, windowScroll, targetLeftWindow, targetRightWindow);
    });
    windowScroll->SetInteractable(false);
    windowTap->SetInteractable(false);
    MoveLocalX(windowScroll, windowScroll->LocalPosition().x + kCurtainSlide, 1.5f)
        .SetEase(Ease::Linear);
    Play(soundCurtain);
    LogFinishAction("open_curtain", StepType::Normal_Step);
    RemoveItem(ItemLevel27::Curtain);
    isCurtainOpen = true;
  }

  Routine WaitTouchWhip() {
    co_await Until([this] {
      return canInteract && isLiveStreamChange &&
             DoubleTappedOrSlid(whipTap, whipDrag, targetLeftWhip, targetRightWhip);
    });
    whipDrag->SetInteractable(false);
    whipTap->SetInteractable(false);
    whipScroll->Hide();
    MoveLocalX(whipRec, whipRec->LocalPosition().x + kGuitarSlide, 0.5f).SetEase(Ease::Linear);
    Play(soundPullObject);
    LogFinishAction("Touch_Whip", StepType::Normal_Step);
    RemoveItem(ItemLevel27::Pull_Guitar);
    isTouchWhip = true;
  }

  // The door

  Routine Knock() {
    while (canInteract) {
      co_await Seconds(3.5f);
      if (!canInteract) break;
      co_await Flash(doorFx1);
      co_await Seconds(0.25f);
      if (!canInteract) break;
      co_await Flash(doorFx2);
    }
  }

  Routine Flash(Ref<Object> fx) {
    Play(soundKnock);
    fx->Show();
    co_await Seconds(0.2f);
    fx->SetScale(0.8f);
    fx->Hide();
  }

  Routine WaitTouchDoor() {
    co_await Until([this] { return canInteract && doorTap->isTap(); });
    canInteract = false;
    buttonOpen->Hide();
    door->Hide();
    doorOpen->Show();
    doorFx1->Hide();
    doorFx2->Hide();
    girlDialog->HideDialog();
    const bool caught = !listItemCanUse.empty();
    if (caught) {
      LogFinishAction("open_door_Wrong_Step", StepType::Wrong_Step);
      _lose = true;
      Play(soundNo);
    } else {
      LogFinishAction("open_door_key_Step", StepType::Key_Step);
      _win = true;
    }
    for (const auto& parent : {mom, dad}) {
      parent->Show();
      parent->SetAnimation("walk");
    }
    MoveX(dad, dadTarget->Position().x, 1).SetEase(Ease::Linear);
    co_await MoveX(mom, momTarget->Position().x, 1).SetEase(Ease::Linear);
    for (const auto& parent : {mom, dad}) parent->SetAnimation(caught ? "angry" : "happy");
    if (caught) {
      Play(soundDad);
      Play(soundMom);
      girl->SetAnimation("startle", false);
    }
  }

  bool Listed(ItemLevel27 item) const {
    return std::ranges::find(listItemCanUse, item) != listItemCanUse.end();
  }

  void RemoveItem(ItemLevel27 item) {
    std::erase(listItemCanUse, item);
    itemCompleteList.TickOff(item);
  }

  FIELD(Ref<CardStack>, cardStack);
  FIELD(std::vector<Place>, places);
  FIELD(std::vector<ItemLevel27>, listItemCanUse);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(SkinNames, hairSkin);
  FIELD(SkinNames, faceSkin);
  FIELD(SkinNames, shirtSkin);
  FIELD(SkinNames, sockSkin);

  FIELD(Ref<TouchableObject>, windowTap);
  FIELD(Ref<ScrollableObject>, windowScroll);
  FIELD(Ref<Object>, targetLeftWindow);
  FIELD(Ref<Object>, targetRightWindow);

  FIELD(Ref<Object>, whipScroll);
  FIELD(Ref<ScrollableObject>, whipDrag);
  FIELD(Ref<TouchableObject>, whipTap);
  FIELD(Ref<Object>, whipRec);
  FIELD(Ref<Object>, targetLeftWhip);
  FIELD(Ref<Object>, targetRightWhip);

  FIELD(Ref<TouchableObject>, doorTap);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, buttonOpen);
  FIELD(Ref<Object>, doorFx1);
  FIELD(Ref<Object>, doorFx2);
  FIELD(Ref<SkeletalUIAnimationController>, mom);
  FIELD(Ref<SkeletalUIAnimationController>, dad);
  FIELD(Ref<Object>, momTarget);
  FIELD(Ref<Object>, dadTarget);
  FIELD(Ref<Object>, loseContainer);

  FIELD(Sound, soundCurtain);
  FIELD(Sound, soundPullObject);
  FIELD(Sound, soundKnock);
  FIELD(Sound, soundNo);
  FIELD(Sound, soundDad);
  FIELD(Sound, soundMom);

  bool canInteract = false;
  bool isLiveStreamChange = false;
  bool isCurtainOpen = false;
  bool isTouchWhip = false;
  bool isChangeHairGirl = false;

  ToDoList<ItemLevel27> itemCompleteList{{ItemLevel27::Live_Stream_stand, "lv27_hint_1"},
                                         {ItemLevel27::Bed, "lv27_hint_2"},
                                         {ItemLevel27::Carpet, "lv27_hint_3"},
                                         {ItemLevel27::Girl_Hair, "lv27_hint_4"},
                                         {ItemLevel27::Girl_Face, "lv27_hint_5"},
                                         {ItemLevel27::Girl_Clothers, "lv27_hint_6"},
                                         {ItemLevel27::Girl_Socks, "lv27_hint_7"},
                                         {ItemLevel27::Floor, "lv27_hint_8"},
                                         {ItemLevel27::Lamp, "lv27_hint_9"},
                                         {ItemLevel27::Pillow, "lv27_hint_10"},
                                         {ItemLevel27::Curtain, "lv27_hint_11"},
                                         {ItemLevel27::Amp_Stack, "lv27_hint_12"},
                                         {ItemLevel27::Drum_Kit, "lv27_hint_13"},
                                         {ItemLevel27::Guitar, "lv27_hint_14"},
                                         {ItemLevel27::Pull_Guitar, "lv27_hint_16"}};
};

REGISTER_COMPONENT(Level027);

}  // namespace quandrel::level027
