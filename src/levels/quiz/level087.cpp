// The till of a small corner shop. Customers come in one at a time through the sliding door and
// say what they want in pictures, with what they pay for it. The player drags goods onto the
// counter, as many as it takes, and rings the order up with the green button. A serve is right
// when it comes to the customer's total exactly and holds nothing that was not asked for; one
// wrong serve loses. What is on the counter stays there until the customer leaves.
#include <algorithm>
#include <vector>

#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "levels/kit/drop_tests.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level087 {

NAMED_ENUM(Level087ItemType, Cosmetics, Snacks, Noodles, Water, IceCream);

// What the customer says when a kind she did not ask for lands on the counter.
std::string NotAskedKey(Level087ItemType type) {
  switch (type) {
    case Level087ItemType::Cosmetics: return "lv87_not_asked_lipstick";
    case Level087ItemType::Snacks: return "lv87_not_asked_cookies";
    case Level087ItemType::Noodles: return "lv87_not_asked_noodles";
    case Level087ItemType::Water: return "lv87_not_asked_water";
    case Level087ItemType::IceCream: break;
  }
  return "lv87_not_asked_ice_cream";
}

constexpr float kFigureSteps = 10;
constexpr float kServedGap = 70;  // between the pictures of served goods on the counter
constexpr int kServedPerRow = 5;
constexpr Color kTotalColor = Color::Rgb(0x2b1b3d);
constexpr Color kTotalWrongColor = Color::Rgb(0xd12a33);

// One good on the shelf: what it is and what it costs.
class Level087Draggable : public DraggableObject {
 public:
  Level087ItemType ItemType() const { return _itemType; }
  int Price() const { return _price; }

 private:
  FIELD(Level087ItemType, _itemType);
  FIELD(int, _price);
};

// The picture of a served good on the counter.
class Level087ItemDisplay : public Component {
 public:
  void Init(Level087ItemType type) {
    _itemImg->SetSprite(SpriteOf(type));
    _itemImg->SetNativeSize();
    _itemImg->SetSize(_itemImg->Size() * _itemSizeRatio);
  }

 private:
  const Sprite& SpriteOf(Level087ItemType type) const {
    switch (type) {
      case Level087ItemType::Cosmetics: return _cosmeticsSprite;
      case Level087ItemType::Snacks: return _snacksSprite;
      case Level087ItemType::Noodles: return _noodlesSprite;
      case Level087ItemType::Water: return _waterSprite;
      case Level087ItemType::IceCream: break;
    }
    return _iceCreamSprite;
  }

  FIELD(Ref<Image>, _itemImg);
  FIELD(float, _itemSizeRatio, 0.75f);
  FIELD(Sprite, _cosmeticsSprite);
  FIELD(Sprite, _snacksSprite);
  FIELD(Sprite, _noodlesSprite);
  FIELD(Sprite, _waterSprite);
  FIELD(Sprite, _iceCreamSprite);
};

// One customer and the order. Its object's children by index: 1 shows after a right serve, 2
// while the customer waits to be served.
struct Level087Customer {
  FIELD(Ref<Object>, who);
  FIELD(Ref<Object>, place);  // where the customer stands at the counter
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  FIELD(std::string, hint);
  FIELD(std::vector<Level087ItemType>, _itemList);
  FIELD(int, _totalPrice);
};

// Whether a serve of these kinds, at this total, is the order.
bool ServeMatches(const Level087Customer& order, const std::vector<Level087ItemType>& kinds,
                  int total) {
  if (total != order._totalPrice) return false;
  return std::ranges::all_of(kinds, [&](Level087ItemType kind) {
    return std::ranges::find(order._itemList, kind) != order._itemList.end();
  });
}

class Level087 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  void ShowHint() override {
    if (_customers.empty()) return;
    ShowHintText(_customers[std::clamp(_customerId, 0, CustomerCount() - 1)].hint);
  }

  Routine ShowWinEffect() override {
    if (_allServed) co_await PunchLine();
    sounds.Play(_winSfx);
    co_await Seconds(1);
  }

  Routine ShowLoseEffect() override {
    sounds.Play(_loseSfx);
    co_await Seconds(1);
  }

  int CustomerId() const { return _customerId; }
  int TotalPrice() const { return _totalPrice; }

 private:
  void OnCreate() override {
    _confirmBtn->onClick.Add(this, [this] { OnConfirmButtonClick(); });
    _confirmBtn->SetInteractable(false);
  }

  void OnActivate() override {
    for (const Ref<Level087Draggable>& good : goods) {
      good->OnStartDrag.Add(this, [this] {
        _warnedHeld = false;
        OnPickItem();
      });
      good->OnDragUpdate.Add(this, [this, good] { WarnIfHeldOverUnasked(good); });
      OnReleasedOver(this, good, _mainArea, [this, good] { OnDropItem(good); });
    }
  }

  void OnDeactivate() override {
    for (const Ref<Level087Draggable>& good : goods) {
      good->OnStartDrag.Remove(this);
      good->OnStopDrag.Remove(this);
      good->OnDragUpdate.Remove(this);
    }
    sounds.StopAll();
    show.Kill();
    leave.Kill();
  }

  void OnStart() override {
    _itemPool = ObjectPool<Level087ItemDisplay>(_itemDisplayPref, 5, true);
    Refs<SkeletalUIAnimationController> figures;
    for (const Level087Customer& customer : _customers) figures.push_back(customer.figure);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(figures, breathing)));
    ShowTotal();
    StartRoutine(FirstCustomer());
  }

  // The first customer is at the counter from the first frame, her order out at once.
  Routine FirstCustomer() {
    if (_customers.empty()) co_return;
    const Ref<Object> who = Current().who;
    who->SetPosition(Current().place->Position());
    who->SetAlpha(1);
    who->SetScale(1);
    who->Show();
    co_await Seconds(0.2f);
    if (HasResult()) co_return;
    _confirmBtn->SetInteractable(true);
    SetInteractable(true);
    ShowPart(Current(), 1, false);
    ShowPart(Current(), 2, true);
  }

  int CustomerCount() const { return static_cast<int>(_customers.size()); }
  Level087Customer& Current() { return _customers[_customerId]; }

  static Ref<Object> Part(const Level087Customer& customer, size_t index) {
    const Refs<Object>& parts = customer.who->Children();
    return index < parts.size() ? parts[index] : Ref<Object>{};
  }
  static void ShowPart(const Level087Customer& customer, size_t index, bool shown) {
    if (const Ref<Object> part = Part(customer, index)) part->SetActive(shown);
  }

  void ShowCustomer(Action onComplete) {
    const Level087Customer& customer = Current();
    const Ref<Object> who = customer.who;
    show.Kill();
    show = Sequence()
               .AppendCallback([this, who] {
                 who->Show();
                 sounds.Play(_checkInSfx);
               })
               .Append(MoveX(_autoDoor, _rightPos->Position().x, 0.5f))
               .Join(Fade(who, 1, 0.5f))
               .Join(MoveX(who, _customerShowPos->Position().x, 0.5f))
               .Append(Move(who, customer.place->Position(), 0.5f))
               .Join(ScaleTo(who, 1, 0.5f))
               .AppendCallback([this, onComplete] {
                 if (HasResult()) return;  // a skip: the cover stays and the button stays off
                 if (onComplete) onComplete();
                 SetInteractable(true);
                 const Level087Customer& arrived = Current();
                 ShowPart(arrived, 1, false);
                 ShowPart(arrived, 2, true);
               })
               .Append(MoveX(_autoDoor, _leftPos->Position().x, 0.25f));
  }

  // The last customer's money turns out to be a jar of coins, which spills over the counter.
  Routine PunchLine() {
    _itemHolder->SetAlpha(0);
    _punchLine->Show();
    sounds.Play(_coinsSfx, 1.1f);
    co_await Seconds(3);
  }

  bool Asked(Level087ItemType type) {
    return std::ranges::find(Current()._itemList, type) != Current()._itemList.end();
  }

  // A kind she did not ask for, held over the counter: she shakes her head before it lands, so
  // the player can still let it go elsewhere.
  void WarnIfHeldOverUnasked(Ref<Level087Draggable> good) {
    if (_warnedHeld || !_confirmBtn->IsInteractable() || HasResult()) return;
    if (_customerId >= CustomerCount() || Asked(good->ItemType()) || !HeldOver(good, _mainArea))
      return;
    _warnedHeld = true;
    Current().figure->SetAnimation("refuse");
    Say(_saysDialog, "lv87_not_that_one", 1.5f);
  }

  void OnPickItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

  void OnDropItem(Ref<Level087Draggable> item) {
    if (HasResult() || _customerId >= CustomerCount()) return;
    const Ref<Level087ItemDisplay> served = _itemPool.Get();
    served->Init(item->ItemType());
    served->SetParent(_itemHolder);
    const int at = static_cast<int>(_itemDisplayList.size());
    served->SetLocalPosition({(at % kServedPerRow - (kServedPerRow - 1) / 2.0f) * kServedGap,
                              (at / kServedPerRow % 2) * kServedGap * 0.6f});
    _itemDisplayList.push_back(served);
    if (std::ranges::find(_currentItemTypeList, item->ItemType()) == _currentItemTypeList.end())
      _currentItemTypeList.push_back(item->ItemType());
    _totalPrice += item->Price();
    SoundManager::PlayCorrectItemSound();
    ShowTotal();
    ReactToServe(item->ItemType());
  }

  // The customer frowns and shakes the head as soon as the counter holds what cannot be the
  // order, before the button is pressed.
  bool ServeCanStillBeRight() const {
    const Level087Customer& order = _customers[_customerId];
    return _totalPrice <= order._totalPrice &&
           ServeMatches(order, _currentItemTypeList, order._totalPrice);
  }

  void ReactToServe(Level087ItemType landed) {
    const Ref<SkeletalUIAnimationController> figure = Current().figure;
    if (!ServeCanStillBeRight()) {
      figure->SetAnimation("refuse");
      Haptics::Play(HapticPreset::Medium);
      Say(_saysDialog, Asked(landed) ? "lv87_too_much" : NotAskedKey(landed), 2.5f);
    } else {
      figure->SetAnimation(_totalPrice == Current()._totalPrice ? "nod" : "idle");
    }
  }

  void ShowTotal() {
    totalText->SetText(fmt::format("${}", _totalPrice));
    const bool wrong = _customerId < CustomerCount() && !ServeCanStillBeRight();
    totalText->color = wrong ? kTotalWrongColor : kTotalColor;
    const bool unasked = wrong && std::ranges::any_of(_currentItemTypeList,
                                                      [this](auto type) { return !Asked(type); });
    _notOnListMark->SetActive(unasked);
    _tooMuchMark->SetActive(wrong && !unasked);
  }

  bool CorrectItems() const {
    return ServeMatches(_customers[_customerId], _currentItemTypeList, _totalPrice);
  }

  void OnConfirmButtonClick() {
    if (HasResult() || _customerId >= CustomerCount()) return;
    const Level087Customer& customer = Current();
    if (!CorrectItems()) {
      LogFinishAction(
          fmt::format("wrong_{:02}_{}$_{}$", _customerId, customer._totalPrice, _totalPrice),
          StepType::Wrong_Step);
      customer.figure->SetAnimation("sad");
      _lose = true;
      return;
    }
    LogFinishAction(fmt::format("correct_customer{:02}_{}$", _customerId, _totalPrice),
                    StepType::Key_Step);
    sounds.Play(_checkOutSfx);
    _confirmBtn->SetInteractable(false);
    SetInteractable(false);
    ShowPart(customer, 1, true);
    ShowPart(customer, 2, false);
    customer.figure->SetAnimation("happy");
    if (_customerId >= CustomerCount() - 1) {
      _allServed = true;
      _win = true;
      return;
    }
    leave.Kill();
    leave = Sequence()
                .AppendInterval(1)
                .Append(Fade(_itemHolder, 0, 0.5f))
                .Join(Fade(customer.who, 0, 0.5f))
                .AppendCallback([this] {
                  if (!HasResult()) NextCustomer();
                });
  }

  void NextCustomer() {
    for (const Ref<Level087ItemDisplay>& served : _itemDisplayList) _itemPool.Release(served);
    _itemDisplayList.clear();
    _currentItemTypeList.clear();
    _totalPrice = 0;
    _itemHolder->SetAlpha(1);
    const Ref<Object> gone = Current().who;
    KillTweens(gone);
    gone->Hide();
    _customerId += 1;
    ShowTotal();
    ShowCustomer([this] { _confirmBtn->SetInteractable(true); });
  }

  FIELD(Ref<Area>, _mainArea);
  FIELD(std::vector<Level087Customer>, _customers);
  FIELD(Refs<Level087Draggable>, goods);
  FIELD(Refs<Object>, breathing);  // the customers' idle loops, stepped with their figures
  FIELD(Ref<Object>, _autoDoor);
  FIELD(Ref<Object>, _leftPos);
  FIELD(Ref<Object>, _rightPos);
  FIELD(Ref<Object>, _customerShowPos);
  FIELD(Sound, _checkInSfx);
  FIELD(Sound, _checkOutSfx);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);
  FIELD(Sound, _coinsSfx);
  FIELD(Ref<Object>, _punchLine);
  FIELD(Ref<LevelDialog>, _saysDialog);  // what the customer at the counter says
  FIELD(Ref<Object>, _tooMuchMark);      // over the till, with the red total
  FIELD(Ref<Object>, _notOnListMark);
  FIELD(Ref<Level087ItemDisplay>, _itemDisplayPref);
  FIELD(Ref<Object>, _itemHolder);
  FIELD(Ref<Button>, _confirmBtn);
  FIELD(Ref<Label>, totalText);  // the running total on the till

  ObjectPool<Level087ItemDisplay> _itemPool;
  Refs<Level087ItemDisplay> _itemDisplayList;
  std::vector<Level087ItemType> _currentItemTypeList;
  int _totalPrice = 0;
  int _customerId = 0;
  bool _allServed = false;
  bool _warnedHeld = false;  // once a pick-up
  LevelSounds sounds;
  Tween show;
  Tween leave;
};

REGISTER_COMPONENT(Level087);
REGISTER_COMPONENT(Level087Draggable);
REGISTER_COMPONENT(Level087ItemDisplay);

}  // namespace quandrel::level087
