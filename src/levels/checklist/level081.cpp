// A costume party in the woods plays hide-and-seek, and he is the seeker. The player dresses her up
// as a forest monster where she hides, bit by bit, until the last touch makes him scream. A bird
// that flaps off her, or her phone lighting up, gives her away.
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/scratched_picture.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level081 {

constexpr float kTurnSeconds = 3;
constexpr float kCommentSeconds = 2.5f;

class Level081 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    Play(nightForestSound);
    snake->OnStartDrag.Add(this, [this] { Play(snakeSound); });
    phone->OnStartDrag.Add(this, [this] {
      brokenPhoneRender->Show();
      halfBrokenPhoneRender->Hide();
    });
    phone->OnReturnToStartPos.Add(this, [this] {
      brokenPhoneRender->Hide();
      halfBrokenPhoneRender->Show();
    });
    WarnOnPickUp(this, phone, girlDialog, "lv81_warn_phone", [this] { return !hasResult; });
    WarnOnPickUp(this, bird, girlDialog, "lv81_warn_bird", [this] { return !hasResult; });
    if (replay) InitializeRoutines();
  }

  // His greeting begins once the level has started, so that none of it passes behind the warning,
  // and the clock it holds is the clock that runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    HoldForIntro();
    introRoutine = StartRoutine(ShowIntro());
  }

  // A skip ends his greeting where it stands, and nothing starts the clock again.
  void ForceWin() override {
    Level::ForceWin();
    introRoutine.Stop();
    badGuyDialog->Hide();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    lookForGirlRoutine.Stop();
    headScare->Show();
    headLookLeft->Hide();
    headLookRight->Hide();
    Play(monsterSound);
    co_await Seconds(0.5f);
    Play(manGaspSound);
    co_await Seconds(1);
    Play(manScreamSound);
    co_await Seconds(1);
  }

  Routine ShowLoseEffect() override {
    dialogRoutine.Stop();
    girlDialog->HideDialog();
    lookForGirlRoutine.Stop();
    co_await Seconds(1);
    headDetect->Show();
    headLookLeft->Hide();
    headLookRight->Hide();
    if (!loseByPhone) {
      co_await Seconds(1.5f);
      co_return;
    }
    Play(detectSound);
    co_await Seconds(0.5f);
    Play(gaspSound);
    co_await Seconds(1.5f);
    co_await ScratchThePicture(*this, loseImage, scratchImgs, handBloods, scratchSound);
    Play(girlScreamSound);
    co_await Seconds(2);
  }

  // Names only the first link of the handbag that is still to do, and the spider only when it is
  // all that is left.
  void ShowHint() override {
    std::vector<std::string> due = hintKeys;
    const auto has = [&](std::string_view key) { return std::ranges::count(due, key) > 0; };
    const auto drop = [&](std::string_view key) { std::erase(due, key); };
    if (due.size() > 1) drop("lv81_hint_spider");
    if (has("lv81_hint_gum") && has("lv81_hint_jacket")) drop("lv81_hint_jacket");
    if (has("lv81_hint_bag") && has("lv81_hint_gum")) drop("lv81_hint_gum");
    if (has("lv81_hint_rope") && has("lv81_hint_bag")) drop("lv81_hint_bag");
    ShowHintText(due.empty() ? lastHintKey : Random::Pick(due));
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  Routine ShowIntro() {
    Say(badGuyDialog, "lv81_dialog_hello", 3);
    co_await Seconds(0.5f);
    Play(helloSound);
    co_await Seconds(3.5f);
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  void InitializeRoutines() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    lookForGirlRoutine = StartRoutine(LookForGirl());
    Watch(WaitForSnake(), WaitForSnail(), WaitForVine(), WaitForSpiderWeb(), WaitForBag(),
          WaitForBird(), WaitForPhone());
  }

  // He looks this way and that, until she is found or he is frightened off.
  Routine LookForGirl() {
    headLookLeft->Hide();
    headLookRight->Show();
    while (!hasResult) {
      co_await Seconds(kTurnSeconds);
      if (hasResult) break;
      const bool right = headLookRight->IsActiveSelf();
      headLookRight->SetActive(!right);
      headLookLeft->SetActive(right);
    }
  }

  // The steps

  bool Free() const { return !hasResult; }

  Routine WaitForDecoration(Ref<DraggableObject> thing, Ref<Object> onHer, std::string step) {
    co_await Until([&] { return Free() && HeldOver(thing, girlArea); });
    KeyStep(step);
    thing->Hide();
    onHer->Show();
  }

  Routine WaitForSnake() { return WaitForDecoration(snake, snakeAnimation, "snake"); }
  Routine WaitForSnail() { return WaitForDecoration(snail, snailAnimation, "snail"); }
  Routine WaitForVine() { return WaitForDecoration(vine, vineAnimation, "vine"); }
  Routine WaitForSpiderWeb() {
    return WaitForDecoration(spiderWeb, spiderWebAnimation, "spider_web");
  }

  // The handbag gives up its things one at a time, in this order only.
  Routine WaitForBag() {
    co_await Until([this] { return Free() && DoubleTappedOrSwiped(handBagLid); });
    LogFinishAction("open_bag", StepType::Normal_Step);
    Play(interactSound);
    handBagLid->Hide();
    rope->Show();
    handBagLidOpen->Show();

    co_await Until([this] { return Free() && HeldOver(rope, armLegArea); });
    KeyStep("rope");
    rope->Hide();
    ropeAnimation->Show();
    handBag->Show();

    co_await Until([this] { return Free() && DoubleTappedOrSwiped(handBag); });
    KeyStep("bag");
    handBagRender->Hide();
    gum->Show();

    co_await Until([this] { return Free() && HeldOver(gum, mouthArea); });
    KeyStep("gum");
    gum->Hide();
    gumAnimation->Show();

    co_await Until([this] { return Free() && DoubleTappedOrSwiped(jacket); });
    KeyStep("jacket");
    jacketRender->Hide();
  }

  Routine WaitForSpider() {
    co_await Until([this] { return Free() && HeldOver(spider, girlArea); });
    hasResult = _win = true;
    LogFinishAction("spider", StepType::Key_Step);
    ShowDialog("lv81_dialog_spider");
    Play(interactSound);
    spider->Hide();
    for (const Ref<Object>& part : girlParts) part->Hide();
    for (const Ref<Object>& part : monsterParts) part->Show();
  }

  Routine WaitForBird() {
    co_await Until([this] { return Free() && HeldOver(bird, girlArea); });
    hasResult = _lose = true;
    LogFinishAction("bird", StepType::Wrong_Step);
    Play(interactSound);
    Play(birdSquawkSound);  // it flaps and squawks on her head, loud enough for him to hear
    bird->Hide();
    birdAnimation->Show();
  }

  Routine WaitForPhone() {
    co_await Until([this] { return Free() && HeldOver(phone, girlArea); });
    hasResult = loseByPhone = _lose = true;
    LogFinishAction("phone", StepType::Wrong_Step);
    ShowDialog("lv81_dialog_phone");
    Play(interactSound);
    Play(phoneRingSound);  // it rings in her hand, and he hears it
    phone->Hide();
    phoneAnimation->Show();
  }

  void KeyStep(const std::string& step) {
    TryRemoveHint("lv81_hint_" + step);
    LogFinishAction(step, StepType::Key_Step);
    ShowDialog("lv81_dialog_" + step);
    Play(interactSound);
  }

  void TryRemoveHint(const std::string& key) {
    std::erase(hintKeys, key);
    CheckSpider();
  }

  // The spider comes down once it is the only thing left to do.
  void CheckSpider() {
    if (hintKeys.size() != 1 || spiderAppear->IsActiveSelf()) return;
    spiderAppear->Show();
    Watch(WaitForSpider());
  }

  // Her comments: each new one cuts the last one short.
  void ShowDialog(const std::string& key) {
    dialogRoutine.Stop();
    dialogRoutine = StartRoutine(ShowDialogInDuration(key, kCommentSeconds));
  }

  Routine ShowDialogInDuration(std::string key, float duration) {
    co_await NextFrame();
    Say(girlDialog, key, duration);
  }

  FIELD(Ref<DraggableObject>, snake);
  FIELD(Ref<DraggableObject>, snail);
  FIELD(Ref<DraggableObject>, vine);
  FIELD(Ref<DraggableObject>, spiderWeb);
  FIELD(Ref<DraggableObject>, rope);
  FIELD(Ref<DraggableObject>, gum);
  FIELD(Ref<DraggableObject>, spider);
  FIELD(Ref<DraggableObject>, phone);
  FIELD(Ref<DraggableObject>, bird);

  FIELD(Ref<TouchableObject>, handBagLid);
  FIELD(Ref<TouchableObject>, handBag);
  FIELD(Ref<TouchableObject>, jacket);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, armLegArea);
  FIELD(Ref<Area>, mouthArea);

  FIELD(Ref<Object>, snakeAnimation);
  FIELD(Ref<Object>, snailAnimation);
  FIELD(Ref<Object>, vineAnimation);
  FIELD(Ref<Object>, spiderWebAnimation);
  FIELD(Ref<Object>, ropeAnimation);
  FIELD(Ref<Object>, gumAnimation);
  FIELD(Ref<Object>, phoneAnimation);
  FIELD(Ref<Object>, birdAnimation);
  FIELD(Ref<Object>, handBagLidOpen);
  FIELD(Ref<Object>, spiderAppear);
  FIELD(Ref<Object>, handBagRender);
  FIELD(Ref<Object>, jacketRender);
  FIELD(Ref<Object>, brokenPhoneRender);
  FIELD(Ref<Object>, halfBrokenPhoneRender);

  FIELD(Ref<Object>, headLookLeft);
  FIELD(Ref<Object>, headLookRight);
  FIELD(Ref<Object>, headDetect);
  FIELD(Ref<Object>, headScare);
  FIELD(Refs<Object>, girlParts);
  FIELD(Refs<Object>, monsterParts);

  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, badGuyDialog);

  FIELD(Ref<Object>, loseImage);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Image>, handBloods);

  FIELD(Sound, nightForestSound);
  FIELD(Sound, helloSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, snakeSound);
  FIELD(Sound, detectSound);
  FIELD(Sound, gaspSound);
  FIELD(Sound, scratchSound);
  FIELD(Sound, girlScreamSound);
  FIELD(Sound, monsterSound);
  FIELD(Sound, manGaspSound);
  FIELD(Sound, manScreamSound);
  FIELD(Sound, birdSquawkSound);
  FIELD(Sound, phoneRingSound);

  std::vector<std::string> hintKeys{"lv81_hint_snake",  "lv81_hint_snail", "lv81_hint_vine",
                                    "lv81_hint_gum",    "lv81_hint_rope",  "lv81_hint_spider_web",
                                    "lv81_hint_jacket", "lv81_hint_bag",   "lv81_hint_spider"};
  const std::string lastHintKey = "lv81_hint_default";
  bool hasResult = false;  // the spider or a trap has decided the level
  bool loseByPhone = false;
  RoutineHandle introRoutine, lookForGirlRoutine, dialogRoutine;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level081);

}  // namespace quandrel::level081
