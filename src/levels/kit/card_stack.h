#pragma once

#include "components/draggable_object.h"
#include "engine/audio/sound.h"

namespace quandrel {

// One of a CardStack: a card, a banknote, a cat. Its piece is <Card>.
class StackedCard : public DraggableObject {
 public:
  // It has become the one that can be dragged.
  FIELD(Event<>, onReachTop);
};

// A pile of things that are all alike, of which only the top one takes the pointer. They are its
// children, the bottom one first.
class CardStack : public Component {
 public:
  // None once all are spent.
  Ref<StackedCard> Top() const { return _cards.empty() ? nullptr : _cards.back(); }
  int CardsLeft() const { return static_cast<int>(_cards.size()); }

  // True in the frame in which the top card is let go there, unless it has been spent by then: of
  // two watchers whose areas overlap, only the first gets the card.
  bool DroppedOn(Ref<Area> area) const;
  // The same, unless it is let go over one of `notIn` too: a place that lies on top of another
  // takes the card for itself.
  bool DroppedOn(Ref<Area> area, const Refs<Area>& notIn) const;
  // While the top card is carried over the area.
  bool HeldOver(Ref<Area> area) const;

  // Of places that lie one over another, the first shown one that the top card is let go over,
  // in the frame of its release: -1 when none is. Their order decides, so list the smaller first.
  int FirstDroppedOn(const Refs<Area>& areas) const;

  // Both free the next card. Take leaves the top one where it is, for the level to fly somewhere.
  void Spend();
  Ref<StackedCard> Take();

 private:
  void OnStart() override;
  void FreeTopCard();

  OPTIONAL_FIELD(Sound, _pickSound);
  // One of them, picked at random, as each card is spent or taken.
  OPTIONAL_FIELD(std::vector<Sound>, _spendSounds);
  // With this, the spend sounds take turns in their order instead, starting over after the last.
  FIELD(bool, _spendSoundsInTurn, false);

  void PlaySpendSound();

  Refs<StackedCard> _cards;
  size_t _nextSpendSound = 0;
};

}  // namespace quandrel
