// A woman is locked in a storeroom whose only way out is a vent high on the wall. She piles up what
// lies about, one thing on top of the other, and climbs each as it lands; the clock waits while she
// builds. Then the vent cover, planks held by bolts, comes close, and the clock starts: the bolts
// must come out before it runs down. A closet door opens too, on nothing that helps.
#include "components/wood_nut_bolt/wnb_controller.h"
#include "components/wood_nut_bolt/wnb_nut.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"

namespace quandrel::level023 {

constexpr float kClimbSeconds = 1;
constexpr float kLeadIn = 2;          // from the last thing on the pile to the vent close up
constexpr float kZoomSeconds = 0.6f;  // the close up grows out of the vent; then the clock starts
constexpr float kZoomFrom = 0.3f;
constexpr Vec2 kCloseUpAt{0, 30};  // a little high, for room to speak under the vent
constexpr float kCrawlSeconds = 3;
constexpr float kSwingSeconds = 0.5f;
constexpr float kGrilleOpenScale =
    -0.2f;                          // turned past edge-on: its back, narrow, left of the hinge
constexpr float kIntoTheVent = 40;  // how far above the crawl her feet are as she climbs in
constexpr float kCrawlSoundFade = 1;
constexpr float kCrawlFade = 0.8f;
constexpr float kWinkSeconds = 1.4f;  // before the result covers it

struct Level023_LadderObject {
  // What the pile shows once it is on; its child `top` is where the next thing and she stand.
  FIELD(Ref<Object>, target);
  FIELD(Ref<Object>, top);
  FIELD(Ref<DraggableObject>, draggableObject);
  FIELD(std::string, hintKey);
  FIELD(std::string, logAction);
};

class Level023 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Level023_LadderObject& object : ladderObjects) hintKeys.Add(&object, object.hintKey);
    _pileTop = pileBase;
    for (const Level023_LadderObject& object : ladderObjects) Watch(WaitForObject(&object));
    Watch(WaitForDoor(), WaitForWoodNutGame());
  }

  // The pile takes as long as it takes: the clock waits, out of sight, for the vent.
  void StartLevel() override {
    Level::StartLevel();
    GameplayManager::Instance()->StopCountDown();
    GameplayManager::Instance()->HideCountDownUI();
    Say(girlDialog, "lv23_dialog_opening", 3.5f);
  }

  void ShowHint() override {
    if (!hintKeys.Empty()) return ShowHintText(hintKeys.RandomHint());
    if (HasResult()) return;
    const bool anyLocked = !woodNutController->adsNuts.empty();
    woodNutController->UnlockRandomAdsNut();
    if (_boardShown) Say(boardDialog, anyLocked ? "lv23_dialog_hole" : "lv23_dialog_order", 3);
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    girlAnimator->SetAnimation(girlCrawl);  // behind the close up, so that she is down already
    co_await Seconds(1);
    closeUp->Hide();
    ventOpen->Show();
    duct->Show();  // cut away before she goes in, so that she is seen to go into it
    SwingTheGrilleOpen();
    girlTransform->SetParent(
        girlInside);  // from here on drawn only inside the opening and the duct
    girlAnimator->SetAnimation(girlClimb);
    co_await Move(girlTransform, girlCrawlStart->Position() + Vec2{0, kIntoTheVent}, kSwingSeconds);
    girlAnimator->SetAnimation(girlCrawl);
    const Vec2 scale = girlTransform->Scale();
    girlTransform->SetScale({-scale.x, scale.y});  // the duct runs left
    girlTransform->SetPosition(girlCrawlStart->Position());
    _sounds.Loop(crawlSound).FadeTo(0, kCrawlSoundFade, 1.5f);
    Move(girlTransform, girlCrawlTarget->Position(), kCrawlSeconds);
    co_await Seconds(kCrawlSeconds - kCrawlFade);
    co_await Fade(girlTransform, 0, kCrawlFade);  // gone round a bend, far inside
    Say(ductDialog, "lv23_dialog_punch", 2);
    _sounds.Play(punchSound);
    co_await Seconds(0.6f);
    eyeWink->Show();  // the jar she climbed on winks after her
    co_await Seconds(kWinkSeconds);
  }

  // On its hinge at the left edge, out past it, so that the opening shows.
  void SwingTheGrilleOpen() {
    const Rect shut = vent->WorldBounds();
    vent->SetAsLastSibling();
    ScaleX(vent, kGrilleOpenScale, kSwingSeconds).SetEase(Ease::InOutSine);
    MoveX(vent, shut.min.x + shut.Width() / 2 * kGrilleOpenScale, kSwingSeconds)
        .SetEase(Ease::InOutSine);
  }

  Routine ShowLoseEffect() override {
    Say(boardDialog, "lv23_dialog_stuck", 2);
    co_await Seconds(1.5f);
  }

 protected:
  void OnDeactivate() override { _sounds.StopAll(); }

 private:
  // Over the pile while still held, one at a time: a second waits for the first climb to end.
  Routine WaitForObject(const Level023_LadderObject* object) {
    const Ref<DraggableObject> held = object->draggableObject;
    co_await Until([this, held] {
      return HeldOver(held, ladderArea) && !held->IsReturnPosition() && !_climbing && !HasResult();
    });
    hintKeys.TickOff(object);
    LogFinishAction(object->logAction, StepType::Key_Step);
    _climbing = true;
    _sounds.Play(pickItemSound);
    held->Hide();
    object->target->Show();
    object->target->SetPosition(_pileTop->Position());
    object->target->SetAsLastSibling();
    _pileTop = object->top;
    co_await NextFrame();

    girlDialog->HideDialog();  // the bubble stands where her head goes as she climbs
    highDialog->HideDialog();
    girlAnimator->SetAnimation(girlClimb);
    _sounds.Play(climbSound);
    co_await Move(girlTransform, _pileTop->Position(), kClimbSeconds).SetEase(Ease::InOutSine);
    girlAnimator->SetAnimation(hintKeys.Empty() ? girlReady : girlIdle);
    _climbing = false;
    // Nearly up: what the ending pays off.
    if (hintKeys.Entries().size() == 1) Say(highDialog, "lv23_dialog_direction", 5);
  }

  // It opens on a broom closet: a way out that is not one.
  Routine WaitForDoor() {
    co_await Until([this] { return !HasResult() && DoubleTappedOrSwiped(door); });
    door->Hide();
    doorOpen->Show();
    LogFinishAction("open_door", StepType::Normal_Step);
    _sounds.Play(openDoorSound);
    Say(girlDialog, "lv23_dialog_closet", 2.5f);
  }

  Routine WaitForWoodNutGame() {
    co_await Until([this] { return hintKeys.Empty(); });
    co_await Seconds(kLeadIn);
    if (HasResult()) co_return;  // a skip: the vent stays as it is

    ShowTheBoard();
    co_await ZoomInFromTheVent();
    if (HasResult()) co_return;
    woodNutController->Initialize([this](bool cleared) { (cleared ? _winWoodNut : _lose) = true; });
    GameplayManager::Instance()->StartCountDown();
    GameplayManager::Instance()->ShowCountDownUI();
    _sounds.Play(clockTickSound);
    _sounds.Play(mysteriousSound);
    Say(boardDialog, "lv23_dialog_bolts", 3);

    co_await Until([this] { return _winWoodNut; });
    LogFinishAction("win_wood_nut", StepType::Key_Step);
    _sounds.Play(winWoodNutGame);
    _win = true;
  }

  // So that it reads as the same vent, come close; the board takes no press until it is there.
  Routine ZoomInFromTheVent() {
    LetTheBoardTakePresses(false);
    closeUp->SetLocalPosition(vent->LocalPosition());
    closeUp->SetScale(kZoomFrom);
    closeUp->SetAlpha(0);
    Fade(closeUp, 1, kZoomSeconds / 2);
    ScaleTo(closeUp, 1.f, kZoomSeconds).SetEase(Ease::OutQuad);
    co_await MoveLocal(closeUp, kCloseUpAt, kZoomSeconds).SetEase(Ease::OutQuad);
    LetTheBoardTakePresses(true);
  }

  void LetTheBoardTakePresses(bool take) {
    woodNutController->clearSelectButton->SetEnabled(take);
    for (const Ref<WNBNut>& nut : woodNutController->GetAllInChildren<WNBNut>())
      nut->SetEnabled(take);
  }

  void ShowTheBoard() {
    _boardShown = true;
    highDialog->HideDialog();
    closeUp->Show();
    woodNutController->Show();
  }

  FIELD(std::vector<Level023_LadderObject>, ladderObjects);
  FIELD(Ref<Object>, pileBase);
  FIELD(Ref<Area>, ladderArea);
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, doorOpen);

  FIELD(Ref<Object>, girlTransform);
  FIELD(Ref<Object>, girlCrawlStart);
  FIELD(Ref<Object>, girlCrawlTarget);
  FIELD(Ref<Object>, girlInside);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(std::string, girlClimb);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlReady);
  FIELD(std::string, girlCrawl);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, highDialog);  // for her, high up on the pile
  FIELD(Ref<Object>, eyeWink);
  FIELD(Ref<LevelDialog>, boardDialog);
  FIELD(Ref<LevelDialog>, ductDialog);

  FIELD(Ref<Object>, closeUp);
  FIELD(Ref<WNBController>, woodNutController);
  FIELD(Ref<Object>, vent);
  FIELD(Ref<Object>, ventOpen);
  FIELD(Ref<Object>, duct);

  FIELD(Sound, openDoorSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, climbSound);
  FIELD(Sound, crawlSound);
  FIELD(Sound, winWoodNutGame);
  FIELD(Sound, mysteriousSound);
  FIELD(Sound, clockTickSound);
  FIELD(Sound, punchSound);

  ToDoList<const Level023_LadderObject*> hintKeys;  // what is not on the pile yet
  LevelSounds _sounds;
  Ref<Object> _pileTop;
  bool _climbing = false;
  bool _boardShown = false;
  bool _winWoodNut = false;
};

REGISTER_COMPONENT(Level023);

}  // namespace quandrel::level023
