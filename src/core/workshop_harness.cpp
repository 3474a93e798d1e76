#include "components/dialog.h"
#include "core/game_data_manager.h"
#include "core/open_level.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace quandrel {
namespace {

// For workshop scenes: loads the player's record, as the splash would, and reloads the scene on R.
class Test : public Component {
  void OnStart() override {
    GameDataManager::Instance()->LoadUserData();
    _onRecordLoaded.Raise();
    if (_openLevel) OpenLevel(*_openLevel);
  }

  void Tick() override {
    if (Input::KeyPressed(Key::R)) Scenes::Load(Scenes::ActiveName());
  }

  FIELD(std::optional<int>, _openLevel);  // goes on to the level of this ID
  FIELD(Event<>, _onRecordLoaded);
};

// Gives the Dialog on its object a line, as a level's script would.
class DialogWorkshop : public Component {
  OPERATION(Say) { Get<Dialog>()->ShowDialog(_line, 0, 3); }

  FIELD(TextKey, _line);
};

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(DialogWorkshop);

}  // namespace
}  // namespace quandrel
