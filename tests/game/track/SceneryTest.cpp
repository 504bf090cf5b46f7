// Scenery that acts by itself: the visibility switch and the standalone train spawner.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "YardScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/track/Makeship.h"
#include "game/track/Showhide.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::YardScene;

// Counts lines equal to `line` as a whole; a line that merely contains it does not count.
int Count(const std::vector<std::string>& log, const std::string& line) {
  int n = 0;
  for (const std::string& l : log)
    n += l == line ? 1 : 0;
  return n;
}

// The component switches itself off when its object leaves the view and on again when it returns,
// so the news of being visible has to reach it even while it is disabled. "lock here" is logged
// once per entry into view: one line after the first sight, two at the end.
TEST(Showhide, IsEnabledWhileTheMainCameraSeesItsObjectAlsoAfterItWasHiddenWhileUnseen) {
  YardScene yard([](engine::Scene& scene) {
    GameObject& eye = scene.CreateObject("camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 2, 0});
    eye.AddComponent<engine::Camera>();
    GameObject& sign = scene.CreateObject("sign");
    sign.transform().SetPosition({0, 2, 20});
    sign.AddComponent<engine::MeshRenderer>(MeshBuilder().Box({1, 1, 1}, {1, 1, 1, 1}).Build(),
                                            std::make_shared<engine::Material>());
    sign.AddComponent<Showhide>();
  });
  GameObject& sign = yard.Get("sign");
  auto& showhide = *sign.GetComponent<Showhide>();
  yard.game.StepFrames(2);
  EXPECT_TRUE(showhide.enabled());
  EXPECT_EQ(Count(yard.game.log(), "lock here"), 1);

  sign.transform().SetPosition({0, 2, -20});  // behind the camera
  yard.game.StepFrames(2);
  EXPECT_FALSE(showhide.enabled());
  // At x 30 and z 20 the sign is in front of the camera but about 56 degrees off its axis, which
  // is outside the view.
  sign.transform().SetPosition({30, 2, 20});  // beside the view
  yard.game.StepFrames(2);
  EXPECT_FALSE(showhide.enabled());

  // The sign is hidden first and only then moved back into view, so being in the right place is
  // not enough; the flag may change only after it is active again.
  sign.SetActive(false);
  sign.transform().SetPosition({0, 2, 20});
  yard.game.StepFrames(2);
  EXPECT_FALSE(showhide.enabled()) << "a hidden object is not seen";
  sign.SetActive(true);
  yard.game.StepFrames(2);
  EXPECT_TRUE(showhide.enabled());
  EXPECT_EQ(Count(yard.game.log(), "lock here"), 2);
}

TEST(Makeship, LaysSevenTrainsOf1Or3Or5CarsEightUnitsApartInTheLanes) {
  YardScene yard([](engine::Scene& scene) {
    scene.CreateObject("spawner").AddComponent<Makeship>().ship =
        engine::Prefab{.name = "car", .build = [](GameObject&) {}};
  });
  yard.game.Step(0.9);
  ASSERT_EQ(yard.game.Find("car"), nullptr) << "nothing before the first second";
  yard.game.Step(1);
  int trains = 0;
  int expectedCars = 0;
  // The train sizes are not fixed, so the expected number of cars is worked out from the spawner's
  // log. A line counts if it begins with "cho ra ", which is 7 characters long, and the number
  // after it is the size: "cho ra 2" adds 5 cars.
  for (const std::string& line : yard.game.log()) {
    if (line.rfind("cho ra ", 0) != 0) continue;
    ++trains;
    expectedCars += 2 * std::stoi(line.substr(7)) + 1;  // size 0, 1, 2: 1, 3, 5 cars
  }
  std::vector<Vec3> cars;
  for (GameObject* root : yard.game.scene().roots()) {
    if (root->name == "car") cars.push_back(root->transform().position());
  }
  EXPECT_EQ(trains, 7);
  EXPECT_EQ(static_cast<int>(cars.size()), expectedCars);
  std::set<float> lanes;
  for (const Vec3& car : cars) {
    lanes.insert(car.x);
    EXPECT_EQ(car.y, 1.6f);
    // The spacing is checked on z cut to a whole number: 24 leaves 0, while 20 would leave 4 and
    // fail.
    EXPECT_EQ(static_cast<int>(car.z) % 8, 0) << car.z;
  }
  // Each lane in use must be one of the three, but the trains need not use all of them.
  for (float x : lanes)
    EXPECT_TRUE(x == 0 || x == -2.5f || x == 2.5f) << x;
  EXPECT_EQ(Makeship::instance.get(), yard.Get("spawner").GetComponent<Makeship>());
}

}  // namespace
}  // namespace game
