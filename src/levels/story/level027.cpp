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

// What her parents spot first when they come in too soon, and what they say about it: the first
// of these with anything still in sight.
struct Giveaway {
  std::vector<ItemLevel27> items;
  std::string_view line;
};

const std::vector<Giveaway>& Giveaways() {
  using enum ItemLevel27;
  static const std::vector<Giveaway> giveaways{
      {{Live_Stream_stand}, "lv27_caught_stream"},
      {{Guitar, Pull_Guitar}, "lv27_caught_guitar"},
      {{Curtain}, "lv27_caught_curtain"},
      {{Amp_Stack, Drum_Kit}, "lv27_caught_alcove"},
      {{Girl_Hair, Girl_Face, Girl_Clothers, Girl_Socks}, "lv27_caught_looks"},
      {{Bed, Carpet, Floor, Lamp, Pillow}, "lv27_caught_room"},
  };
  return giveaways;
}

constexpr float kFigureSteps = 10;
constexpr float kWalkIn = 1;
constexpr float kSpotDelay = 0.5f;
constexpr float kLineSeconds = 3;
// What they spot stays said until the result comes up over it.
constexpr float kCaughtLineSeconds = 4.5f;
constexpr float kRemarkSeconds = 2;
constexpr float kCurtainSlide = 700;
// Pulled out, the guitar lies on the floor in front of the bed.
constexpr float kGuitarLaidDown = 30;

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

  // Mum sees her daughter dressed as she is, and Dad beams, before the result.
  Routine ShowWinEffect() override {
    if (_forceWin) {
      co_await Seconds(0.5f);
      co_return;
    }
    co_await Seconds(kWalkIn + 0.1f);
    girl->SetAnimation("wave");
    mom->SetAnimation("happy");
    Say(momDialog, "lv27_win_mum", kLineSeconds);
    co_await Seconds(kLineSeconds);
    dad->SetAnimation("thumbs-up", false);
    dad->AddAnimation("proud");
    Say(dadDialog, "lv27_win_dad", kLineSeconds);
    co_await Seconds(kLineSeconds);
  }

  // The parents walk in, stop, see what is left and say so before the result.
  Routine ShowLoseEffect() override { co_await Seconds(kWalkIn + kSpotDelay + kCaughtLineSeconds); }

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

  // A card let go on a place that is not ready yet goes back, and she says what comes first.
  Routine WaitForCard(Place* place) {
    while (true) {
      co_await Until(
          [=, this] { return canInteract && cardStack->DroppedOn(place->area, place->notIn); });
      if (IsReady(place->item)) break;
      Say(girlDialog, WhatComesFirst(place->item), kRemarkSeconds);
      co_await NextFrame();
    }
    LogFinishAction(place->step, StepType::Key_Step);
    Turn(*place);
    cardStack->Spend();
    dragCue->Hide();
    if (cardStack->CardsLeft() == 0) cardShine->Hide();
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

  std::string_view WhatComesFirst(ItemLevel27 item) const {
    if (!isLiveStreamChange) return "lv27_first_stream";
    if (item == ItemLevel27::Guitar) return "lv27_first_guitar";
    if (item == ItemLevel27::Girl_Face) return "lv27_first_hair";
    return "lv27_first_curtain";
  }

  void Turn(Place& place) {
    place.changes.Raise();
    switch (place.item) {
      case ItemLevel27::Live_Stream_stand:
        whipScroll->Show();
        SoundManager::PlayBGM(Music::FUNNY);
        isLiveStreamChange = true;
        girl->SetAnimation("idle");
        girlDialog->HideDialog();
        break;
      case ItemLevel27::Girl_Hair:
        isChangeHairGirl = true;
        Dress(hairSkin);
        Say(girlDialog, "lv27_first_hair", kRemarkSeconds);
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
    Move(whipRec, guitarOut->Position(), 0.5f).SetEase(Ease::OutQuad);
    RotateLocal(whipRec, kGuitarLaidDown, 0.5f);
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
    fx->Hide();
  }

  Routine WaitTouchDoor() {
    co_await Until([this] { return canInteract && doorTap->isTap(); });
    canInteract = false;
    buttonOpen->Hide();
    door->Hide();
    doorOpen->Show();
    doorLock->Hide();
    doorShine->Hide();
    dragCue->Hide();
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
    MoveX(dad, dadTarget->Position().x, kWalkIn).SetEase(Ease::Linear);
    co_await MoveX(mom, momTarget->Position().x, kWalkIn).SetEase(Ease::Linear);
    for (const auto& parent : {mom, dad}) parent->SetAnimation("happy");
    if (caught) co_await Spot();
  }

  // Their smiles drop as they spot the first thing still in sight; Mum points at it and says what
  // it is.
  Routine Spot() {
    co_await Seconds(kSpotDelay);
    Play(soundMom);
    girl->SetAnimation("startle", false);
    girl->AddAnimation("worried");
    dad->SetAnimation("angry");
    mom->SetAnimation("point", false);
    Say(momDialog, GiveawayLine(), kCaughtLineSeconds + 2);
    co_await Seconds(1);
    Play(soundDad);
  }

  std::string_view GiveawayLine() const {
    for (const Giveaway& giveaway : Giveaways()) {
      if (std::ranges::any_of(giveaway.items, [this](auto item) { return Listed(item); })) {
        return giveaway.line;
      }
    }
    return Giveaways().back().line;
  }

  // Nothing is left to hide: the door may be opened.
  void Unlock() {
    doorLock->Hide();
    doorShine->Show();
    Say(girlDialog, "lv27_done", kLineSeconds);
    Play(soundUnlock);
  }

  bool Listed(ItemLevel27 item) const {
    return std::ranges::find(listItemCanUse, item) != listItemCanUse.end();
  }

  void RemoveItem(ItemLevel27 item) {
    std::erase(listItemCanUse, item);
    itemCompleteList.TickOff(item);
    if (listItemCanUse.empty()) Unlock();
  }

  FIELD(Ref<CardStack>, cardStack);
  FIELD(std::vector<Place>, places);
  FIELD(Ref<Object>, dragCue);
  FIELD(Ref<Object>, cardShine);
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
  FIELD(Ref<Object>, guitarOut);
  FIELD(Ref<Object>, targetLeftWhip);
  FIELD(Ref<Object>, targetRightWhip);

  FIELD(Ref<TouchableObject>, doorTap);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, buttonOpen);
  FIELD(Ref<Object>, doorLock);
  FIELD(Ref<Object>, doorShine);
  FIELD(Ref<Object>, doorFx1);
  FIELD(Ref<Object>, doorFx2);
  FIELD(Ref<SkeletalUIAnimationController>, mom);
  FIELD(Ref<SkeletalUIAnimationController>, dad);
  FIELD(Ref<Object>, momTarget);
  FIELD(Ref<Object>, dadTarget);
  FIELD(Ref<LevelDialog>, momDialog);
  FIELD(Ref<LevelDialog>, dadDialog);

  FIELD(Sound, soundCurtain);
  FIELD(Sound, soundPullObject);
  FIELD(Sound, soundKnock);
  FIELD(Sound, soundUnlock);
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
