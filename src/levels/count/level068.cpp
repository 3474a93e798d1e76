// The odd hair salon. A row of customers waits for a new hairstyle, and the player drags odd things
// onto their hair: any of them suits any ordinary customer, and each customer takes one. A puff of
// smoke hides the customer while the stylist works; one customer wants nothing but the ice cream
// in his hand, and the plug gives its customer a shock first.
#include <map>
#include <set>

#include "components/scrollable_object.h"
#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level068 {

constexpr float kSmokeScale = 1.1f;
constexpr float kSmokeBeat = 0.1f;  // one swell of the smoke; ten of them back and forth
constexpr int kSmokeBeats = 10;
constexpr float kShockSeconds = 1;
constexpr int kThings = 11;         // that a customer may wear
constexpr float kFigureSteps = 12;  // the salon idles on a few frames a second
constexpr float kPhotoHold = 1.5f;  // the finished row, after the photo, before the result

// What a customer tells the level.
struct SalonCalls {
  std::function<void(bool)> toggleHairStylist;
  std::function<void(std::string_view)> logAction;
  std::function<void()> onUseCatHair;
  // Once the level is decided, a thing still in the hand is no longer taken.
  std::function<bool()> isOpen;
};

class Level068Customer : public Component {
 public:
  void Init(SalonCalls calls) { _calls = std::move(calls); }
  bool HasPerfectHair() const { return _hasPerfectHair; }
  bool HasIceCream() const { return hasIceCream; }
  Ref<Area> HairArea() const { return hairArea; }
  // Whether the smoke or the shock is still hiding this customer's new style.
  bool Styling() const { return smoke->IsActiveSelf() || _shockRecovery.IsActive(); }

 protected:
  void OnLoaded() override {
    for (const auto& [item, skin] : Styles())
      if (!item) throw FieldError("a customer needs all eleven things");
  }

  void OnCreate() override {
    mixAndMatch = GetObject().GetInChildren<MixAndMatchGraphic>();
    if (!mixAndMatch) throw FieldError("a customer needs a figure that changes its looks");
    for (const auto& [item, skin] : Styles()) _itemSkinDict[item.Pointer()] = skin;
  }

  void OnStart() override {
    for (const auto& [item, step] : Steps())
      item->OnStopDrag.Add(this, [this, item, step] { OnDropItem(item, step); });
    electric->OnStopDrag.Add(this, [this] { OnElectricStopDrag(); });
  }

  // A customer left mid-style stays as it is: the smoke, the shock and the voices end here.
  void OnDeactivate() override {
    KillTweens(smoke);
    _shockRecovery.Kill();
    sounds.StopAll();
  }

  // Whether this customer takes the item just let go.
  bool Takes(Ref<DraggableObject> item) const {
    return _calls.isOpen() && !_hasPerfectHair && !hasIceCream && DroppedOn(item, hairArea);
  }

  void OnDropItem(Ref<DraggableObject> item, const std::string& step) {
    if (!Takes(item)) return;
    item->SetInteractable(false);
    item->Hide();
    if (item == cat) _calls.onUseCatHair();
    _calls.logAction(step);
    _hasPerfectHair = true;
    const std::string hair = _itemSkinDict.at(item.Pointer());
    ShowSmoke([this, hair] {
      Haptics::Play(HapticPreset::Soft);
      SoundManager::PlayCorrectItemSound();
      SetSkin({smileFace, likeHand, hair});
    });
  }

  // The plug: no smoke, a shock, and then the hair stands on end.
  void OnElectricStopDrag() {
    if (!Takes(electric)) return;
    _hasPerfectHair = true;
    electric->SetInteractable(false);
    electric->Hide();
    _calls.logAction("electric_hair");
    animationManager->SetAnimation(electricShock, true);
    sounds.Play(electricSfx);
    _shockRecovery = After(kShockSeconds, [this] {
                       Haptics::Play(HapticPreset::Soft);
                       SoundManager::PlayCorrectItemSound();
                       PlayCustomerSfx();
                       animationManager->SetAnimation(idle, true);
                       SetSkin({smileFace, likeHand, electricHair});
                     }).SetUnscaled();
  }

  void ShowSmoke(Action onComplete) {
    smoke->Show();
    smoke->SetScale({1, 1});
    ScaleTo(smoke, kSmokeScale, kSmokeBeat)
        .SetLoops(kSmokeBeats, LoopType::Yoyo)
        .OnStart([this] {
          hairStylist->Show();
          _calls.toggleHairStylist(false);
        })
        .OnComplete([this, onComplete] {
          PlayCustomerSfx();
          smoke->Hide();
          hairStylist->Hide();
          _calls.toggleHairStylist(true);
          onComplete();
        });
  }

  void SetSkin(SkinNames skins) {
    SkinList = std::move(skins);
    mixAndMatch->ApplySkin(SkinList, true);
  }

  void PlayCustomerSfx() {
    if (!customerSfxArr.empty()) sounds.Play(Random::Pick(customerSfxArr));
  }

  std::vector<std::pair<Ref<DraggableObject>, std::string>> Styles() const {
    return {{cat, catHair},       {electric, electricHair}, {fastFood, fastFoodHair},
            {helmet, helmetHair}, {mop, mopHair},           {nest, nestHair},
            {queen, queenHair},   {spider, spiderHair},     {star, starHair},
            {tomato, tomatoHair}, {tree, treeHair}};
  }

  // Every thing but the plug, which has a way of its own.
  std::vector<std::pair<Ref<DraggableObject>, std::string>> Steps() const {
    return {{cat, "cat_hair"},       {fastFood, "fast_food_hair"}, {helmet, "helmet_hair"},
            {mop, "mop_hair"},       {nest, "nest_hair"},          {queen, "queen_hair"},
            {spider, "spider_hair"}, {star, "star_hair"},          {tomato, "tomato_hair"},
            {tree, "tree_hair"}};
  }

  FIELD(Ref<Area>, hairArea);
  FIELD(bool, hasIceCream, false);
  FIELD(Ref<Object>, hairStylist);
  FIELD(Ref<Object>, smoke);
  FIELD(Ref<SkeletalUIAnimationController>, animationManager);
  FIELD(std::string, idle, "sit");
  FIELD(std::string, electricShock, "tremble");
  FIELD(Sound, electricSfx);
  FIELD(Ref<DraggableObject>, cat);
  FIELD(Ref<DraggableObject>, electric);
  FIELD(Ref<DraggableObject>, fastFood);
  FIELD(Ref<DraggableObject>, helmet);
  FIELD(Ref<DraggableObject>, mop);
  FIELD(Ref<DraggableObject>, nest);
  FIELD(Ref<DraggableObject>, queen);
  FIELD(Ref<DraggableObject>, spider);
  FIELD(Ref<DraggableObject>, star);
  FIELD(Ref<DraggableObject>, tomato);
  FIELD(Ref<DraggableObject>, tree);
  FIELD(std::vector<Sound>, customerSfxArr);
  FIELD(std::string, smileFace, "face-happy");
  FIELD(std::string, likeHand, "like");
  FIELD(std::string, catHair, "do-cat");
  FIELD(std::string, electricHair, "do-electric");
  FIELD(std::string, fastFoodHair, "do-fast-food");
  FIELD(std::string, helmetHair, "do-helmet");
  FIELD(std::string, mopHair, "do-mop");
  FIELD(std::string, nestHair, "do-nest");
  FIELD(std::string, queenHair, "do-queen");
  FIELD(std::string, spiderHair, "do-spider");
  FIELD(std::string, starHair, "do-star");
  FIELD(std::string, tomatoHair, "do-tomato");
  FIELD(std::string, treeHair, "do-tree");

  Ref<MixAndMatchGraphic> mixAndMatch;
  std::map<const DraggableObject*, std::string> _itemSkinDict;
  SkinNames SkinList;
  bool _hasPerfectHair = false;
  SalonCalls _calls;
  LevelSounds sounds;
  Tween _shockRecovery;
};

// The customer who holds an ice cream, and wants nothing on his head but that.
class Level068CustomerIceCream : public Level068Customer {
 public:
  Ref<DraggableObject> IceCream() const { return iceCream; }

 protected:
  void OnCreate() override {
    Level068Customer::OnCreate();
    iceCream->OnStartDrag.Add(this, [this] { OnIceScreamStartDrag(); });
    iceCream->OnReturnToStartPos.Add(this, [this] { OnIceCreamReturn(); });
    iceCream->OnStopDrag.Add(this, [this] { OnIceScreamStopDrag(); });
  }

  void OnIceScreamStartDrag() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
    iceCream->SetAlpha(1);
    SetSkin({defaultSkin, noIceCreamHand});
    animationManager->SetAnimation(idle, true);
  }

  void OnIceCreamReturn() {
    iceCream->SetAlpha(0);
    SetSkin({defaultSkin, iceCreamHand});
    animationManager->SetAnimation(licking, true);
  }

  void OnIceScreamStopDrag() {
    if (!_calls.isOpen() || _hasPerfectHair || !DroppedOn(iceCream, hairArea)) return;
    _hasPerfectHair = true;
    iceCream->SetInteractable(false);
    iceCream->Hide();
    _calls.logAction("ice_cream_hair");
    ShowSmoke([this] {
      Haptics::Play(HapticPreset::Soft);
      SoundManager::PlayCorrectItemSound();
      SetSkin({smileFace, iceCreamHair, likeHand});
      animationManager->SetAnimation(idle, true);
    });
  }

  FIELD(std::string, defaultSkin, "face-neutral");
  FIELD(std::string, iceCreamHand, "holding-ice-cream");
  FIELD(std::string, noIceCreamHand, "empty-hand");
  FIELD(std::string, iceCreamHair, "do-ice-cream");
  FIELD(std::string, licking, "sit-licking");  // with the ice cream in his hand
  FIELD(Ref<DraggableObject>, iceCream);
};

// A thing to bring to someone's hair, and the hint that says where it is.
struct Level068HintData {
  FIELD(Ref<DraggableObject>, Item);
  FIELD(std::string, HintLocalizeKeyId);
};

class Level068 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    _totalItem = static_cast<int>(customerArr.size());
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  Routine WaitForWin() override {
    co_await Until([this] { return Decided(); });
  }

  void ShowHint() override {
    for (const Level068HintData& hint : listHint)
      if (hint.Item->Interactable()) return ShowHintText(hint.HintLocalizeKeyId);
  }

  void ForceWin() override {
    Level::ForceWin();
    _itemCounter = _totalItem;
  }

  // The last style is let out of its smoke, and the stylist takes a photo of the finished row.
  Routine ShowWinEffect() override {
    co_await Until(
        [this] { return std::ranges::none_of(customerArr, &Level068Customer::Styling); });
    hairStylist->SetActive(true);
    stylistFigure->SetAnimation(cheer);
    sounds.Play(photoSfx);
    photoFlash->Show();
    Sequence()
        .Append(Fade(photoFlash, 0.8f, 0.1f).SetEase(Ease::InSine))
        .Append(Fade(photoFlash, 0, 0.5f).SetEase(Ease::OutSine));
    co_await Seconds(kPhotoHold);
  }
  Routine ShowLoseEffect() override { co_return; }

  int ItemCounter() const { return _itemCounter; }

 protected:
  // The count of customers is what wins, so the list must hold every customer in the salon once,
  // and each of them must be one that can be styled: an ordinary customer takes one of the eleven
  // things, and the one who wants the ice cream holds it.
  void OnLoaded() override {
    if (customerArr.empty()) throw FieldError("the salon needs customers");
    std::set<const Level068Customer*> listed;
    for (const Ref<Level068Customer>& customer : customerArr)
      if (!customer || !listed.insert(customer.Pointer()).second)
        throw FieldError("each customer is listed once");
    for (const Ref<Level068Customer>& customer : GetObject().GetAllInChildren<Level068Customer>())
      if (!listed.contains(customer.Pointer()))
        throw FieldError("every customer in the salon is listed in customerArr");
    int ordinary = 0;
    for (const Ref<Level068Customer>& customer : customerArr) {
      const bool holdsIceCream = static_cast<bool>(customer->Get<Level068CustomerIceCream>());
      if (customer->HasIceCream() != holdsIceCream)
        throw FieldError("a customer who wants the ice cream is the one who holds it");
      ordinary += holdsIceCream ? 0 : 1;
    }
    if (ordinary > kThings) throw FieldError("there are more customers than things to style them");
  }

  void OnStart() override {
    Level::OnStart();
    RegisterEvents();
    for (const Ref<Level068Customer>& customer : customerArr)
      customer->Init({[this](bool isOn) { ToggleHairStylist(isOn); },
                      [this](std::string_view step) { LogAction(step); },
                      [this] { OnUseCatHair(); }, [this] { return !Decided(); }});
  }

  void OnDeactivate() override {
    KillTweens(photoFlash);
    sounds.StopAll();
  }

 private:
  void RegisterEvents() {
    windowTch->onSecondTap = [this] { OpenWindow(); };
    doorTch->onSecondTap = [this] { OpenMainDoor(); };
    windowScr->onStopDrag = [this] { OpenWindow(); };
    doorScr->onStopDrag = [this] { OpenMainDoor(); };
    // The ice cream's own customer answers its pick-up.
    std::set<const DraggableObject*> iceCreams;
    for (const Ref<Level068Customer>& customer : customerArr)
      if (const auto iceCreamMan = customer->Get<Level068CustomerIceCream>())
        iceCreams.insert(iceCreamMan->IceCream().Pointer());
    for (const Level068HintData& hint : listHint)
      if (!iceCreams.contains(hint.Item.Pointer()))
        hint.Item->OnStartDrag.Add(this, [this] { OnPickItem(); });
  }

  void OpenWindow() {
    if (!windowTch->interactable) return;
    sounds.Play(openSfx);
    windowTch->SetInteractable(false);
    windowScr->SetInteractable(false);
    nest->Show();
    windowClose->Hide();
    LogFinishAction("open_window", StepType::Normal_Step);
  }

  void OpenMainDoor() {
    if (!doorTch->interactable) return;
    sounds.Play(openSfx);
    doorTch->SetInteractable(false);
    doorScr->SetInteractable(false);
    shipper->Show();
    doorClose->Hide();
    LogFinishAction("open_door", StepType::Normal_Step);
  }

  bool Decided() const { return _itemCounter >= _totalItem; }

  void ToggleHairStylist(bool isOn) {
    hairStylist->SetActive(isOn);
    if (!isOn) sounds.Play(cutSfx);
  }

  void LogAction(std::string_view step) {
    LogFinishAction(step, StepType::Key_Step);
    ++_itemCounter;
  }

  void OnUseCatHair() {
    sounds.Play(catSfx);
    nudeCat->Show();
  }

  void OnPickItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

  FIELD(std::vector<Level068HintData>, listHint);
  FIELD(Ref<TouchableObject>, windowTch);
  FIELD(Ref<TouchableObject>, doorTch);
  FIELD(Ref<ScrollableObject>, windowScr);
  FIELD(Ref<ScrollableObject>, doorScr);
  FIELD(Ref<Object>, windowClose);
  FIELD(Ref<Object>, doorClose);
  FIELD(Ref<DraggableObject>, nest);
  FIELD(Ref<Object>, shipper);
  FIELD(Sound, openSfx);
  FIELD(Ref<Object>, hairStylist);
  FIELD(Sound, cutSfx);
  FIELD(Ref<SkeletalUIAnimationController>, stylistFigure);
  FIELD(std::string, cheer, "cheer");
  FIELD(Ref<Object>, photoFlash);
  FIELD(Sound, photoSfx);
  FIELD(Ref<Object>, nudeCat);
  FIELD(Sound, catSfx);
  FIELD(Refs<Level068Customer>, customerArr);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  int _itemCounter = 0;
  int _totalItem = 0;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level068Customer);
REGISTER_COMPONENT(Level068CustomerIceCream);
REGISTER_COMPONENT(Level068);

}  // namespace quandrel::level068
