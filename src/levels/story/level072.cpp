// A family wedding photo. Eleven guests come in one at a time, and each must be put in their place
// before the next one comes. Six places need something first: a suit from the garment bag, a seat
// out of the crate, flowers, a balloon, a tiara, and the butterfly that becomes the groom's bow.
#include <array>

#include "components/scrollable_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/photo_flash.h"

namespace quandrel::level072 {

// What a place waits for before its guest can stand there.
NAMED_ENUM(Need, None, Suit, Seat, Flowers, Balloon, Tiara, Bow);

// One guest and the place in the photo that waits for them, in the order in which they come in.
struct Guest {
  FIELD(Ref<DraggableObject>, guest);
  FIELD(Ref<Area>, area);
  FIELD(Ref<Object>, placed);
  FIELD(std::string, step);
  FIELD(std::string, hint);
  FIELD(Need, need, Need::None);
  OPTIONAL_FIELD(std::string, needHint);
  OPTIONAL_FIELD(Ref<PreparedTween>, hop);
  OPTIONAL_FIELD(Event<>, changes);
  OPTIONAL_FIELD(std::string, notReadyLine);  // what they say when brought to a place not ready
  OPTIONAL_FIELD(Ref<SkeletonGraphic>, figure);
  OPTIONAL_FIELD(std::string, notReadyLook);  // played once on the figure as they say it
};

// Something dropped on a place to get it ready.
struct Dressing {
  FIELD(Ref<DraggableObject>, item);
  FIELD(Ref<Area>, area);
  FIELD(std::string, step);
  FIELD(Need, gives);
  FIELD(Event<>, changes);
};

// A picture that changes at a double tap, or when it is pulled up or down as far as a limit.
struct Change {
  FIELD(Ref<TouchableObject>, touch);
  FIELD(Ref<ScrollableObject>, scroll);
  FIELD(Ref<Object>, topLimit);
  FIELD(Ref<Object>, bottomLimit);
  FIELD(std::string, step);
  FIELD(Need, gives);
  FIELD(Sound, sound);
  FIELD(Event<>, changes);
};

constexpr float kEntrance = 370;  // how far a guest walks in from the side
constexpr float kEntranceSeconds = 0.5f;
constexpr float kPrintSeconds = 2.5f;  // long enough to find everyone in the photo
constexpr float kFlightLeg = 0.9f;     // slow enough to catch between stops
constexpr float kFigureSteps = 10;     // a second, as a cartoon's figures move
constexpr float kFlutterSteps = 20;    // a second: the wings still beat, though it waits at a stop

class Level072 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    canInteract = true;
    // The guests move on a few frames a second, and the butterfly's wings beat on a few more: it
    // flies smoothly, but a wait at a stop is not drawn every frame.
    StartRoutine(
        StepFigures(kFigureSteps, ScaleEach(GetAllInChildren<SkeletalUIAnimationController>())));
    butterfly->Get<PreparedTween>()->GetTween().SetSteps(kFlutterSteps);
    butterfly->OnStartDrag.Add(this, [this] { StopFlight(); });
    butterfly->OnReturnToStartPos.Add(this, [this] { StartFlight(); });
    StartFlight();
    for (Change& change : changes) Watch(WaitForChange(&change));
    for (Dressing& dressing : dressings) Watch(WaitForDressing(&dressing));
    for (size_t i = 0; i < guests.size(); ++i) Watch(WaitForGuest(i));
    for (const Guest& guest : guests) ExplainWhenNotReady(&guest);
    for (const Dressing& dressing : dressings) AskForItOnTheirPlace(&dressing);
    MoveNextCharacter(false);
  }

  void OnDeactivate() override { sounds.StopAll(); }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
    canInteract = false;
  }

  void ShowHint() override {
    if (_win || _lose || indexCharacter >= guests.size()) return;
    const Guest& now = guests[indexCharacter];
    ShowHintText(IsReady(now.need) ? now.hint : now.needHint);
  }

  // The flash, and the photo that comes out of the camera, for a skip too.
  Routine ShowWinEffect() override {
    co_await TakePhoto(*this, sounds,
                       {photoFlash, photoFinish, soundTakePhoto, cameraFlash, kPrintSeconds});
  }

 private:
  bool IsReady(Need need) const { return done[static_cast<size_t>(need)]; }
  void Ready(Need need) { done[static_cast<size_t>(need)] = true; }

  Routine WaitForChange(Change* change) {
    co_await Until([change] {
      const float y = change->scroll->Position().y;
      return change->touch->isDoubleTap() || y >= change->topLimit->Position().y ||
             y <= change->bottomLimit->Position().y;
    });
    LogFinishAction(change->step, StepType::Normal_Step);
    sounds.Play(change->sound);
    Ready(change->gives);
    change->changes.Raise();
    change->scroll->Hide();
  }

  Routine WaitForDressing(Dressing* dressing) {
    co_await Until(
        [dressing, this] { return canInteract && DroppedOn(dressing->item, dressing->area); });
    LogFinishAction(dressing->step, StepType::Normal_Step);
    sounds.Play(soundPickItem);
    Ready(dressing->gives);
    dressing->item->SetInteractable(false);
    dressing->item->Hide();
    dressing->changes.Raise();
  }

  Routine WaitForGuest(size_t index) {
    Guest* place = &guests[index];
    co_await Until([place, this] {
      return canInteract && IsReady(place->need) && DroppedOn(place->guest, place->area);
    });
    LogFinishAction(place->step, StepType::Key_Step);
    place->guest->SetInteractable(false);
    place->guest->Hide();
    place->placed->Show();
    if (place->hop) place->hop->Play();
    place->changes.Raise();
    if (index + 1 == guests.size()) {
      _win = true;
      co_return;
    }
    ++indexCharacter;
    MoveNextCharacter(true);
  }

  void ExplainWhenNotReady(const Guest* place) {
    if (place->notReadyLine.empty()) return;
    OnReleasedOver(this, place->guest, place->area, [place, this] {
      if (!canInteract || IsReady(place->need)) return;
      Say(guestDialog, place->notReadyLine, 2.5f);
      if (place->figure && !place->notReadyLook.empty()) {
        place->figure->Play(place->notReadyLook, {.loop = false});
        place->figure->Queue("idle");
      }
    });
  }

  // An item given to the guest who waits for it, rather than to their place.
  void AskForItOnTheirPlace(const Dressing* dressing) {
    OnReleasedOver(this, dressing->item, waitingArea, [dressing, this] {
      if (!canInteract || indexCharacter >= guests.size()) return;
      if (guests[indexCharacter].need == dressing->gives && !IsReady(dressing->gives))
        Say(guestDialog, onTheirPlaceLine, 2.5f);
    });
  }

  // The next guest walks in from the side and can be taken once there.
  void MoveNextCharacter(bool activeSound) {
    if (indexCharacter >= guests.size()) return;
    if (activeSound && !listSoundMystery.empty()) sounds.Play(Random::Pick(listSoundMystery));
    canInteract = false;
    guestDialog->HideDialog();
    const Ref<DraggableObject> guest = guests[indexCharacter].guest;
    guest->Show();
    MoveAnchoredX(guest, kEntrance, kEntranceSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([this, guest] {
          guest->SetInteractable(true);
          canInteract = true;
        });
  }

  // The butterfly goes to its first stop, then round the others for as long as it is left alone.
  void StartFlight() {
    StopFlight();
    flight = Sequence().Append(MoveAnchored(butterfly, initPostRect->AnchoredPosition(), kFlightLeg)
                                   .SetEase(Ease::Linear));
    flight.AppendCallback([this] { StartLoop(); });
  }

  void StartLoop() {
    loop = Sequence();
    for (const Ref<Object>& stop : listRecButterfly) {
      loop.Append(
              MoveAnchored(butterfly, stop->AnchoredPosition(), kFlightLeg).SetEase(Ease::Linear))
          .AppendInterval(kFlightLeg);
    }
    loop.SetLoops(kEndless);
  }

  void StopFlight() {
    flight.Kill();
    loop.Kill();
  }

  FIELD(std::vector<Guest>, guests);
  FIELD(std::vector<Dressing>, dressings);
  FIELD(std::vector<Change>, changes);

  FIELD(Ref<LevelDialog>, guestDialog);
  FIELD(Ref<Area>, waitingArea);  // where the guest who is next stands
  FIELD(std::string, onTheirPlaceLine);
  FIELD(Ref<DraggableObject>, butterfly);
  FIELD(Ref<Object>, initPostRect);
  FIELD(Refs<Object>, listRecButterfly);

  FIELD(Ref<Object>, photoFlash);
  FIELD(Ref<Object>, photoFinish);
  FIELD(Ref<Object>, cameraFlash);
  FIELD(Sound, soundTakePhoto);
  FIELD(Sound, soundPickItem);
  FIELD(std::vector<Sound>, listSoundMystery);

  bool canInteract = false;
  size_t indexCharacter = 0;
  std::array<bool, 7> done{true};  // a place that needs nothing is ready
  Tween flight;
  Tween loop;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level072);

}  // namespace quandrel::level072
