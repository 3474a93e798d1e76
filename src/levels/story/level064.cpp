// A girl in the backyard wants a burger off the grill, but the grill is filthy. Six cleaning
// tools in their order, then the cooking: butter, bun and raw meat, the press, the patty and four
// toppings, the top bun, and the burger to her. Cooked on a dirty grill, it comes straight back up.
// Five mistakes and she gives up on the cook.
#include "components/draggable_object_on_scroll_rect.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level064 {

constexpr float kRefusalSeconds = 0.2f;
constexpr int kCleaningTools = 6;
constexpr float kPouringTilt = -40;       // degrees, the spout down
constexpr Vec2 kSpoutWhenTipped{66, -4};  // from the middle of the kettle in hand

// What is on the grill and the bun so far: the hints and the steps follow from it alone.
struct Level064_Cook {
  int cleaned = 0;  // cleaning tools used, in their order
  bool butter = false;
  bool bun = false;
  bool rawMeat = false;
  bool meatDone = false;
  bool patty = false;
  int toppings = 0;
  bool topBun = false;

  bool Clean() const { return cleaned == kCleaningTools; }
  bool BunAndMeat() const { return bun && rawMeat; }
  bool Filled() const { return patty && toppings == 4; }
  bool ReadyToServe() const { return BunAndMeat() && Filled() && topBun; }

  // The hint for what is to be done next; a burger begun on a dirty grill can only be served.
  std::string HintKey() const {
    if (butter && !Clean()) return "lv64_hint_13";
    int stage = cleaned;
    if (Clean()) {
      stage = !butter ? 6 : !BunAndMeat() ? 7 : !meatDone ? 8 : !Filled() ? 9 : !topBun ? 10 : 11;
    }
    return "lv64_hint_" + std::to_string(stage);
  }
};

class Level064 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    electricKettleDg->OnDragUpdate.Add(this, [this] {
      TipKettle(HeldOver(electricKettleDg, rectangleArea) && cook.cleaned == 0 && !HasResult());
    });
    electricKettleDg->OnStopDrag.Add(this, [this] { TipKettle(false); });
    burgerFullDg->OnStartDrag.Add(this, [this] { girl->SetAnimation(eagerAnimation); });
    burgerFullDg->OnReturnToStartPos.Add(this, [this] { girl->SetAnimation(idleAnimation); });
    // Butter on a dirty grill settles the level, so she says so the moment it is picked up.
    WarnOnPickUp(this, butterDg, chat, "lv64_dialog_dirty", [this] { return !cook.Clean(); });
    Watch(InteractWithElectricKettle(), InteractWithSoda(), InteractWithGreaseScraper(),
          InteractWithDishWashingOil(), InteractWithSponge(), InteractWithWiper(),
          InteractWithButter(), InteractWithBurger(), InteractWithMeat(), InteractWithMeatPress(),
          InteractWithMeatBurger(), InteractWithTopping(vegetableDg, vegetableBurger),
          InteractWithTopping(cucumberDg, cucumberBurger),
          InteractWithTopping(tomatoDg, tomatoBurger), InteractWithTopping(cheeseDg, cheeseBurger),
          InteractWithUpperBurger(), InteractWithGirl());
  }

  // She says hello once the level is played, so that behind a warning nothing runs unseen.
  void StartLevel() override {
    Level::StartLevel();
    HoldForIntro();
    intro = StartRoutine(Intro());
  }

  void ForceWin() override {
    Level::ForceWin();
    intro.Stop();
    canInteract = true;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose || !hearts->AnyLeft(); });
  }

  Routine ShowWinEffect() override {
    if (_forceWin) {
      co_await Seconds(1);
      co_return;
    }
    sounds.Play(thankSfx);
    heartPartical->Show();
    girl->SetAnimation(happyAnimation);
    chat->Show();
    Say(chat, "lv64_dialog_yum", 2);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override {
    sounds.StopAll();
    if (!served) {
      co_await Seconds(1);
      co_return;
    }
    sounds.Play(vomitSfx);
    PullAFace(servedDisgustAnimation);
    chat->Show();
    Say(chat, "lv64_dialog_old_grease", 2);
    co_await Seconds(2);
  }

  void ShowHint() override {
    if (HasResult() || served) return;
    ShowHintText(cook.HintKey());
  }

  const Level064_Cook& Cook() const { return cook; }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // Her smile is worn over every animation, so disgust takes it off first.
  void PullAFace(const std::string& animation) {
    girlLooks->AddSkinSkeletonAnimation({disgustedFace});
    girl->SetAnimation(animation);
  }

  Routine Intro() {
    co_await Seconds(1);
    chat->Show();
    Say(chat, "lv64_dialog_hello", 3);
    sounds.Play(helloSfx);
    co_await Seconds(1);
    ResumeAfterIntro();
    canInteract = true;
  }

  // The kettle in hand tips and pours only while it is held over the grill of its turn.
  void TipKettle(bool pouring) {
    electricKettleDg->SetLocalRotation(pouring ? kPouringTilt : 0);
    kettleStream->SetActive(pouring);
    if (!pouring) return;
    kettleStream->SetPosition(electricKettleDg->Position());
    kettleStream->SetLocalPosition(kettleStream->LocalPosition() + kSpoutWhenTipped);
  }

  // The frame in which the item is let go over the area, while no other step is playing. A
  // topping may be let go over the grill or straight onto the bun.
  Routine Dropped(Ref<DraggableObject> item, Ref<Area> area, Ref<Area> orArea = {}) {
    co_await Until([this, item, area, orArea] {
      return canInteract && !HasResult() &&
             (DroppedOn(item, area) || (orArea && DroppedOn(item, orArea)));
    });
  }

  // A mistake that costs a heart: the item goes back by itself under a cross with a shake, she
  // says what is wrong, and the heart cracks in a puff.
  void DeductHeart(Ref<DraggableObject> item, const char* lineKey) {
    if (!hearts->AnyLeft()) return;
    chat->Show();
    Say(chat, lineKey, 2);
    sounds.Play(dedectHealthSfx);
    MarkWrong(item);
    const Ref<Image> heart = hearts->LoseOne();
    heartPuff->SetPosition(heart->Position());
    heartPuff->Play();
    const Ref<Object> crack = heartCracks[lostHearts++];
    crack->SetParent(heart);
    crack->SetLocalPosition({0, 0});
    crack->Show();
  }

  void MarkWrong(Ref<DraggableObject> item) {
    wrongPop.Kill();
    wrongMark->SetParent(item);
    wrongMark->SetLocalPosition({0, 0});
    wrongMark->SetScale({0, 0});
    wrongPop = Sequence()
                   .Append(ScaleTo(wrongMark, 1, 0.2f).SetEase(Ease::OutBack))
                   .Insert(0.9f, ScaleTo(wrongMark, 0, 0.2f).SetEase(Ease::InBack));
    PunchRotation(item, 14, 0.45f, 8);
  }

  // The cleaning tool of that turn; one used out of turn costs a heart at once.
  Routine CleaningTurn(Ref<DraggableObjectOnScrollRect> tool, int turn) {
    while (true) {
      co_await Dropped(tool, rectangleArea);
      if (cook.cleaned == turn && !cook.butter) break;
      DeductHeart(tool, "lv64_dialog_clean_first");
      co_await Seconds(kRefusalSeconds);
    }
    cook.cleaned++;
    canInteract = false;
    tool->Parent()->Hide();
  }

  // A cooking item whose prerequisite is missing costs a heart a moment after it is let go.
  Routine CookingItem(Ref<DraggableObject> item, Ref<Area> area, std::function<bool()> ready,
                      Ref<Area> orArea = {}) {
    while (true) {
      co_await Dropped(item, area, orArea);
      if (ready()) co_return;
      co_await Seconds(kRefusalSeconds);
      DeductHeart(item, cook.butter ? "lv64_dialog_patty_first" : "lv64_dialog_clean_first");
    }
  }

  Routine InteractWithElectricKettle() {
    co_await CleaningTurn(electricKettleDg, 0);
    LogFinishAction("electric_kettle", StepType::Key_Step);
    electricKettleLayer->Show();
    co_await Seconds(0.5f);
    vfxWater1->Show();
    vfxWater2->Show();
    sounds.Play(hotWarterSfx);
    co_await Seconds(2);
    vfxWater1->Hide();
    electricKettleLayer->Hide();
    canInteract = true;
    co_await Seconds(2);
    particalHotWater->Hide();
  }

  Routine InteractWithSoda() {
    co_await CleaningTurn(sodaDg, 1);
    LogFinishAction("soda", StepType::Key_Step);
    backingSodaContainer->Show();
    backingSodaLayer->Show();
    sounds.Play(backingSodaSfx);
    Move(backingSodaContainer, backingSodaContainer->Position() + Vec2{600, 0}, 2)
        .SetEase(Ease::Linear);
    co_await Seconds(2);
    backingSodaContainer->Hide();
    canInteract = true;
  }

  // Each stroke of the scraper takes a third of the water, the food and the soda away.
  void ScrapeStroke() {
    for (const Ref<Object>& layer : {waterLayer, foodDirtLayer, sodaPasteLayer})
      layer->SetAlpha(std::max(0.0f, layer->Alpha() - 0.34f));
  }

  Routine InteractWithGreaseScraper() {
    co_await CleaningTurn(greaseScraperDg, 2);
    LogFinishAction("grease_scraper", StepType::Key_Step);
    const Refs<Object> poses{greaseScraper1, greaseScraper2, greaseScraper3};
    poses[0]->Show();
    for (size_t stroke = 0; stroke < poses.size(); ++stroke) {
      if (stroke + 1 < poses.size()) sounds.Play(scraperSfx);
      co_await Seconds(1);
      ScrapeStroke();
      poses[stroke]->Hide();
      if (stroke + 1 < poses.size()) poses[stroke + 1]->Show();
    }
    canInteract = true;
  }

  Routine InteractWithDishWashingOil() {
    co_await CleaningTurn(dishWashingOilDg, 3);
    LogFinishAction("dishwashing_oil", StepType::Key_Step);
    dishwashingOli->Show();
    for (int spray = 0; spray < 3; ++spray) {
      sounds.Play(spraySfx);
      dishwashingOliVfx->Show();
      soapLayer->SetAlpha(std::min(1.0f, soapLayer->Alpha() + 0.34f));
      if (spray < 2)
        Move(dishwashingOli, dishwashingOli->Position() + Vec2{200, 0}, 0.2f)
            .SetEase(Ease::OutQuad);
      co_await Seconds(0.4f);
      dishwashingOliVfx->Hide();
      co_await Seconds(0.33f);
    }
    dishwashingOli->Hide();
    canInteract = true;
  }

  // The sponge and the wiper go over the plate by the same three points.
  Routine Stroke(Ref<Object> tool, std::function<void()> afterEachMove) {
    tool->Show();
    for (const Ref<Object>& point : recMovePoints) {
      co_await Move(tool, point->Position(), 0.5f);
      afterEachMove();
    }
    tool->Hide();
  }

  Routine InteractWithSponge() {
    co_await CleaningTurn(spongeDg, 4);
    LogFinishAction("sponge", StepType::Key_Step);
    sounds.Play(scubSoap1Sfx);
    co_await Stroke(sponge, [this] {
      spongeFoamLayer->SetAlpha(std::min(1.0f, spongeFoamLayer->Alpha() + 0.34f));
    });
    canInteract = true;
  }

  Routine InteractWithWiper() {
    co_await CleaningTurn(wiperDg, 5);
    sounds.Play(scubSoap2Sfx);
    LogFinishAction("wiper", StepType::Key_Step);
    co_await Stroke(wiper, [this] {
      for (const Ref<Object>& layer : {grimeLayer, spongeFoamLayer, soapLayer})
        layer->SetAlpha(std::max(0.0f, layer->Alpha() - 0.34f));
    });
    sparkle->SetScale({0, 0});
    sparkle->Show();
    co_await ScaleTo(sparkle, 0.6f, 0.5f).SetEase(Ease::Linear);
    sounds.Play(sparkleSfx);
    co_await ScaleTo(sparkle, 0, 0.5f);
    sparkle->Hide();
    canInteract = true;
  }

  Routine InteractWithButter() {
    co_await Dropped(butterDg, rectangleArea);
    if (!cook.Clean()) {
      for (const auto& tool :
           {electricKettleDg, sodaDg, greaseScraperDg, dishWashingOilDg, spongeDg, wiperDg})
        tool->SetInteractable(false);
      PullAFace(vomitAnimation);
      chat->Show();
      Say(chat, "lv64_dialog_dirty", 2);
    }
    LogFinishAction("butter", StepType::Key_Step);
    cook.butter = true;
    canInteract = false;
    butterDg->Parent()->Hide();
    butterPartical->Show();
    butter->Show();
    ScaleTo(butter, 0, 1);
    meltedButter->SetAlpha(0);
    meltedButter->Show();
    Fade(meltedButter, 1, 1);
    sizzle = sounds.Loop(butterSfx);
    co_await Seconds(1);
    butter->Hide();
    canInteract = true;
  }

  // The bun and the raw meat come in either order, and the step is the pair.
  void CheckBunAndMeat() {
    sounds.Play(correctSfx);
    if (cook.BunAndMeat()) LogFinishAction("burget_meat", StepType::Key_Step);
  }

  Routine InteractWithBurger() {
    co_await CookingItem(burgerDg, rectangleArea, [this] { return cook.butter; });
    cook.bun = true;
    burgerDg->Parent()->Hide();
    burger1->Show();
    burger2->Show();
    CheckBunAndMeat();
  }

  Routine InteractWithMeat() {
    co_await CookingItem(meatDg, rectangleArea, [this] { return cook.butter; });
    cook.rawMeat = true;
    meatDg->Parent()->Hide();
    meatRaw->Show();
    CheckBunAndMeat();
  }

  Routine InteractWithMeatPress() {
    co_await CookingItem(meatPressDg, rectangleArea, [this] { return cook.rawMeat; });
    LogFinishAction("meat_press", StepType::Key_Step);
    canInteract = false;
    meatPress->Show();
    meatPressDg->Parent()->Hide();
    meatPressed->SetAlpha(0);
    meatPressed->Show();
    Fade(meatPressed, 1, 1.5f);
    sounds.Play(steakSfx);
    co_await Seconds(1.5f);
    meatPress->Hide();
    meatRaw->Hide();
    Fade(meatPressed, 0, 0.2f);
    meatDoneDg->SetAlpha(0);
    meatDoneDg->Show();
    Fade(meatDoneDg, 1, 0.2f);
    cook.meatDone = true;
    canInteract = true;
  }

  // The patty and the four toppings in any order; the step is the last of them.
  void CheckFilling() {
    sounds.Play(correctSfx);
    if (cook.Filled()) LogFinishAction("topping_burger", StepType::Key_Step);
  }

  Routine InteractWithMeatBurger() {
    co_await Dropped(meatDoneDg, burgerArea);
    cook.patty = true;
    meatDoneDg->Hide();
    meatBurger->Show();
    CheckFilling();
  }

  Routine InteractWithTopping(Ref<DraggableObjectOnScrollRect> item, Ref<Object> onTheBun) {
    co_await CookingItem(item, rectangleArea, [this] { return cook.meatDone; }, burgerArea);
    cook.toppings++;
    item->Hide();
    onTheBun->Show();
    CheckFilling();
  }

  // Too early, the top bun only goes back: it is no mistake to try.
  Routine InteractWithUpperBurger() {
    while (true) {
      co_await Dropped(upperBurgerDg, burgerArea);
      if (cook.BunAndMeat() && cook.Filled()) break;
      co_await Seconds(kRefusalSeconds);
    }
    cook.topBun = true;
    sizzle.Stop();
    butterPartical->Hide();
    Fade(meltedButter, 0, 0.5f);
    upperBurgerDg->Hide();
    BurgerUpper->Show();
    burgerFullDg->Show();
    builtBurger->SetParent(burgerFullDg);  // what is carried to her is the burger as built
    burgerArea->Hide();
    LogFinishAction("upper_burger", StepType::Key_Step);
    sounds.Play(correctSfx);
  }

  Routine InteractWithGirl() {
    co_await Dropped(burgerFullDg, girlArea);
    served = true;
    chat->Hide();
    burgerFullDg->Hide();
    canInteract = false;
    // She takes it in her hand and bites it: the bite shows, and crumbs fall.
    girlLooks->AddSkinSkeletonAnimation({wholeBurgerSkin});
    girl->SetAnimation(biteAnimation, false);
    co_await Seconds(0.5f);
    sounds.Play(eatSfx);
    girlLooks->AddSkinSkeletonAnimation({bittenBurgerSkin});
    crumbs->Play();
    girl->SetAnimation(eatingAnimation, false);
    co_await Seconds(1);
    if (cook.Clean()) {
      LogFinishAction("clean_cook", StepType::Key_Step);
      _win = true;
    } else {
      LogFinishAction("dirty_cook", StepType::Wrong_Step);
      _lose = true;
    }
  }

  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(std::string, idleAnimation);
  FIELD(std::string, eagerAnimation);
  FIELD(std::string, biteAnimation);
  FIELD(std::string, eatingAnimation);
  FIELD(std::string, happyAnimation);
  FIELD(std::string, vomitAnimation);
  FIELD(std::string, servedDisgustAnimation);  // with the bitten burger in her hand
  FIELD(std::string, disgustedFace);
  FIELD(Ref<LevelDialog>, chat);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, rectangleArea);
  FIELD(Ref<Area>, burgerArea);
  FIELD(Ref<HeartRow>, hearts);
  FIELD(Refs<Object>, recMovePoints);
  FIELD(Ref<DraggableObjectOnScrollRect>, electricKettleDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, sodaDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, greaseScraperDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, dishWashingOilDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, spongeDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, wiperDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, butterDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, burgerDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, meatDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, meatPressDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, vegetableDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, cucumberDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, tomatoDg);
  FIELD(Ref<DraggableObjectOnScrollRect>, cheeseDg);
  FIELD(Ref<DraggableObject>, meatDoneDg);
  FIELD(Ref<DraggableObject>, upperBurgerDg);
  FIELD(Ref<DraggableObject>, burgerFullDg);
  FIELD(Ref<Object>, electricKettleLayer);
  FIELD(Ref<Object>, vfxWater1);
  FIELD(Ref<Object>, vfxWater2);
  FIELD(Ref<Object>, particalHotWater);
  FIELD(Ref<Object>, backingSodaContainer);
  FIELD(Ref<Object>, backingSodaLayer);
  FIELD(Ref<Object>, greaseScraper1);
  FIELD(Ref<Object>, greaseScraper2);
  FIELD(Ref<Object>, greaseScraper3);
  FIELD(Ref<Object>, dishwashingOli);
  FIELD(Ref<Object>, dishwashingOliVfx);
  FIELD(Ref<Object>, sponge);
  FIELD(Ref<Object>, wiper);
  FIELD(Ref<Object>, sparkle);
  FIELD(Ref<Object>, butter);
  FIELD(Ref<Object>, butterPartical);
  FIELD(Ref<Object>, burger1);
  FIELD(Ref<Object>, burger2);
  FIELD(Ref<Object>, meatRaw);
  FIELD(Ref<Object>, meatPress);
  FIELD(Ref<Object>, meatPressed);
  FIELD(Ref<Object>, meatBurger);
  FIELD(Ref<Object>, vegetableBurger);
  FIELD(Ref<Object>, cucumberBurger);
  FIELD(Ref<Object>, tomatoBurger);
  FIELD(Ref<Object>, cheeseBurger);
  FIELD(Ref<Object>, BurgerUpper);
  FIELD(Ref<Object>, heartPartical);
  FIELD(Ref<Object>, waterLayer);
  FIELD(Ref<Object>, foodDirtLayer);
  FIELD(Ref<Object>, sodaPasteLayer);
  FIELD(Ref<Object>, soapLayer);
  FIELD(Ref<Object>, spongeFoamLayer);
  FIELD(Ref<Object>, grimeLayer);
  FIELD(Ref<Object>, meltedButter);
  FIELD(Ref<Object>, builtBurger);
  FIELD(Ref<Object>, wrongMark);
  FIELD(Refs<Object>, heartCracks);  // one for each heart, in the order they are lost
  FIELD(Ref<ParticleEffect>, heartPuff);
  FIELD(Ref<Object>, kettleStream);
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(std::string, wholeBurgerSkin);
  FIELD(std::string, bittenBurgerSkin);
  FIELD(Ref<ParticleEffect>, crumbs);
  FIELD(Sound, helloSfx);
  FIELD(Sound, hotWarterSfx);
  FIELD(Sound, backingSodaSfx);
  FIELD(Sound, scraperSfx);
  FIELD(Sound, spraySfx);
  FIELD(Sound, scubSoap1Sfx);
  FIELD(Sound, scubSoap2Sfx);
  FIELD(Sound, sparkleSfx);
  FIELD(Sound, butterSfx);
  FIELD(Sound, steakSfx);
  FIELD(Sound, correctSfx);
  FIELD(Sound, eatSfx);
  FIELD(Sound, thankSfx);
  FIELD(Sound, vomitSfx);
  FIELD(Sound, dedectHealthSfx);

  bool canInteract = false;
  bool served = false;
  size_t lostHearts = 0;
  Tween wrongPop;
  Level064_Cook cook;
  RoutineHandle intro;
  SfxHandle sizzle;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level064);

}  // namespace quandrel::level064
