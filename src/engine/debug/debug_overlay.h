#pragma once

#include "engine/input/pointer.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

struct ImGuiContext;

namespace quandrel {

// A tester's panel of options and actions, over everything else. It starts folded up into its
// title bar, and takes only the pointer events that fall on it.
class DebugOverlay : public Graphic, public PressHandler {
 public:
  // A new, empty panel that outlasts scenes. Destroy its object to close it.
  static Ref<DebugOverlay> Open();

  DebugOverlay();
  ~DebugOverlay() override;

  void AddHeading(std::string text);
  void AddSwitch(std::string name, std::function<bool()> get, std::function<void(bool)> set);
  void AddNumber(std::string name, std::function<int()> get, std::function<void(int)> set,
                 int step = 1);
  void AddAction(std::string name, Action action);

  // Where the title bar ("Debug") or a row's first control is, as a screen point, while it shows.
  std::optional<Vec2> ScreenPointOf(std::string_view name) const;

  void Draw(Painter& painter) const override;
  bool Covers(Vec2 localPoint) const override { return _panel.Contains(localPoint); }
  void OnPointerDown(const PointerEvent&) override { _held = _justPressed = true; }
  void OnPointerUp(const PointerEvent&) override { _held = false; }

 private:
  struct Row {
    std::string name;
    // Shows the control, and gives what is to be done if the tester has used it.
    std::function<Action(const char* name)> show;
    std::optional<Vec2> place;
  };

  void LateTick() override;
  void FeedInput();
  Action ShowPanel();
  Vec2 ToLocal(float x, float y) const;

  ImGuiContext* _context;
  Texture _font;
  std::vector<Row> _rows;
  Rect _panel;
  bool _held = false;
  bool _justPressed = false;
  mutable std::vector<MeshVertex> _vertices;
};

}  // namespace quandrel
