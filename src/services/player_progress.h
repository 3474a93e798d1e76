#pragma once

// What the services need of the player's record. Each is harmless where there is no record.
namespace quandrel {

int CurrentLevelId();  // 0 outside a level
int CurrentLevelOrder();
bool IsReturningPlayer();
// Reports a rewarded advert that paid, with how far the player has come, and counts it.
void RecordWatchedAd(bool inMenu);

}  // namespace quandrel
