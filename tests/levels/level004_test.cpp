#include "engine/screen.h"
#include "level_fixture.h"
#include "levels/kit/makeover/editable_image.h"

namespace quandrel::playtest {
namespace {

class Level004 : public LevelFixture<4> {
 protected:
  void SetUp() override {
    Play("wait 1\ntap popupWarning/continueBtn\nwait-until reachable featherDuster within=10");
  }

  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }

  // Brushes the picture with a tip, row by row, from its left edge to `share` of its width.
  void Brush(Ref<EditableImage> picture, float share) {
    const Ref<Object> tip = Find("featherDuster/tip");
    picture->Init(tip);
    const Rect box = picture->WorldBounds();
    for (float y = box.min.y; y <= box.max.y; y += 30 / kCanvasUnitsPerWorldUnit) {
      for (const float x : {box.min.x, box.min.x + box.Width() * share}) {
        tip->SetPosition({x, y});
        session.Frame();
      }
    }
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Thin art is mostly clear pixels: each picture counts its ink only, so working all that shows of
// it is enough, and half of it is not.
TEST_F(Level004, EachPictureTakesAllThatShowsOfItAndNotHalf) {
  Find("bigDirtyDoor")->Show();
  for (const char* name : {"erasableWeb", "revealableWet", "erasableDirt", "chainsawHole",
                           "grindHole", "glueHole", "sandpaperHole", "cleanDoor"}) {
    SCOPED_TRACE(name);
    const auto picture = Find(name)->Get<EditableImage>();
    Find(name)->Show();
    Brush(picture, 0.5f);
    EXPECT_FALSE(picture->IsDone());
    Brush(picture, 1);
    EXPECT_TRUE(picture->IsDone());
  }
}

}  // namespace
}  // namespace quandrel::playtest
