#pragma once

#include "engine/scene/component.h"

// For levels told as data: actions that drops and taps finish, and tasks made of actions. They
// are objects of the level's own template, so each play begins with all of them undone.
namespace quandrel {

class LevelAction;
class LevelTask;

// What has to be done before an action may be.
class Requirement : public Component {
 public:
  bool Passed() const;

  OPTIONAL_FIELD(Refs<LevelAction>, Actions);
  OPTIONAL_FIELD(Refs<LevelTask>, Tasks);
};

class LevelAction : public Component {
 public:
  // Listeners hear of it before it counts as done, and again each time.
  OPERATION(Finish);
  // Undone again, and without listeners.
  void Reset();
  bool IsDone() const { return _isDone; }
  void SetDone(bool done) { _isDone = done; }
  bool HaveRequirement() const { return static_cast<bool>(Requirement); }
  // An action without an ID matches only itself.
  bool Matches(const LevelAction& other) const {
    return this == &other || (ID != 0 && ID == other.ID);
  }

  FIELD(int, ID);
  // Or one on the action's own object.
  OPTIONAL_FIELD(Ref<quandrel::Requirement>, Requirement);
  FIELD(std::string, LocalizeHintKey);
  Event<> OnActionFinish;

 protected:
  void OnLoaded() override;

 private:
  bool _isDone = false;
};

class LevelTask : public Component {
 public:
  // Once any of the key actions is done, or all of the others.
  bool IsDone() const;

  FIELD(int, ID);
  OPTIONAL_FIELD(Refs<LevelAction>, Actions);
  OPTIONAL_FIELD(Refs<LevelAction>, KeyActions);
};

// Ties an area or a tappable to its action: `finished` is raised whenever the action finishes.
void RelayActionFinish(Component& owner, Ref<LevelAction> action, Event<>& finished);

}  // namespace quandrel
