#pragma once

namespace engine {
class Scene;
}

namespace game {

/// "showcase": a stretch of the yard with one of everything the game draws (track, train, the
/// three barriers, bridge, poles, coins in a row and an arc, every power-up, the three runners and
/// the chasers), the runner cycling through its animations, the camera behind and above it as in
/// a run, and a small run display. The reference look, and the screenshot tests' subject.
void BuildShowcaseScene(engine::Scene& scene);

}  // namespace game
