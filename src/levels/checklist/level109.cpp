// Ten crying babies, and a house full of people and pets who are glad to mind one each: grandpa,
// grandma and the girl, the cat, the dog, the spider in its web, the presenter on the television,
// two delivery men at the door and a mouse who comes out for cheese.
#include "levels/kit/crying_babies.h"

namespace quandrel::level109 {

using Level109_Baby = CryingBaby;
using Level109_Target = BabyPlace;

class Level109 : public BabyRoomLevel {
 public:
  Level109()
      : BabyRoomLevel("lv109_hint_",
                      {"cat", "dog", "mouse", "spider", "girl", "grandpa", "grandma", "shipper_1",
                       "shipper_2", "mc"},
                      StepType::Normal_Step) {}

  void Initialize() override {
    BabyRoomLevel::Initialize();
    Watch(WaitForDoor(), WaitForCheese(), VacuumMove());
  }

  // The second delivery man is named only once the first has a baby.
  void ShowHint() override {
    ToDoList<std::string> due = hintKeys;
    if (due.Contains("lv109_hint_shipper_1")) due.TickOff("lv109_hint_shipper_2");
    ShowHintText(due.RandomHint(lastHintKey));
  }

 private:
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
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, shipperAppear);
  FIELD(Ref<Object>, mouseAppear);
  FIELD(Sound, openDoorSound);

  const std::string lastHintKey = "lv109_hint_default";
};

REGISTER_COMPONENT(Level109);

}  // namespace quandrel::level109
