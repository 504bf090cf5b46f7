// A trigger hears exactly the shapes that overlap it, just inside and just outside its edges, for
// every pair of shapes it may meet: turned boxes, spheres, and a body's capsule off its centre.
#include <cmath>
#include <string>

#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

enum class Shape { Box, TurnedBox, Ball, Capsule };

/// A body of that shape off the trigger box's edge (the box is 2 × 2 × 2 at the origin; the edge
/// runs along z through (1, 1)), its nearest point `gap` out along the diagonal (a negative gap
/// overlaps). Along the diagonal the bounds of both overlap either way, so only the shapes decide.
GameObject& Visitor(Scene& scene, Shape shape, float gap) {
  GameObject& go = scene.CreateObject("visitor");
  go.AddComponent<Rigidbody>().SetUseGravity(false);
  const Vec3 edge{1, 1, 0};
  const Vec3 out = glm::normalize(Vec3(1, 1, 0));
  switch (shape) {
    case Shape::Box:
      // Square to the world, corner to corner: its bounds and its shape are one.
      go.transform().SetPosition(edge + Vec3(0.5f + gap / std::sqrt(2.0f), 0.5f + gap / std::sqrt(2.0f), 0));
      go.AddComponent<BoxCollider>().SetSize({1, 1, 1});
      break;
    case Shape::TurnedBox:
      // Turned 45° about z: a face looks at the edge.
      go.transform().SetPosition(edge + out * (0.5f + gap));
      go.transform().SetEulerAngles({0, 0, 45});
      go.AddComponent<BoxCollider>().SetSize({1, 1, 1});
      break;
    case Shape::Ball:
      go.transform().SetPosition(edge + out * (0.4f + gap));
      go.AddComponent<SphereCollider>().SetRadius(0.4f);
      break;
    case Shape::Capsule: {
      // Along the diagonal, its round end towards the edge, off its body's centre (towards the edge)
      // as the runner's is.
      go.transform().SetEulerAngles({0, 0, -45});
      const Vec3 offset{0, -0.3f, 0};
      const Vec3 centre = edge + out * (0.3f + 0.6f + gap);

      go.transform().SetPosition(centre - go.transform().rotation() * offset);
      auto& capsule = go.AddComponent<CapsuleCollider>();
      capsule.SetRadius(0.3f);
      capsule.SetHeight(1.8f);
      capsule.SetCenter(offset);
      break;
    }
  }
  return go;
}

class TriggerOverlapTest : public PhysicsTest {};

TEST_F(TriggerOverlapTest, ATriggerHearsWhatOverlapsItAndNothingJustOutside) {
  struct Case {
    const char* what;
    Shape shape;
  };
  const Case cases[] = {{"box", Shape::Box},
                        {"turned box", Shape::TurnedBox},
                        {"ball", Shape::Ball},
                        {"capsule off its body's centre", Shape::Capsule}};
  for (const Case& c : cases) {
    for (const bool trigger : {true, false}) {
      for (const float gap : {-0.02f, 0.06f}) {
        Build([&](Scene& scene) {
          MakeBox(scene, "zone", Vec3(0), {2, 2, 2}, trigger);
          GameObject& v = Visitor(scene, c.shape, gap);
          // The visitor is the trigger when the zone is solid.
          if (!trigger) {
            for (Collider* collider : v.GetComponents<Collider>())
              collider->SetTrigger(true);
          }
        });
        Steps(2);
        // Bullet keeps a margin of 0.04 around boxes; the overlap test counts it as part of them.
        EXPECT_EQ(Recorder("zone").Count("TriggerEnter"), gap < 0 ? 1 : 0)
            << c.what << (trigger ? " entering a trigger" : " as a trigger") << ", gap " << gap;
      }
    }
  }
}

}  // namespace
}  // namespace engine::testing
