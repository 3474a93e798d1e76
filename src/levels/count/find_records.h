// What each target of a find level stands for. The records sit on the targets, in the templates.
#pragma once

#include "components/object_tappable.h"
#include "components/skeletal/mix_and_match_graphic.h"

namespace quandrel {

NAMED_ENUM(ItemLevel41, SocksToilet, SockHeadWomen, SocksShoulderWomen, SocksFlower, SocksBag,
           SocksRug, SocksDurian, SocksHotpot, SocksBlanket, SocksPicture, SocksBreakHole, SocksFan,
           SocksMan1, SocksMan2, SocksMan3);

// The socks that one tap finds.
class ObjectTapLevel41 : public Component {
 public:
  FIELD(Ref<ObjectTappable>, objectTappable);
  FIELD(ItemLevel41, itemLevel41);
  FIELD(int, numberItem, 1);
  OPTIONAL_FIELD(Ref<Object>, sfx);  // the smell or steam that gives them away
  OPTIONAL_FIELD(Ref<MixAndMatchGraphic>, wearer);
};

NAMED_ENUM(ItemLevel45, Tires, Trash, Dog, Bicycle, Crab, LoveHandCuff, BeerGirl1, PlasticChair,
           Lobster, Blender, MeatSkewer, Plate, FoodTongs, Cucumber, Cameras, Glass, Carrot, Garlic,
           BeerGirl2, scissors, Sign, TrafficLight, LeftEarBottle, RightEarBottle, WineBottleLeft,
           WineBottleRight, BeerInMouth, RiceCooker, Buckket, BeerGirl4, AdsBroad, Card, CapLeftEye,
           CapRightEye);

class ObjectTapLevel45 : public Component {
 public:
  FIELD(Ref<ObjectTappable>, objectTappable);
  FIELD(ItemLevel45, itemType);
};

NAMED_ENUM(HintLevel107, Window, Bed, Carpet, Wall, Fridge);

class ItemLevel107 : public Component {
 public:
  FIELD(Ref<ObjectTappable>, targetObj);
  FIELD(HintLevel107, itemType);  // the hint that this find settles
};

}  // namespace quandrel
