#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite (or a flat colour without one) filling its rectangle, optionally only in part: the fill
/// shows `fillAmount` of it, from the left (Horizontal), from the bottom (Vertical), or clockwise from
/// the top (Radial360).
class Image final : public Graphic {
 public:
  enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  FillMethod fillMethod = FillMethod::Horizontal;

  /// 0 to 1; 1 shows the whole image.
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1 (a value that is not a number counts as 0).
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
