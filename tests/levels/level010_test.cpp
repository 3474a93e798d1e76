#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level010 : public LevelFixture<10> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
};

TEST_F(Level010, Debug) {
  Play("drag drawersDg doorArea\nwait 1");
  for (auto n : {"drawersDg", "slot0", "pile", "clown"}) {
    auto o = Find(n);
    fprintf(stderr, "%s local %f %f world %f %f\n", n, o->LocalPosition().x, o->LocalPosition().y, o->Position().x, o->Position().y);
  }
}

}  // namespace
}  // namespace quandrel::playtest
