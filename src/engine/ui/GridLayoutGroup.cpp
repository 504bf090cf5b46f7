/*
 * Arranges child objects in a grid by overwriting their anchors, size and position. Apply and
 * preferredSize both count the laid-out children, let ShapeFor choose columns and rows, and
 * measure the result with GridSize, so the two agree on the shape. Children that are inactive or
 * have no RectTransform take up no cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
RectTransform* LaidOut(const Transform* child) {
  const GameObject& go = child->gameObject();
  return go.activeSelf() ? go.GetComponent<RectTransform>() : nullptr;
}

/// 0, 0.5 or 1 across (x) and down from the top (y).
Vec2 AlignmentFraction(TextAnchor a) {
  // Relies on TextAnchor being numbered row by row, three to a row: 5 gives 5 % 3 = 2 and 5 / 3 =
  // 1, hence (1, 0.5).
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
}  // namespace

void GridLayoutGroup::OnEnable() {
  UiSystem::Current().Add(*this);
}
void GridLayoutGroup::OnDisable() {
  UiSystem::Current().Remove(*this);
}

int GridLayoutGroup::CountChildren() const {
  int n = 0;
  for (const Transform* child : transform().children())
    n += LaidOut(child) ? 1 : 0;
  return n;
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int children, float width) const {
  const int count = std::max(1, constraintCount);
  const int n = std::max(1, children);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      // Rounds up so that a partly filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3
      // rows.
      return {count, (n + count - 1) / count};
    case Constraint::FixedRowCount:
      return {(n + count - 1) / count, count};
    case Constraint::Flexible:
      break;
  }
  // A row has one gap fewer than cells, so one spacing is added before dividing: cells of 100 with
  // spacing 10 in a width of 320 give 330 / 110 = 3 columns.
  const float usable = width - padding.left - padding.right + spacing.x;
  const float step = cellSize.x + spacing.x;
  // The 0.001 keeps rounding error from dropping a column that fits exactly. A step that is not
  // positive cannot be divided by and puts all children in one row.
  const int fit = step > 0 ? static_cast<int>(std::floor(usable / step + 0.001f)) : n;
  const int columns = std::clamp(fit, 1, n);
  return {columns, (n + columns - 1) / columns};
}

Vec2 GridLayoutGroup::GridSize(Shape shape) const {
  return {shape.columns * cellSize.x + (shape.columns - 1) * spacing.x,
          shape.rows * cellSize.y + (shape.rows - 1) * spacing.y};
}

Vec2 GridLayoutGroup::preferredSize() const {
  const RectTransform* self = GetComponent<RectTransform>();
  const int n = CountChildren();
  if (n == 0) return {padding.left + padding.right, padding.top + padding.bottom};
  // Under Flexible the row count follows the object's present width, so set the width before using
  // the height returned here.
  const Shape shape = ShapeFor(n, self ? self->localSize().x : 0.0f);
  return GridSize({std::min(shape.columns, n), shape.rows}) +
         Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::Apply() {
  const RectTransform* self = GetComponent<RectTransform>();
  const int n = CountChildren();
  if (!self || n == 0) return;
  const Vec2 size = self->localSize();
  const Shape shape = ShapeFor(n, size.x);
  // Columns actually used: a short last row does not shift the alignment.
  const Shape used{std::min(shape.columns, n), shape.rows};
  // Goes negative when the grid is larger than the padded rectangle; centred alignment then lets
  // it overflow both sides equally.
  const Vec2 free = size - Vec2(padding.left + padding.right, padding.top + padding.bottom) - GridSize(used);
  const Vec2 align = AlignmentFraction(childAlignment);
  const Vec2 start{padding.left + free.x * align.x, padding.top + free.y * align.y};

  int index = 0;
  for (Transform* child : transform().children()) {
    RectTransform* rt = LaidOut(child);
    if (!rt) continue;
    const int column = index % shape.columns;
    const int row = index / shape.columns;
    ++index;
    const Vec2 cell = start + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
    rt->anchorMin = rt->anchorMax = Vec2(0.0f, 1.0f);
    rt->sizeDelta = cellSize;
    // Cells are measured downwards from the top but anchored positions upwards, hence the minus; a
    // pivot.y of 1 lies on the cell's top edge, so it adds no height.
    rt->anchoredPosition = {cell.x + cellSize.x * rt->pivot.x, -(cell.y + cellSize.y * (1 - rt->pivot.y))};
  }
}

}  // namespace engine
