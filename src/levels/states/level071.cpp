/*
 * Runs the level from setup to result and works out the hint. matchSlotsState holds the front slot
 * of the shelves that still have one: Initialize fills it, a cleared slot has it filled again, and
 * the win test, the hint and the dropping of items read it. Items and slots report back through
 * OnSwap and OnMatch, which end an outdated hint and hand the matched good to the shop. The hint
 * search settles on a slot and an id, and GatherInto turns the two into one swap.
 */
#include "levels/states/level071.h"

#include <algorithm>

#include "levels/states/level071_shop.h"

namespace quandrel::level071 {

void Level071::Initialize() {
  Level::Initialize();
  const Refs<Item> items = GetAllInChildren<Item>();
  // Pictures come before the shelves are reset: SetSpriteDisplay puts a picture at the front
  // offset, and the reset then moves those of the second row to theirs.
  for (const Ref<Item>& item : items)
    item->SetSpriteDisplay(GetSpriteSetupItem(item->GetItemId() - 1));
  for (const Ref<ContainerMatchSlot>& shelf : containerMatchSlot) shelf->ResetContainer(this);
  // Needs the states that the resets have just set. Any earlier the list would be empty, which
  // WaitForWin takes for a win.
  GetMatchSlotState(StateMatchSlot::Active);
  shop->OpenFor(static_cast<int>(items.size()));
}

Routine Level071::WaitForWin() {
  co_await Until([this] { return matchSlotsState.empty() || _win; });
}

Routine Level071::ShowWinEffect() {
  StopSequenceHint();
  co_await Seconds(1);
  if (matchSlotsState.empty()) co_await shop->PresentBill();
}

Routine Level071::ShowLoseEffect() {
  StopSequenceHint();
  barLose->Show();
  StartRoutine(shop->LoseTill());
  co_await Seconds(5);
}

Refs<MatchSlot> Level071::SlotsIn(StateMatchSlot state) const {
  Refs<MatchSlot> slots;
  for (const Ref<ContainerMatchSlot>& shelf : containerMatchSlot) {
    if (const Ref<MatchSlot> slot = shelf->GetMatchSlotWithState(state)) slots.push_back(slot);
  }
  return slots;
}

void Level071::OnSwap(Ref<Item> dropped, Ref<Item> displaced) {
  if (itemHint == dropped || itemHint == displaced) StopSequenceHint();
}

void Level071::OnMatch(const MatchSlot& slot) {
  const int id = slot.GetCurrentItems().front()->GetItemId();
  LogFinishAction(fmt::format("complete_item_{}", id), StepType::Key_Step);
  shop->Serve(GetSpriteSetupItem(id - 1), slot.Position());
}

// The hint

void Level071::ShowHint() { StartRoutine(PointOutSwap()); }

Routine Level071::PointOutSwap() {
  // The player has paid for it, so it waits for goods on the move rather than come to nothing.
  co_await Until([this] {
    return std::ranges::all_of(matchSlotsState,
                               [](Ref<MatchSlot> slot) { return slot->IsSettled(); });
  });
  // The level may have ended during the wait.
  if (HasResult()) co_return;
  const std::optional<Swap> swap = FindHint();
  if (!swap) co_return;

  StopSequenceHint();
  itemHint = swap->source;
  handHint->SetPosition(swap->source->Position());
  handHint->Show();
  hintGood->SetSprite(GetSpriteSetupItem(itemHint->GetItemId() - 1));
  hintGood->SetNativeSize();
  hintRing->SetPosition(swap->target->Position());
  hintRing->Show();
  sequenceHandHint = Sequence()
                         .Append(Move(handHint, swap->target->Position(), 2))
                         .SetDelay(0.5f)
                         .AppendInterval(0.5f)
                         .SetLoops(3)
                         .OnComplete([this] { StopSequenceHint(); });
}

void Level071::StopSequenceHint() {
  handHint->Hide();
  hintRing->Hide();
  sequenceHandHint.Kill();
}

// Without three alike in front there is nothing to gather. With ids 1, 2 and 3 in front three
// times, twice and once, moveId is 1 and wantedId is 2: the 1s are gathered to clear a shelf with
// a 2 in its second row, if there is one. When no id is in front just once or twice, a pair is
// completed instead.
std::optional<Level071::Swap> Level071::FindHint() const {
  const Tally tally(matchSlotsState);
  const std::optional<int> moveId = tally.SmallestIdWith(3);
  if (!moveId) return std::nullopt;

  for (const int count : {2, 1}) {
    if (const auto wantedId = tally.SmallestIdWith(count))
      return FindUnlockHint(*wantedId, *moveId);
  }
  return FindPairHint(*moveId);
}

// Works towards clearing the shelf behind which a missing item waits or, if it lies too deep to be
// seen, a shelf that has a third row.
std::optional<Level071::Swap> Level071::FindUnlockHint(int wantedId, int moveId) const {
  LogDebug("Item Id Have to Unlock :{}", wantedId);
  LogDebug("Item Id have to Move:{}", moveId);
  Refs<MatchSlot> leads = SlotsIn(StateMatchSlot::Preapre);
  std::erase_if(leads, [=](Ref<MatchSlot> slot) { return !slot->GetItemHintWithId(wantedId); });
  if (leads.empty()) leads = SlotsIn(StateMatchSlot::Init);
  if (leads.empty()) return FindPairHint(moveId);
  const Ref<ContainerMatchSlot> shelf = leads.front()->GetContainerMatchSlot();
  // A lead stands behind the front slot of its shelf, so that slot exists.
  return GatherInto(shelf->GetMatchSlotWithState(StateMatchSlot::Active), moveId);
}

// Nothing is missing: finishes the first pair, or else starts one.
std::optional<Level071::Swap> Level071::FindPairHint(int fallbackId) const {
  for (const Ref<MatchSlot>& slot : matchSlotsState) {
    const std::vector<int> pairs = slot->GetMatchId();
    if (pairs.empty()) continue;
    if (const auto swap = GatherInto(slot, pairs.front())) return swap;
    // Just the first slot with a pair is tried. If no other slot can supply the third item, the
    // search falls back on fallbackId.
    break;
  }
  LogDebug("idHint:{}", fallbackId);
  for (const Ref<MatchSlot>& slot : matchSlotsState) {
    if (slot->GetItemHintWithId(fallbackId)) return GatherInto(slot, fallbackId);
  }
  return std::nullopt;
}

// The swap that brings one more item of that id into the slot.
std::optional<Level071::Swap> Level071::GatherInto(Ref<MatchSlot> slot, int id) const {
  const Ref<Item> target = slot->GetDiffirentItemId(id);
  if (!target) return std::nullopt;
  for (const Ref<MatchSlot>& other : matchSlotsState) {
    // A swap within the slot would not change what it holds.
    if (other == slot) continue;
    if (const Ref<Item> source = other->GetItemHintWithId(id)) return Swap{source, target};
  }
  return std::nullopt;
}

REGISTER_COMPONENT(Level071);

}  // namespace quandrel::level071
