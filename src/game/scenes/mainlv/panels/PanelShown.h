#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace game::mainlv {

/// Tells its listeners each time its panel is shown: what a panel's opening animation would start.
class PanelShown : public engine::Behaviour {
 public:
  engine::UiEvent<> onShown;

  void OnEnable() override { onShown.Invoke(); }
};

}  // namespace game::mainlv
