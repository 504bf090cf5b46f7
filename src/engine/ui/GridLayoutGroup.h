#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// Places the active children that have a RectTransform in a grid of equal cells, row by row from
/// the top-left, inside its own rectangle less the padding. Each laid-out child gets anchors at the
/// parent's top-left, the cell's size, and its pivot at the matching point of its cell. The UI system
/// applies every active grid once per frame before pointer processing; Apply() does it at once.
class GridLayoutGroup final : public Behaviour {
 public:
  enum class Constraint : std::uint8_t {
    /// As many columns as fit in the width.
    Flexible,
    FixedColumnCount,
    FixedRowCount,
  };
  struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  /// In the canvas's units.
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  Padding padding;
  Constraint constraint = Constraint::Flexible;
  /// Columns or rows for the fixed constraints; values below 1 count as 1.
  int constraintCount = 2;
  /// Where the grid sits in the rectangle when it is smaller.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Apply();
  /// Width and height that hold all active children, padding included (for sizing a scroll content).
  Vec2 preferredSize() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shape {
    int columns;
    int rows;
  };
  int CountChildren() const;
  Shape ShapeFor(int children, float width) const;
  Vec2 GridSize(Shape shape) const;
};

}  // namespace engine
