// A girl is shut in a square room that turns a quarter at a time. Six doors stand one behind the
// other in its doorway, each with a lock of its own, and the things that open them lie on the four
// walls: only those on the wall that faces her can be picked up.
#include <fmt/format.h>
#include <array>

#include "engine/particles/particle_effect.h"
#include "levels/kit/fart_cloud.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/scratched_picture.h"

namespace quandrel::level095 {

constexpr int kWallCount = 4;
// The red button answers her only while the wall of the doorway faces.
constexpr int kDoorwayWall = 3;
// A trap's warning stays up while it is held (up to this long), then this long after it is let go.
constexpr float kTurnSeconds = 2.5f;
// Small enough that a corner of the room, half turned, stays clear of the arrows and the sides.
constexpr float kTurningScale = 0.66f;
constexpr float kHeldLineSeconds = 600;
constexpr float kLineAfterLetGoSeconds = 2.5f;

// One of the doors in the doorway: it shows its picture of opening when its lock gives.
class Level095_Door : public Component {
 public:
  FIELD(Ref<Object>, openDoorAnimation);
  FIELD(std::string, doorName);
};

REGISTER_COMPONENT(Level095_Door);

// A gem, and its picture once it sits in the glove.
struct Level095_Gem {
  Ref<DraggableObject> draggableObject;
  Ref<Object> gemOnGlove;
  std::string gemName;
};

class Level095 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    walls[0] = {sweetPotato, gemBlue, key, mask};
    walls[1] = {apple, rock, gemRed};
    walls[2] = {gemYellow, gemOrange, lighter};
    walls[3] = {hammer, gemPink};
    for (int wall = 0; wall < kWallCount; ++wall) SetWallDraggable(wall, wall == currentWalls);
    for (size_t i = 0; i < gemItems.size() && i < gemsOnGlove.size() && i < gemNames.size(); ++i)
      gems.push_back({gemItems[i], gemsOnGlove[i], gemNames[i]});
    girlDraggable->SetInteractable(false);
    leftBtn->onTap = [this] { RotateAntiClockwise(); };
    rightBtn->onTap = [this] { RotateClockwise(); };
    // The hint names the first door from the start, before the door sequence has had a frame.
    currentDoor = doorChain->doorName;
    Watch(WaitForDoors(), WaitForHammer(), WarnWhileHeld(hammer, "lv95_remark_hammer"),
          WarnWhileHeld(sweetPotato, "lv95_remark_potato", [this] { return !girlWearMask; }));
  }

  // A skip ends every watcher and every turn with it.
  void ForceWin() override {
    Level::ForceWin();
    hasResult = true;
  }

  Routine ShowWinEffect() override {
    if (!_win || _forceWin) co_return;
    // The last door swings open first, then she walks out through it.
    co_await Seconds(1);
    girlPressButton->SetParent(girlEscapeTarget);
    MoveLocal(girlPressButton, {0, 0}, 1.8f).SetEase(Ease::InOutSine);
    ScaleTo(girlPressButton, 1, 1.8f).SetEase(Ease::InOutSine);
    co_await Seconds(2);
    win->Show();
    win->SetAlpha(0);
    Fade(win, 1, 0.5f);
    co_await Seconds(0.5f);
    Say(winDialog, "lv95_win_line", 2.5f);
    co_await Seconds(2.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1.5f);
    co_await ScratchThePicture(*this, lose, scratchImgs, handPrints, scratchSound);
    Play(screamSound);
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(fmt::format("lv95_hint_{}", currentDoor)); }

 private:
  // Every sound goes through the level's own player, so that leaving the level silences it.
  void Play(const Sound& sound) { sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  bool CanAct() const { return !hasResult && !playingEffect && !rotating; }

  // Held over the place: the apple, the sweet potato, the rock, the girl and the hammer.
  Routine Held(Ref<DraggableObject> item, Ref<Area> area, std::function<bool()> also = {}) {
    co_await Until([=, this] { return CanAct() && HeldOver(item, area) && (!also || also()); });
  }

  // Over the place, held or let go there: the key, the mask, the lighter and the gems.
  Routine Brought(Ref<DraggableObject> item, Ref<Area> area) {
    co_await Until([=, this] { return CanAct() && Over(item, area); });
  }

  void Spend(Ref<DraggableObject> item) {
    item->SetInteractable(false);
    item->Hide();
  }

  // A trap speaks up each time it is picked up and keeps its line up while it is held, and for a
  // moment after, so that a slow reader still gets to the end of it.
  Routine WarnWhileHeld(Ref<DraggableObject> trap, std::string key,
                        std::function<bool()> armed = {}) {
    while (true) {
      co_await Until(
          [=, this] { return hasResult || (trap->IsDragging() && (!armed || armed())); });
      if (hasResult) co_return;
      Say(dialog, key, kHeldLineSeconds);
      co_await Until([=, this] { return hasResult || !trap->IsDragging(); });
      Say(dialog, key, kLineAfterLetGoSeconds);
    }
  }

  // Turning the room

  void SetWallDraggable(int wall, bool draggable) {
    for (const Ref<DraggableObject>& item : walls[wall]) item->SetInteractable(draggable);
  }

  bool CanTurn() const { return !rotating && !playingEffect && !hasResult; }

  void RotateClockwise() {
    if (CanTurn()) StartRoutine(RotateEffect(1));
  }

  void RotateAntiClockwise() {
    if (CanTurn()) StartRoutine(RotateEffect(-1));
  }

  // Clockwise brings the next wall round to face her; she walks along as the floor turns.
  Routine RotateEffect(int direction) {
    rotating = true;
    interactBlock->Show();
    // A thing in hand goes back to its wall: it would otherwise trail the finger round the room.
    for (const Ref<DraggableObject>& item : walls[currentWalls]) {
      if (!item->IsDragging()) continue;
      item->SetDragging(false);
      item->ReturnToStart();
    }
    if (direction < 0) girlContainer->SetScale({-1, 1});
    girlAnimator->SetAnimation(walk, true);
    Play(turnSound);
    StartRoutine(ShrinkWhileTurning());
    co_await RotateLocal(room, room->LocalRotation() - 90.0f * direction, kTurnSeconds)
        .SetEase(Ease::Linear);
    girlContainer->SetScale(1);
    girlAnimator->SetAnimation(idle, true);
    SetWallDraggable(currentWalls, false);
    currentWalls = (currentWalls + direction + kWallCount) % kWallCount;
    SetWallDraggable(currentWalls, true);
    interactBlock->Hide();
    rotating = false;
  }

  // Halfway round its corners would reach past the screen and over the arrows: it draws back and
  // comes forward again as it turns.
  Routine ShrinkWhileTurning() {
    co_await ScaleTo(room, kTurningScale, kTurnSeconds / 2).SetEase(Ease::OutSine);
    co_await ScaleTo(room, 1, kTurnSeconds / 2).SetEase(Ease::InSine);
  }

  // The doors, one after the other

  Routine WaitForDoors() {
    const std::array<std::pair<Ref<Level095_Door>, Routine (Level095::*)()>, 6> order{{
        {doorChain, &Level095::WaitForDoorChain},
        {doorNose, &Level095::WaitForDoorNose},
        {doorGlove, &Level095::WaitForDoorGlove},
        {doorApple, &Level095::WaitForDoorApple},
        {doorIce, &Level095::WaitForDoorIce},
        {doorRedBlue, &Level095::WaitForDoorRedBlue},
    }};
    for (size_t i = 0; i < order.size(); ++i) {
      const auto& [door, routine] = order[i];
      currentDoor = door->doorName;
      doorCountTxt->SetText(fmt::format("{}/{}", i + 1, order.size()));
      co_await (this->*routine)();
      door->Hide();
      door->openDoorAnimation->Show();
      Play(doorOpenSound);
      LogFinishAction("open_" + currentDoor, StepType::Key_Step);
      playingEffect = true;
      co_await Seconds(2);
      if (!hasResult) girlAnimator->SetAnimation(idle, true);
      playingEffect = false;
    }
  }

  Routine WaitForDoorChain() {
    co_await Brought(key, lockChainArea);
    Play(interactSound);
    Spend(key);
  }

  Routine WaitForDoorNose() {
    Watch(WaitForSweetPotato());
    co_await Brought(mask, girlArea);
    LogFinishAction("wear_mask", StepType::Normal_Step);
    Play(interactSound);
    girlWearMask = true;
    Spend(mask);
    maskOnGirl->Show();
    girlAnimator->SetAnimation(wearMask, true);

    co_await Held(sweetPotato, girlArea);
    Spend(sweetPotato);
    Play(biteSound);
    fart->LetGo();
    co_await Seconds(2.5f);
  }

  // Before the mask she eats it anyway, and the smell knocks her out.
  Routine WaitForSweetPotato() {
    co_await Held(sweetPotato, girlArea, [this] { return !girlWearMask; });
    LogFinishAction("eat_sweet_potato", StepType::Wrong_Step);
    hasResult = _lose = true;
    Spend(sweetPotato);
    fart->LetGo();
    co_await Seconds(0.5f);
    girlAnimator->SetAnimation(vomit, true);
    Play(vomitSound);
  }

  Routine WaitForDoorGlove() {
    for (const Level095_Gem& gem : gems) Watch(WaitForGem(gem));
    co_await Until([this] { return CanAct() && gemsCount == static_cast<int>(gems.size()); });
    // The glove shows its fifth gem before the door goes.
    co_await Seconds(1.0f);
  }

  Routine WaitForGem(Level095_Gem gem) {
    co_await Brought(gem.draggableObject, lockGloveArea);
    LogFinishAction("put_gem" + gem.gemName, StepType::Normal_Step);
    Play(interactSound);
    Spend(gem.draggableObject);
    gem.gemOnGlove->Show();
    ++gemsCount;
  }

  Routine WaitForDoorApple() {
    co_await Held(apple, girlArea);
    LogFinishAction("eat_apple", StepType::Normal_Step);
    Play(biteSound);
    appleRender->Hide();
    bittenAppleRender->Show();
    co_await Seconds(0.3f);
    co_await Held(apple, lockAppleArea);
    Play(interactSound);
    Spend(apple);
  }

  Routine WaitForDoorIce() {
    co_await Brought(lighter, lockIceArea);
    Play(meltSound);
    Spend(lighter);
  }

  Routine WaitForDoorRedBlue() {
    co_await Held(rock, buttonBlueArea);
    LogFinishAction("press_blue_button", StepType::Normal_Step);
    // The rock stays on the button and keeps it down.
    Spend(rock);
    rockOnBlue->Show();
    pressBlueButtonAnimation->Show();
    Play(interactSound);
    girlDraggable->SetInteractable(true);

    co_await Held(girlDraggable, buttonRedArea, [this] { return currentWalls == kDoorwayWall; });
    girlDraggable->SetInteractable(false);
    girlDraggable->Hide();
    girlPressButton->Show();
    pressRedButtonAnimation->Show();
    Play(interactSound);
    doorPlate->Hide();
    hasResult = _win = true;
  }

  // The trap: a bang on the door brings back whoever locked her in.
  Routine WaitForHammer() {
    co_await Held(hammer, doorArea);
    LogFinishAction("hit_door", StepType::Wrong_Step);
    Spend(hammer);
    hammerAnimation->Show();
    Play(hammerSound);
    hasResult = _lose = true;
  }

  FIELD(Ref<Object>, room);
  FIELD(Ref<TouchableObject>, leftBtn);
  FIELD(Ref<TouchableObject>, rightBtn);
  FIELD(Ref<Object>, interactBlock);
  FIELD(Ref<Object>, girlContainer);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(std::string, idle, "idle");
  FIELD(std::string, walk, "walk");
  FIELD(std::string, vomit, "dizzy");
  FIELD(std::string, wearMask, "proud");
  FIELD(Ref<DraggableObject>, girlDraggable);
  FIELD(Ref<Object>, girlPressButton);
  FIELD(Ref<Object>, girlEscapeTarget);
  FIELD(Ref<Object>, maskOnGirl);
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, lockChainArea);
  FIELD(Ref<Area>, lockGloveArea);
  FIELD(Ref<Area>, lockAppleArea);
  FIELD(Ref<Area>, lockIceArea);
  FIELD(Ref<Area>, buttonBlueArea);
  FIELD(Ref<Area>, buttonRedArea);
  FIELD(Ref<Area>, doorArea);

  FIELD(Ref<DraggableObject>, gemYellow);
  FIELD(Ref<DraggableObject>, gemBlue);
  FIELD(Ref<DraggableObject>, gemRed);
  FIELD(Ref<DraggableObject>, gemOrange);
  FIELD(Ref<DraggableObject>, gemPink);
  FIELD(Ref<DraggableObject>, apple);
  FIELD(Ref<DraggableObject>, sweetPotato);
  FIELD(Ref<DraggableObject>, key);
  FIELD(Ref<DraggableObject>, mask);
  FIELD(Ref<DraggableObject>, rock);
  FIELD(Ref<DraggableObject>, hammer);
  FIELD(Ref<DraggableObject>, lighter);
  // The gems in the glove's order, with their pictures in it and their names.
  FIELD(Refs<DraggableObject>, gemItems);
  FIELD(Refs<Object>, gemsOnGlove);
  FIELD(std::vector<std::string>, gemNames);

  FIELD(Ref<Level095_Door>, doorChain);
  FIELD(Ref<Level095_Door>, doorNose);
  FIELD(Ref<Level095_Door>, doorGlove);
  FIELD(Ref<Level095_Door>, doorApple);
  FIELD(Ref<Level095_Door>, doorIce);
  FIELD(Ref<Level095_Door>, doorRedBlue);

  FIELD(Ref<Object>, appleRender);
  FIELD(Ref<Object>, bittenAppleRender);
  FIELD(Ref<Object>, pressBlueButtonAnimation);
  FIELD(Ref<Object>, rockOnBlue);
  FIELD(Ref<Object>, doorPlate);
  FIELD(Ref<Label>, doorCountTxt);
  FIELD(Ref<Object>, pressRedButtonAnimation);
  FIELD(Ref<Object>, hammerAnimation);
  FIELD(Ref<FartCloud>, fart);

  FIELD(Sound, interactSound);
  FIELD(Sound, turnSound);
  FIELD(Sound, doorOpenSound);
  FIELD(Sound, vomitSound);
  FIELD(Sound, biteSound);
  FIELD(Sound, meltSound);
  FIELD(Sound, hammerSound);
  FIELD(Sound, scratchSound);
  FIELD(Sound, screamSound);

  FIELD(Ref<Object>, win);
  FIELD(Ref<LevelDialog>, winDialog);
  FIELD(Ref<Object>, lose);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Image>, handPrints);

  std::array<Refs<DraggableObject>, kWallCount> walls;
  std::vector<Level095_Gem> gems;
  LevelSounds sounds;
  int currentWalls = 0;
  std::string currentDoor;
  int gemsCount = 0;
  bool rotating = false;
  bool girlWearMask = false;
  bool playingEffect = false;
  bool hasResult = false;
};

REGISTER_COMPONENT(Level095);

}  // namespace quandrel::level095
