// Somebody knocks while a woman is dressing up for a scare. Twelve cards turn her room, and her,
// into something from a horror film; the last card opens the door to whoever knocked.
#include "levels/kit/card_stack.h"
#include "levels/kit/kit.h"

namespace quandrel::level008 {

NAMED_ENUM(DemonItemType, Chest, Table, Bed, Window, Picture, Lamp, Bear, Door, BGRoom, Girl);
NAMED_ENUM(DemonGirlType, None, Demon_Clothes, Demon_Face, Demon_Face_Smile, Demon_Tongue);

// A thing in the room that one card turns scary.
struct Thing {
  FIELD(DemonItemType, item);
  FIELD(std::string, step);
  FIELD(std::string, hint);
  FIELD(Ref<Area>, area);
  // A card let go over one of these is not for this thing, even inside its area.
  OPTIONAL_FIELD(Refs<Area>, besides);
  FIELD(Event<>, turns);
};

class Level008 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    Watch(Knock());
    for (Thing& thing : things) {
      itemCompleteList.Add(thing.item, thing.hint);
      Watch(WaitForCard(&thing));
    }
    itemCompleteList.Add(DemonItemType::Girl, "lv8_hint_09");
    Watch(WaitOpenChest(), WaitGirlAreaDettect(), WaitFaceTapped(), WaitDoorAreaDettect(),
          WarnAtTheDoor());
    // After the watchers, so that a card taken on is gone before this sees it.
    Watch(SayWhyACardFliesBack());
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await StartAnimMan();
    co_await Seconds(2.3f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.5f);
    doorScary->Hide();
    loseContainer->Show();
    Play(soundLose);
    Say(manDialog, "lv8_dialog_lose", 3);
    co_await Seconds(2.5f);
  }

  void ShowHint() override {
    if (!_listGirlHintByID.empty()) return ShowHintText(_listGirlHintByID.front());
    if (!isOpenChest) return ShowHintText("lv8_hint_01");
    ShowHintText(itemCompleteList.RandomHint("lv8_hint_13"));
  }

 private:
  bool Playing() const { return !HasResult(); }

  // The knock, and she says first that the door must wait, then what there is to do.
  Routine Knock() {
    co_await Seconds(1);
    Play(soundKnock);
    co_await Seconds(0.4f);
    if (!cardSpent) Say(girlDialog, "lv8_dialog_wait", 2.5f);
    co_await Seconds(2.7f);
    if (!cardSpent) Say(girlDialog, "lv8_dialog_haunted", 3);
  }

  Routine WaitOpenChest() {
    co_await Until([this] { return chestTappable->isDoubleTap(); });
    chestTappable->Hide();
    chest->Hide();
    chestOpen->Show();
    Play(soundChest);
    LogFinishAction("open_chest", StepType::Normal_Step);
    isOpenChest = true;
  }

  Routine WaitForCard(Thing* thing) {
    co_await Until([=, this] {
      return (thing->item != DemonItemType::Chest || isOpenChest) && Playing() &&
             draggableCard->DroppedOn(thing->area, thing->besides);
    });
    if (thing->item == DemonItemType::Picture) pictureChange = true;
    // She and her tray of cards are in the room's light, so they darken with it.
    if (thing->item == DemonItemType::BGRoom) {
      girlLooks->GetSkeletonGraphic()->color = kDarkRoomLight;
      cardTray->color = kDarkRoomLight;
    }
    thing->turns.Raise();
    LogFinishAction(thing->step, StepType::Key_Step);
    SpendCard();
    itemCompleteList.TickOff(thing->item);
  }

  // The girl takes three cards: her costume, its mask, and, once she has grinned, its tongue.
  Routine WaitGirlAreaDettect() {
    for (const DemonGirlType stage :
         {DemonGirlType::Demon_Clothes, DemonGirlType::Demon_Face, DemonGirlType::Demon_Tongue}) {
      co_await Until([this] {
        return currentDemonGirlType != DemonGirlType::Demon_Face && Playing() &&
               draggableCard->DroppedOn(girlArea);
      });
      SpendCard();
      SetStateDemon(stage);
    }
    itemCompleteList.TickOff(DemonItemType::Girl);
  }

  Routine WaitFaceTapped() {
    co_await Until([this] { return girlTappable->isTap() && Playing(); });
    girlTappable->Hide();
    SetStateDemon(DemonGirlType::Demon_Face_Smile);
  }

  Routine WaitDoorAreaDettect() {
    co_await Until([this] { return Playing() && draggableCard->DroppedOn(doorArea); });
    LogFinishAction("dark_door", StepType::Key_Step);
    const bool lastCard = draggableCard->CardsLeft() == 1;
    door->Hide();
    doorScary->Show();
    SpendCard();
    PlayRandomSoundTranform();
    if (pictureChange && lastCard)
      _win = true;
    else
      _lose = true;
  }

  // The door looks like the way out at any time: she speaks up while a card is held over it early.
  Routine WarnAtTheDoor() {
    bool wasOver = false;
    while (Playing()) {
      const bool over = draggableCard->HeldOver(doorArea);
      if (over && !wasOver && draggableCard->CardsLeft() > 1)
        Say(girlDialog, "lv8_dialog_not_yet", 2.5f);
      wasOver = over;
      co_await NextFrame();
    }
  }

  // A card let go on the shut chest, or on her before her mask has grinned, comes back with a word.
  Routine SayWhyACardFliesBack() {
    while (Playing()) {
      if (!isOpenChest && draggableCard->DroppedOn(chestArea))
        Say(girlDialog, "lv8_dialog_chest_shut", 2.5f);
      if (currentDemonGirlType == DemonGirlType::Demon_Face && draggableCard->DroppedOn(girlArea))
        Say(girlDialog, "lv8_dialog_tap_mask", 2.5f);
      co_await NextFrame();
    }
  }

  void SetStateDemon(DemonGirlType stage) {
    currentDemonGirlType = stage;
    switch (stage) {
      case DemonGirlType::Demon_Clothes: girlLooks->ApplySkin(demonClothes); break;
      case DemonGirlType::Demon_Face:
        girlLooks->ApplySkin(demonFace);
        girlTappable->Show();
        Say(girlDialog, "lv8_dialog_mask", 3);
        break;
      case DemonGirlType::Demon_Face_Smile:
        girlLooks->ApplySkin(demonFaceSmile);
        Say(girlDialog, "lv8_dialog_tongue", 3);
        break;
      case DemonGirlType::Demon_Tongue: girlLooks->ApplySkin(demonTongue); break;
      case DemonGirlType::None: break;
    }
    if (stage != DemonGirlType::Demon_Face_Smile) PlayRandomSoundTranform();
    if (!_listGirlHintByID.empty()) _listGirlHintByID.erase(_listGirlHintByID.begin());
    LogFinishAction(ToLower(NameOf(stage)), StepType::Key_Step);
  }

  void SpendCard() {
    cardSpent = true;
    draggableCard->Spend();
    girlDialog->HideDialog();
    const int left = draggableCard->CardsLeft();
    cardsLeftTxt->SetText(std::to_string(left));
    if (left == 0) cardsLeftBadge->Hide();
  }

  void PlayRandomSoundTranform() { Play(Random::Pick(listSoundtranform)); }

  // The neighbour who knocked stands in the doorway, and takes fright.
  Routine StartAnimMan() {
    co_await Seconds(0.3f);
    doorScary->Hide();
    manContainer->Show();
    Play(soundMan);
    co_await Seconds(0.6f);
    Play(soundGirl);
    Say(manDialog, "lv8_dialog_win", 3);
    co_await Seconds(1.2f);
  }

  static constexpr Color kDarkRoomLight = Color::Rgb(0xb4a6c6);

  FIELD(Ref<CardStack>, draggableCard);
  FIELD(Ref<Image>, cardTray);
  FIELD(Ref<Object>, cardsLeftBadge);
  FIELD(Ref<Label>, cardsLeftTxt);
  FIELD(std::vector<Thing>, things);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, chestArea);
  FIELD(Ref<Area>, doorArea);
  FIELD(Ref<TouchableObject>, chestTappable);
  FIELD(Ref<TouchableObject>, girlTappable);
  FIELD(Ref<Object>, chest);
  FIELD(Ref<Object>, chestOpen);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, doorScary);
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(std::vector<std::string>, demonClothes);
  FIELD(std::vector<std::string>, demonFace);
  FIELD(std::vector<std::string>, demonFaceSmile);
  FIELD(std::vector<std::string>, demonTongue);
  FIELD(std::vector<std::string>, _listGirlHintByID);
  FIELD(Ref<Object>, manContainer);
  FIELD(Ref<Object>, loseContainer);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Sound, soundKnock);
  FIELD(Sound, soundChest);
  FIELD(Sound, soundGirl);
  FIELD(Sound, soundMan);
  FIELD(Sound, soundLose);
  FIELD(std::vector<Sound>, listSoundtranform);

  bool cardSpent = false;
  bool isOpenChest = false;
  bool pictureChange = false;
  DemonGirlType currentDemonGirlType = DemonGirlType::None;
  ToDoList<DemonItemType> itemCompleteList;
};

REGISTER_COMPONENT(Level008);

}  // namespace quandrel::level008
