#pragma once

#include "engine/render/image.h"

// What several popups do alike.
namespace quandrel {

// The image carries an AspectFitter.
void ShowThumbnail(Image& image, const Sprite& thumbnail);

// "lv_3", as analytics names a place in the level order.
std::string LevelOrderName(int order);
void TrackInterstitial(const std::string& levelOrder);

// Towards a day with every level open: how many adverts it takes, and "1/3".
int AdvertsToUnlockAll();
std::string UnlockAllProgressText();

void LoadMenu();

}  // namespace quandrel
