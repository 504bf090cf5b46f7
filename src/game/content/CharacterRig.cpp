/*
 * Builds a jointed figure out of simple shapes and turns its joints to match a pose. Build hangs
 * spine and legs on the hips, head and arms on the spine, and puts each mesh under the joint that
 * should carry it, so turning a joint swings everything below it. Colours go into the shapes while
 * all parts share one material. Build also stores handles to the joints, and Apply writes to them
 * later.
 */
#include "game/content/CharacterRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"

namespace game {

using engine::Transform;
using engine::Vec3;
using engine::Vec4;

namespace {
// Body proportions of the 1.75 m rig (metres, before the look's scale).
constexpr float kHip = 0.92f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.42f;
constexpr float kTorso = 0.56f;
constexpr float kUpperArm = 0.30f;
constexpr float kLowerArm = 0.28f;

// The object's position is the pivot that Apply turns about. Apart from the hips, joints keep the
// position given here.
Transform& Joint(engine::Scene& scene, const char* name, Transform& parent, Vec3 at) {
  engine::GameObject& go = scene.CreateObject(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// The part sits exactly on its joint, so any offset from the pivot has to be built into the shape.
void Part(engine::Scene& scene, const char* name, Transform& joint, const MeshBuilder& shape,
          const engine::MaterialRef& material) {
  engine::GameObject& go = scene.CreateObject(name, &joint);
  go.AddComponent<engine::MeshRenderer>(shape.Build(), material);
}

// The origin is the neck joint: the skull is 0.32 tall and centred at 0.16, so it rests on y = 0.
MeshBuilder HeadShape(const CharacterLook& look) {
  MeshBuilder b;
  b.BevelBox({0.30f, 0.32f, 0.30f}, 0.07f, look.skin, Pose({0, 0.16f, 0}));
  // Eyes on the front (+z) so the face reads.
  for (float x : {-0.07f, 0.07f})
    b.Box({0.05f, 0.06f, 0.02f}, Palette::kBlack, Pose({x, 0.19f, 0.151f}));
  // Each style decides which of the hair and hat colours it uses and for what, so the same field
  // paints different things from one look to another.
  switch (look.head) {
    case CharacterLook::Head::Cap:
      b.BevelBox({0.32f, 0.1f, 0.32f}, 0.03f, look.hat, Pose({0, 0.33f, 0}));
      b.Box({0.26f, 0.03f, 0.16f}, look.hat, Pose({0, 0.29f, 0.22f}));
      break;
    case CharacterLook::Head::Ponytail:
      b.BevelBox({0.33f, 0.12f, 0.33f}, 0.04f, look.hair, Pose({0, 0.32f, -0.01f}));
      b.Box({0.32f, 0.22f, 0.06f}, look.hair, Pose({0, 0.2f, -0.15f}));
      b.Capsule(0.06f, 0.3f, 6, look.hair, Pose({0, 0.15f, -0.22f}, {-25, 0, 0}));
      b.Box({0.34f, 0.05f, 0.1f}, look.hat, Pose({0, 0.3f, 0.1f}));
      break;
    case CharacterLook::Head::BearEars:
      for (float x : {-0.12f, 0.12f})
        b.Sphere(0.07f, 3, 6, look.hair, Pose({x, 0.34f, 0}));
      b.BevelBox({0.14f, 0.1f, 0.08f}, 0.02f, look.hat, Pose({0, 0.1f, 0.17f}));
      // The muzzle ends at z = 0.21 and the nose reaches 0.225, so it stands out instead of being
      // buried.
      b.Box({0.05f, 0.04f, 0.02f}, Palette::kBlack, Pose({0, 0.13f, 0.215f}));
      break;
    case CharacterLook::Head::GuardHat:
      b.Cylinder(0.19f, 0.12f, 10, look.hat, Pose({0, 0.37f, 0}));
      b.Box({0.3f, 0.03f, 0.14f}, Palette::kBlack, Pose({0, 0.31f, 0.2f}));
      b.Box({0.08f, 0.05f, 0.02f}, Palette::kGold, Pose({0, 0.37f, 0.19f}));
      b.Box({0.16f, 0.04f, 0.03f}, look.hair, Pose({0, 0.09f, 0.155f}));
      break;
  }
  return b;
}
}  // namespace

CharacterRig& CharacterRig::Build(engine::Scene& scene, Transform* parent, const CharacterLook& look) {
  const engine::Scene::BuildScope scope(scene);
  engine::GameObject& root = scene.CreateObject(look.name, parent);
  // Scaling the root alone lets all measurements below stay in the unscaled rig's metres; at 1.1
  // the hips end up at 1.012.
  root.transform().SetLocalScale(Vec3(look.scale));
  CharacterRig& rig = root.AddComponent<CharacterRig>();
  // Each rig owns its material, so swapping the texture on one character leaves the others as they
  // were.
  rig.material_ = std::make_shared<engine::Material>();
  rig.hipHeight_ = kHip;
  const engine::MaterialRef material = rig.material_;

  Transform& hips = Joint(scene, "hips", root.transform(), {0, kHip, 0});
  Part(scene, "pelvis", hips, MeshBuilder().BevelBox({0.34f, 0.16f, 0.2f}, 0.04f, look.trousers), material);
  Transform& spine = Joint(scene, "spine", hips, {0, 0.06f, 0});
  {
    MeshBuilder torso;
    torso.BevelBox({0.38f, kTorso, 0.22f}, 0.06f, look.shirt, Pose({0, kTorso * 0.5f, 0}));
    // The head style also picks the clothing: a guard hat brings belt and badge, the others a
    // white chest patch.
    if (look.head == CharacterLook::Head::GuardHat) {
      torso.Box({0.4f, 0.06f, 0.24f}, Palette::kBlack, Pose({0, 0.05f, 0}));
      torso.Box({0.06f, 0.07f, 0.02f}, Palette::kGold, Pose({-0.1f, 0.42f, 0.115f}));
    } else {
      torso.Box({0.2f, 0.2f, 0.02f}, Palette::kWhite, Pose({0, 0.34f, 0.112f}));
    }
    // Bears keep the white patch too. This one's front lies at z = 0.123 against 0.122, so it
    // covers the overlap and leaves white showing only from 0.39 to 0.44 above the spine joint.
    if (look.head == CharacterLook::Head::BearEars)
      torso.Box({0.24f, 0.28f, 0.02f}, look.hat, Pose({0, 0.25f, 0.113f}));
    Part(scene, "torso", spine, torso, material);
  }
  Transform& head = Joint(scene, "head", spine, {0, kTorso + 0.02f, 0});
  Part(scene, "headmesh", head, HeadShape(look), material);

  Transform* shoulders[2];
  Transform* elbows[2];
  Transform* hipJoints[2];
  Transform* knees[2];
  for (int side = 0; side < 2; ++side) {
    const float s = side == 0 ? -1.0f : 1.0f;
    Transform& shoulder =
        Joint(scene, side == 0 ? "shoulder.L" : "shoulder.R", spine, {s * 0.25f, kTorso - 0.06f, 0});
    // Limb capsules are given a little more length than the bone and centred on its middle, so
    // neighbouring parts overlap at the joints when they bend.
    Part(scene, "upperarm", shoulder,
         MeshBuilder().Capsule(0.065f, kUpperArm + 0.06f, 6, look.shirt, Pose({0, -kUpperArm * 0.5f, 0})),
         material);
    Transform& elbow = Joint(scene, "elbow", shoulder, {0, -kUpperArm, 0});
    MeshBuilder forearm;
    forearm.Capsule(0.055f, kLowerArm + 0.04f, 6, look.skin, Pose({0, -kLowerArm * 0.5f, 0}));
    // The hand belongs to the forearm mesh: there is no wrist joint, so it follows the elbow.
    forearm.Sphere(0.07f, 3, 6, look.skin, Pose({0, -kLowerArm - 0.03f, 0}));
    Part(scene, "forearm", elbow, forearm, material);

    // Hip joints sit at 0.92 - 0.04 = 0.88, which puts the knees at 0.44 and the shin's lower end
    // at 0.02. Changing a leg length means changing kHip as well, or the feet leave the ground.
    Transform& hip = Joint(scene, side == 0 ? "hip.L" : "hip.R", hips, {s * 0.1f, -0.04f, 0});
    Part(scene, "thigh", hip,
         MeshBuilder().Capsule(0.085f, kThigh + 0.06f, 6, look.trousers, Pose({0, -kThigh * 0.5f, 0})),
         material);
    Transform& knee = Joint(scene, "knee", hip, {0, -kThigh, 0});
    MeshBuilder shin;
    shin.Capsule(0.07f, kShin + 0.04f, 6, look.trousers, Pose({0, -kShin * 0.5f, 0}));
    // Shoes are fixed to the shin, with no ankle joint, and are shifted forward so the toes point
    // along +z.
    shin.BevelBox({0.13f, 0.09f, 0.26f}, 0.03f, look.shoes, Pose({0, -kShin - 0.02f, 0.05f}));
    Part(scene, "shin", knee, shin, material);
    shoulders[side] = &shoulder;
    elbows[side] = &elbow;
    hipJoints[side] = &hip;
    knees[side] = &knee;
  }
  // The order must follow the declaration of Joints: pairs from shoulders to knees, left before
  // right. All members have one type, so a mix-up would compile and bend the wrong limb.
  rig.joints_ = {hips,       spine,         head,          *shoulders[0], *shoulders[1], *elbows[0],
                 *elbows[1], *hipJoints[0], *hipJoints[1], *knees[0],     *knees[1]};
  // Needs joints_ and hipHeight_ set first, since it places the hips and turns every joint.
  rig.Apply(RigPose{});
  return rig;
}

// Rotations are absolute, so poses replace each other and don't add up. A joint whose handle no
// longer resolves is skipped.
void CharacterRig::Apply(const RigPose& p) {
  auto set = [](const engine::Handle<Transform>& joint, Vec3 degrees) {
    if (Transform* t = joint.get()) t->SetLocalRotation(engine::EulerDegrees(degrees));
  };
  if (Transform* hips = joints_.hips.get()) {
    // The offset is added to the rest height, not to the current position, so repeated calls don't
    // drift: an offset of -0.3 in y gives 0.62 each time.
    hips->SetLocalPosition(Vec3(0, hipHeight_, 0) + p.bodyOffset);
    hips->SetLocalRotation(engine::EulerDegrees(p.body));
  }
  set(joints_.spine, p.spine);
  set(joints_.head, p.head);
  set(joints_.shoulderLeft, p.shoulderLeft);
  set(joints_.shoulderRight, p.shoulderRight);
  set(joints_.elbowLeft, p.elbowLeft);
  set(joints_.elbowRight, p.elbowRight);
  set(joints_.hipLeft, p.hipLeft);
  set(joints_.hipRight, p.hipRight);
  set(joints_.kneeLeft, p.kneeLeft);
  set(joints_.kneeRight, p.kneeRight);
}

}  // namespace game
