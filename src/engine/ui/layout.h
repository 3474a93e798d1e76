#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// Places the active children of its object, which keep their own sizes, from the top left on.
// It does so only when they or its own size have changed, so in between they are free to move.
class LayoutGroup : public Component {
 public:
  // The size that just holds the children, with the padding.
  Vec2 PreferredSize();
  // At once, rather than before the frame is drawn.
  void Rebuild();

  FIELD(Vec2, spacing);
  FIELD(Vec2, padding);  // at the sides; above and below
  // Where the children go in the room that they leave: "0 1" is the top left.
  FIELD(Vec2, childAlignment, 0.5f, 0.5f);

 protected:
  struct Item {
    Object* object;
    Vec2 size;
    Rect place;
  };

  // Gives each item its place, with (0, 0) at the top left and y up. Returns the size of them all.
  virtual Vec2 Arrange(std::vector<Item>& items) const = 0;

 private:
  void OnActivate() override { _appliedState = 0; }
  void UpdateLayout() override;

  void Gather();
  size_t State() const;

  std::vector<Item> _items;
  size_t _appliedState = 0;
};

class HorizontalLayout : public LayoutGroup {
  Vec2 Arrange(std::vector<Item>& items) const override;
};

class VerticalLayout : public LayoutGroup {
  Vec2 Arrange(std::vector<Item>& items) const override;
};

// Row by row, each child in the middle of a cell.
class GridLayout : public LayoutGroup {
 public:
  FIELD(Vec2, cellSize, 100, 100);
  FIELD(int, columns, 0);  // 0: as many as fit

 private:
  Vec2 Arrange(std::vector<Item>& items) const override;
};

// A child that its parent's layout group leaves where it is.
class IgnoreLayout : public Component {};

}  // namespace quandrel
