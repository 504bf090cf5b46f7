/*
 * Builds render lists from small scenes of cubes and checks what is listed, in which order, with
 * which mesh and with which shadow flag. A scene function sets up the main camera, the tests add
 * cubes, and Build reads the scene as it stands at the call, so changes have to come before it.
 * The shadow casters are gathered by a separate call that takes the light's matrix instead of a
 * camera. Further tests cover the choice of main camera, shadow quality, field of view and mesh
 * indices.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderList.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// The three low bits of i choose the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5). The
// triangles cover only the two z faces, but the corners span the full unit cube.
MeshRef UnitCube() {
  std::vector<Vertex> v(8);
  for (int i = 0; i < 8; ++i)
    v[i].position = Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
  return std::make_shared<Mesh>(std::move(v), std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6});
}

// A camera at the origin looking along +z (the runner's view down the track).
class RenderListTest : public ::testing::Test {
 protected:
  RenderListTest()
      : game_(testing::RuntimeFixture::Options{.buildList = {{"view", [](Scene& s) {
                                                                GameObject& cam =
                                                                    s.CreateObject("Main Camera");
                                                                // Camera::main() prefers the camera with this tag.
                                                                cam.tag = "MainCamera";
                                                                Camera& c = cam.AddComponent<Camera>();
                                                                c.farClipPlane = 100;
                                                                // Layer 10 ends at 15 m; layers without a distance
                                                                // of their own reach the far plane at 100.
                                                                c.layerCullDistances[10] = 15;
                                                              }}}}) {}

  // Each cube gets a material of its own, so no two of them share a run. An alpha below 1 in the
  // colour puts the cube in the transparent list.
  GameObject& Cube(Vec3 at, Vec4 color = Vec4(1), int layer = 0) {
    GameObject& go = game_.scene().CreateObject("cube");
    go.layer = layer;
    go.transform().SetPosition(at);
    auto material = std::make_shared<Material>();
    material->color = color;
    go.AddComponent<MeshRenderer>(cube_, material);
    return go;
  }

  // Positions stand in for identity, in list order, so tests place their cubes at different
  // points.
  std::vector<Vec3> Listed(const std::vector<RenderList::Item>& items) {
    std::vector<Vec3> at;
    for (const auto& item : items)
      at.push_back(item.renderer->transform().position());
    return at;
  }

  // The aspect is width over height, here a portrait screen.
  RenderList Build() {
    RenderList list;
    list.Build(*Camera::main(), 9.0f / 16.0f);
    return list;
  }

  testing::RuntimeFixture game_;
  // Cube() takes whatever mesh is here at the time, so a test can swap it before placing objects.
  MeshRef cube_ = UnitCube();
};

TEST_F(RenderListTest, KeepsOnlyWhatTheViewAndTheCullDistancesAllow) {
  struct Case {
    Vec3 at;
    int layer;
    bool drawn;
    const char* why;
    float length = 1;
  };
  const Case cases[] = {
      {{0, 0, 10}, 0, true, "ahead"},
      {{0, 0, -10}, 0, false, "behind the camera"},
      {{40, 0, 10}, 0, false, "far to the side"},
      {{0, 0, 150}, 0, false, "beyond the far plane"},
      {{0, 0, 90}, 0, true, "inside the far plane"},
      {{0, 0, 12}, 10, true, "layer 10 within 15 m"},
      {{0, 0, 20}, 10, false, "layer 10 beyond 15 m"},
      {{0, 0, 20}, 9, true, "layer 9 uses the far plane"},
      {{0, 0, 40}, 10, true, "layer 10, its centre beyond 15 m but its near end within", 60},
      {{0, 0, 130}, 0, true, "across the far plane", 80},
  };
  for (const Case& c : cases) {
    GameObject& cube = Cube(c.at, Vec4(1), c.layer);
    // The cube stretches about its centre. At 40 with length 60 it spans 10 to 70, so its near end
    // is within 15 m; at 130 with length 80 it spans 90 to 170, across the far plane at 100.
    cube.transform().SetLocalScale({1, 1, c.length});
    const RenderList list = Build();
    EXPECT_EQ(list.opaque().size(), c.drawn ? 1u : 0u) << c.why;
    // Each case counts on being alone in the scene, so the cube is destroyed and a frame passes
    // before the next.
    game_.scene().Destroy(cube);
    game_.StepFrames(1);
  }
}

TEST_F(RenderListTest, HiddenDisabledAndDestroyedRenderersAreNotDrawn) {
  GameObject& hidden = Cube({0, 0, 5});
  GameObject& disabled = Cube({0, 0, 6});
  GameObject& destroyed = Cube({0, 0, 7});
  Cube({0, 0, 8});
  hidden.SetActive(false);
  disabled.GetComponent<MeshRenderer>()->SetEnabled(false);
  game_.scene().Destroy(destroyed);
  game_.StepFrames(1);
  EXPECT_EQ(Listed(Build().opaque()), std::vector<Vec3>{Vec3(0, 0, 8)});
  // The cubes at 5 and 8 are now listed; the one at 6 still has its renderer disabled.
  hidden.SetActive(true);
  EXPECT_EQ(Build().opaque().size(), 2u);
}

TEST_F(RenderListTest, TransparentObjectsComeFarthestFirstAfterTheOpaqueOnes) {
  const Vec4 glass(1, 1, 1, 0.5f);
  // Placed at 20, 5, 12, so neither the order of creation nor its reverse gives the expected 20,
  // 12, 5.
  Cube({0, 0, 20}, glass);
  Cube({1, 0, 5}, glass);
  Cube({-1, 0, 12}, glass);
  Cube({0, 0, 30});
  const RenderList list = Build();
  EXPECT_EQ(Listed(list.transparent()), (std::vector<Vec3>{{0, 0, 20}, {-1, 0, 12}, {1, 0, 5}}));
  EXPECT_EQ(Listed(list.opaque()), std::vector<Vec3>{Vec3(0, 0, 30)});
}

// Renderers of one mesh and material are drawn in one call, where the nearest of them comes; the
// calls go near to far.
TEST_F(RenderListTest, RepeatedMeshesAreGatheredIntoRunsPlacedByTheirNearestMember) {
  auto shared = std::make_shared<Material>();
  auto other = std::make_shared<Material>();
  // Cube() would make a new material each time; here the material is passed in so that several
  // objects share one.
  const auto place = [&](float z, const MaterialRef& material) {
    GameObject& go = game_.scene().CreateObject("cube");
    go.transform().SetPosition({0, 0, z});
    go.AddComponent<MeshRenderer>(cube_, material);
  };
  place(30, shared);
  place(20, other);
  place(50, shared);
  place(10, shared);
  place(40, other);
  const RenderList list = Build();
  // The shared run leads because its nearest member is at 10, against 20 for the other. Its cubes
  // at 30 and 50 come along, ahead of the nearer one at 20.
  EXPECT_EQ(Listed(list.opaque()),
            (std::vector<Vec3>{{0, 0, 10}, {0, 0, 30}, {0, 0, 50}, {0, 0, 20}, {0, 0, 40}}));
  ASSERT_EQ(list.opaqueRuns().size(), 2u);
  // A run is a start and a length in opaque(): items 0 to 2, then items 3 and 4.
  EXPECT_EQ(list.opaqueRuns()[0].first, 0);
  EXPECT_EQ(list.opaqueRuns()[0].count, 3);
  EXPECT_EQ(list.opaqueRuns()[1].first, 3);
  EXPECT_EQ(list.opaqueRuns()[1].count, 2);
}

// A mesh's far version, and that one's own, take over beyond their distances from the camera; the
// shadow map always gets the mesh itself.
TEST_F(RenderListTest, FarVersionsAreDrawnBeyondTheirDistance) {
  // The chain is built from its far end, since a mesh takes its far version when it is
  // constructed: cube_ gives way to far at 20 m, and far to farther at 50 m.
  MeshRef farther = UnitCube();
  MeshRef far = std::make_shared<Mesh>(UnitCube()->vertices(), UnitCube()->indices(), FarMesh{farther, 50});
  cube_ = std::make_shared<Mesh>(UnitCube()->vertices(), UnitCube()->indices(), FarMesh{far, 20});
  struct Case {
    float z;
    const MeshRef* drawn;
  };
  const Case cases[] = {{10, &cube_}, {19, &cube_}, {21, &far}, {49, &far}, {51, &farther}, {90, &farther}};
  for (const Case& c : cases) {
    GameObject& go = Cube({0, 0, c.z});
    const RenderList list = Build();
    ASSERT_EQ(list.opaque().size(), 1u);
    // The three meshes have equal geometry, so the handles are compared, not the contents.
    EXPECT_EQ(*list.opaque()[0].mesh, *c.drawn) << "at " << c.z << " m";
    game_.scene().Destroy(go);
    game_.StepFrames(1);
  }
  // From the camera this cube would be drawn with the farthest version, so finding cube_ among the
  // casters shows that distance plays no part there.
  Cube({0, 0, 90});
  RenderList list;
  list.BuildShadowCasters(glm::ortho(-200.0f, 200.0f, -200.0f, 200.0f, -200.0f, 200.0f));
  ASSERT_EQ(list.shadowCasters().size(), 1u);
  EXPECT_EQ(*list.shadowCasters()[0].mesh, cube_);
}

// The shadow test runs only on renderers that take shadows and lie where the shadow map reaches.
TEST_F(RenderListTest, ShadowsAreTestedOnlyWhereTheShadowMapReaches) {
  Cube({0, 0, 10});
  Cube({0, 0, 60});
  Cube({1, 0, 10}).GetComponent<MeshRenderer>()->receiveShadows = false;
  // The map covers z 0 to 30 (looking down along -y).
  const Mat4 map = glm::ortho(-20.0f, 20.0f, -15.0f, 15.0f, 0.1f, 100.0f) *
                   glm::lookAt(Vec3(0, 50, 15), Vec3(0, 0, 15), Vec3(0, 0, 1));
  RenderList list;
  // With a map given, the cube at z 10 is inside its reach and the one at 60 is not. The cube at x
  // 1 is inside too but has turned shadows off.
  list.Build(*Camera::main(), 9.0f / 16.0f, &map);
  std::vector<std::pair<Vec3, bool>> receives;
  for (const auto& item : list.opaque())
    receives.emplace_back(item.renderer->transform().position(), item.receivesShadows);
  // Sorting by z + x gives the keys 10, 11 and 60, so the check doesn't depend on the order of the
  // list.
  std::sort(receives.begin(), receives.end(),
            [](const auto& a, const auto& b) { return a.first.z + a.first.x < b.first.z + b.first.x; });
  EXPECT_EQ(receives, (std::vector<std::pair<Vec3, bool>>{
                          {{0, 0, 10}, true}, {{1, 0, 10}, false}, {{0, 0, 60}, false}}));
  // The same list is built again without a map, so the mark the first build gave the cube at z 10
  // must not survive.
  list.Build(*Camera::main(), 9.0f / 16.0f);
  for (const auto& item : list.opaque())
    EXPECT_FALSE(item.receivesShadows) << "no shadow map this frame";
}

TEST_F(RenderListTest, TheMainCameraIsTheTaggedOne) {
  GameObject& other = game_.scene().CreateObject("Other Camera");
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::main()->gameObject().name, "Main Camera");
  // With the tagged camera inactive, the untagged one takes its place.
  game_.scene().Find("Main Camera")->SetActive(false);
  EXPECT_EQ(Camera::main(), other.GetComponent<Camera>());
}

TEST_F(RenderListTest, QualityCapsTheShadowsALightAsksFor) {
  Light& sun = game_.scene().CreateObject("sun").AddComponent<Light>();
  struct Case {
    ShadowQuality quality;
    Light::Shadows wanted;
    Light::Shadows drawn;
  };
  const Case cases[] = {
      {ShadowQuality::All, Light::Shadows::Soft, Light::Shadows::Soft},
      {ShadowQuality::All, Light::Shadows::Hard, Light::Shadows::Hard},
      {ShadowQuality::HardOnly, Light::Shadows::Soft, Light::Shadows::Hard},
      {ShadowQuality::HardOnly, Light::Shadows::None, Light::Shadows::None},
      {ShadowQuality::Disable, Light::Shadows::Soft, Light::Shadows::None},
  };
  for (const Case& c : cases) {
    // The setting is global and is read when effectiveShadows is called. It can lower what the
    // light asks for but not raise it: HardOnly leaves None as None.
    QualitySettings::shadows = c.quality;
    sun.shadows = c.wanted;
    EXPECT_EQ(sun.effectiveShadows(), c.drawn);
  }
}

TEST(Camera, AWideViewNarrowsToItsHorizontalLimit) {
  testing::RuntimeFixture game({.buildList = {{"empty", [](Scene&) {}}}});
  Camera& camera = game.scene().CreateObject("cam").AddComponent<Camera>();
  camera.fieldOfView = 60;
  // Without a limit the vertical angle is used as it is, although 60 degrees at 16:9 is about 91.5
  // across.
  EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(16.0f / 9.0f), 60);
  camera.maxHorizontalFieldOfView = 90;
  EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(9.0f / 16.0f), 60);  // portrait: 36 degrees across
  // Unlimited, this view would be about 98 degrees across, over the limit of 90.
  EXPECT_NEAR(camera.VerticalFieldOfView(2.0f), 53.13f, 0.01f);   // tan(v / 2) = tan(45) / 2
}

TEST(Mesh, AnIndexPastTheVerticesLeavesTheMeshEmpty) {
  std::vector<Vertex> three(3);
  // Index 7 is past the three vertices, and the whole index list goes, not just the bad entry.
  EXPECT_TRUE(Mesh(three, {0, 1, 7}).indices().empty());
  EXPECT_EQ(Mesh(three, {0, 1, 2, 0}).indices().size(), 3u);  // a stray index is dropped
}

}  // namespace
}  // namespace engine
