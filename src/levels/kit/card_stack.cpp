#include "levels/kit/card_stack.h"

#include "levels/kit/drop_tests.h"
#include "levels/kit/level.h"

namespace quandrel {
namespace {

void SetLive(StackedCard& card, bool live) {
  card.SetInteractable(live);
  card.SetBlocksHits(live);
}

}  // namespace

REGISTER_COMPONENT(StackedCard);
REGISTER_COMPONENT(CardStack);

void CardStack::OnStart() {
  _cards = GetAllInChildren<StackedCard>();
  for (const Ref<StackedCard>& card : _cards) {
    SetLive(*card, false);
    card->OnStartDrag.Add(this, [this] { Play(_pickSound); });
  }
  FreeTopCard();
}

bool CardStack::DroppedOn(Ref<Area> area) const {
  return Top() && quandrel::DroppedOn(Top(), area);
}

bool CardStack::DroppedOnOnly(Ref<Area> area, Ref<Area> notIn) const {
  return DroppedOn(area) && !(notIn && Over(Top(), notIn));
}

void CardStack::Spend() {
  if (const Ref<StackedCard> card = Take()) card->Hide();
}

Ref<StackedCard> CardStack::Take() {
  const Ref<StackedCard> card = Top();
  if (!card) return nullptr;
  SetLive(*card, false);
  _cards.pop_back();
  FreeTopCard();
  return card;
}

void CardStack::FreeTopCard() {
  if (!Top()) return;
  SetLive(*Top(), true);
  Top()->onReachTop.Raise();
}

}  // namespace quandrel
