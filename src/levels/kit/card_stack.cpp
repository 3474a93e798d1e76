/*
 * Keeps the pile as a list whose last entry is the top card, and lets that card alone take the
 * pointer. OnStart gathers the children and frees the top one; from then on Take, which Spend also
 * goes through, shuts the top card off, drops it from the list and frees the next. The drop tests
 * ask about the current top, so they fail once the pile is empty.
 */
#include "levels/kit/card_stack.h"

#include <algorithm>

#include "engine/base/random.h"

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

bool CardStack::DroppedOn(Ref<Area> area, const Refs<Area>& notIn) const {
  return DroppedOn(area) &&
         std::ranges::none_of(notIn, [this](const Ref<Area>& other) { return Over(Top(), other); });
}

bool CardStack::HeldOver(Ref<Area> area) const { return Top() && quandrel::HeldOver(Top(), area); }

int CardStack::FirstDroppedOn(const Refs<Area>& areas) const {
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i]->IsActiveInHierarchy() && DroppedOn(areas[i])) return static_cast<int>(i);
  }
  return -1;
}

void CardStack::Spend() {
  if (const Ref<StackedCard> card = Take()) card->Hide();
}

Ref<StackedCard> CardStack::Take() {
  const Ref<StackedCard> card = Top();
  if (!card) return nullptr;
  SetLive(*card, false);
  PlaySpendSound();
  // The pop must come before FreeTopCard, which would otherwise make the taken card live again.
  _cards.pop_back();
  FreeTopCard();
  return card;
}

void CardStack::PlaySpendSound() {
  if (_spendSounds.empty()) return;
  if (_spendSoundsInTurn) {
    // With three sounds the index runs 0, 1, 2, 0.
    Play(_spendSounds[_nextSpendSound++ % _spendSounds.size()]);
  } else {
    Play(Random::Pick(_spendSounds));
  }
}

void CardStack::FreeTopCard() {
  if (!Top()) return;
  SetLive(*Top(), true);
  Top()->onReachTop.Raise();
}

}  // namespace quandrel
