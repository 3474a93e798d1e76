// Ten crying babies, and a house full of people and pets who are glad to mind one each: grandpa,
// grandma and the girl, the cat, the dog, the spider in its web, the presenter on the television,
// two delivery men at the door and a mouse who comes out for cheese.
#include "levels/kit/crying_babies.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level109 {

using Level109_Baby = CryingBaby;
using Level109_Target = BabyPlace;

class Level109 : public BabyRoomLevel {
 public:
  Level109() : BabyRoomLevel("lv109_hint_", StepType::Normal_Step) {
    for (const char* name : {"cat", "dog", "mouse", "spider", "girl", "grandpa", "grandma",
                             "shipper_1", "shipper_2", "mc"})
      hintKeys.Add(fmt::format("lv109_hint_{}", name), fmt::format("lv109_hint_{}", name));
  }

  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    Watch(WaitForRemote(), WaitForDoor(), WaitForCheese(), VacuumMove());
    WatchBabies();
  }

  void ForceWin() override { _forceWin = true; }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || hintKeys.Empty(); });
  }

  Routine WaitForLose() override { co_await Forever(); }

  Routine ShowWinEffect() override {
    if (!hintKeys.Empty()) co_return;
    co_await Seconds(1.5f);
  }

  // The second delivery man is named only once the first has a baby.
  void ShowHint() override {
    ToDoList<std::string> due = hintKeys;
    if (due.Contains("lv109_hint_shipper_1")) due.TickOff("lv109_hint_shipper_2");
    ShowHintText(due.RandomHint(lastHintKey));
  }

 private:
  Routine WaitForRemote() {
    co_await Until([this] { return remote->isTap(); });
    sounds.Play(remoteSound);
    tvOff->Hide();
    tvOn->Show();
    LogFinishAction("turn_tv_on", StepType::Normal_Step);
  }

  Routine WaitForDoor() {
    co_await Until([this] { return door->isDoubleTap() || door->isDrag(); });
    sounds.Play(openDoorSound);
    door->Hide();
    doorOpen->Show();
    shipperAppear->Show();
    LogFinishAction("open_door", StepType::Normal_Step);
  }

  Routine WaitForCheese() {
    co_await Until([this] { return HeldOver(cheese, mouseHoleArea); });
    LogFinishAction("put_cheese", StepType::Normal_Step);
    cheese->SetInteractable(false);
    cheese->SetParent(mouseHoleArea);
    MoveLocal(cheese, {0, 0}, 0.5f);
    co_await ScaleTo(cheese, 0, 0.5f);
    cheese->Hide();
    mouseAppear->Show();
  }

  FIELD(Ref<DraggableObject>, cheese);
  FIELD(Ref<Area>, mouseHoleArea);
  FIELD(Ref<TouchableObject>, remote);
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, tvOn);
  FIELD(Ref<Object>, tvOff);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, shipperAppear);
  FIELD(Ref<Object>, mouseAppear);
  FIELD(Sound, remoteSound);
  FIELD(Sound, openDoorSound);

  const std::string lastHintKey = "lv109_hint_default";
};

REGISTER_COMPONENT(Level109);

}  // namespace quandrel::level109
