#pragma once

#include "components/touchable_object.h"
#include "engine/particles/particle_effect.h"

namespace quandrel {

class Board;

NAMED_ENUM(TileType, Red, Green, Blue, Yellow, Orange, Purple);
enum class Direct { Up, Down, Left, Right };

// A tile's pointer input. A drag that finds it not interactable is over for good.
class TileTouchable : public TouchableObject {
 public:
  void CancelDrag() { _dragCancelled = true; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  bool _dragCancelled = false;
};

class Tile : public Component {
 public:
  TileType tileType() const { return _type; }
  bool matched() const { return _matched; }

  // Bursts, and is destroyed once its effect is over.
  void OnMatched();
  // Ends the drag, and takes no other for that long.
  void SetInactive(float duration);

  Ref<Board> board;

 protected:
  void OnStart() override;

 private:
  void OnDragged();
  Routine WaitForSetActive(float duration);
  Routine Burst();

  FIELD(TileType, _type);
  FIELD(Ref<TileTouchable>, _touchable);
  FIELD(Ref<Object>, _image);
  FIELD(Ref<ParticleEffect>, _explosionEffect);

  RoutineHandle _waitForSetActiveRoutine;
  bool _matched = false;
};

}  // namespace quandrel
