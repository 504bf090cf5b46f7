/*
 * Gathers primitive parts into one flat-shaded vertex and index list. The shape methods work out
 * corners in the part's own space and pass them to Polygon, which derives one normal per face and
 * calls Add to place every corner with the pose. Cylinder goes through Cone and Ring through Box,
 * while Merge appends another builder's lists directly. Build makes a mesh of what has gathered so
 * far and leaves the lists in place.
 */
#include "game/content/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kTau = 6.28318530718f;

// Face uv: the polygon's own plane, in metres.
Vec2 PlaneUv(Vec3 p, Vec3 n) {
  // Drops the axis the normal leans on most, which distorts the face least. Ties go to y, then x:
  // a normal of (0.7, 0.7, 0) is mapped by x and z.
  const Vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
  if (a.x >= a.z) return {p.z, p.y};
  return {p.x, p.y};
}
}  // namespace

engine::Mat4 Pose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  // The rightmost factor acts first: a point is scaled, then turned, then moved, so the position
  // itself is not scaled.
  return glm::translate(engine::Mat4(1), position) * glm::mat4_cast(engine::EulerDegrees(eulerDegrees)) *
         glm::scale(engine::Mat4(1), scale);
}

std::uint32_t MeshBuilder::Add(Vec3 position, Vec3 normal, Vec4 color, Vec2 uv, const Mat4& pose) {
  engine::Vertex v;
  v.position = Vec3(pose * Vec4(position, 1));
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale; it needs
  // a pose with no zero scale.
  v.normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(pose))) * normal);
  v.color = color;
  v.uv = uv;
  vertices_.push_back(v);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Polygon(const Vec3* c, int count, Vec4 color, const Mat4& pose) {
  if (count < 3) return;
  Vec3 n = glm::cross(c[1] - c[0], c[2] - c[0]);
  // The length is twice the triangle's area, so it vanishes when the three corners lie in line.
  // Later corners are tried then, but corners 0 and 1 stay fixed: if they coincide, the whole face
  // is left out.
  for (int i = 3; glm::length(n) < 1e-9f && i < count; ++i)
    n = glm::cross(c[1] - c[0], c[i] - c[0]);
  if (glm::length(n) < 1e-9f) return;
  n = glm::normalize(n);
  // The column lengths are the pose's scale. They put the uv in metres after scaling, so a 1 m
  // face scaled by 3 spans 3 uv units; turning or moving the part leaves its uv alone.
  const Vec3 scale(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2])));
  const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
  for (int i = 0; i < count; ++i)
    Add(c[i], n, color, PlaneUv(c[i] * scale, n), pose);
  // Count - 2 triangles spread from the first corner: four corners give (0, 1, 2) and (0, 2, 3).
  // The outline must be convex.
  for (int i = 1; i + 1 < count; ++i)
    indices_.insert(indices_.end(), {first, first + i, first + i + 1});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, const Mat4& pose) {
  const Vec3 corners[3] = {a, b, c};
  Polygon(corners, 3, color, pose);
}

MeshBuilder& MeshBuilder::Box(Vec3 size, Vec4 color, const Mat4& pose) {
  const Vec3 h = glm::abs(size) * 0.5f;
  // Each face's corners wind so that cross(b - a, c - a) points out of the box.
  const Vec3 faces[6][4] = {
      {{h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}},      // +x
      {{-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}},  // -x
      {{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}},      // +y
      {{-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}},  // -y
      {{h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}},      // +z
      {{-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}},  // -z
  };
  for (const auto& f : faces)
    Polygon(f, 4, color, pose);
  return *this;
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 size, float bevel, Vec4 color, const Mat4& pose) {
  const Vec3 h = glm::abs(size) * 0.5f;
  // Held below the smallest half extent so that no ring corner crosses the middle. A box without
  // thickness, or a bevel of 0 or less, becomes a plain Box.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.9f);
  if (b <= 0) return Box(size, color, pose);
  // An octagonal prism along z (its four z edges cut), closed by bevelled rims and inset end caps.
  const Vec3 ring[8] = {{h.x - b, -h.y, 0}, {h.x, -h.y + b, 0}, {h.x, h.y - b, 0},   {h.x - b, h.y, 0},
                        {-h.x + b, h.y, 0}, {-h.x, h.y - b, 0}, {-h.x, -h.y + b, 0}, {-h.x + b, -h.y, 0}};
  // Cap corners come in by half the bevel on x and y while the rim runs the full bevel along z.
  // With size 2.3 by 1.3 by 20 and bevel 0.12, ring corner (1.03, -0.65) becomes (0.97, -0.59) and
  // the front rim spans z 9.88 to 10.
  auto inset = [&](Vec3 p) {
    return Vec3(p.x - glm::sign(p.x) * b * 0.5f, p.y - glm::sign(p.y) * b * 0.5f, 0);
  };
  for (int i = 0; i < 8; ++i) {
    const Vec3 a = ring[i];
    const Vec3 c = ring[(i + 1) % 8];
    const Vec3 front = Vec3(0, 0, h.z - b);
    const Vec3 back = Vec3(0, 0, -h.z + b);
    const Vec3 side[4] = {a + front, a + back, c + back, c + front};
    Polygon(side, 4, color, pose);
    const Vec3 frontBevel[4] = {a + front, c + front, inset(c) + Vec3(0, 0, h.z), inset(a) + Vec3(0, 0, h.z)};
    Polygon(frontBevel, 4, color, pose);
    const Vec3 backBevel[4] = {inset(a) + Vec3(0, 0, -h.z), inset(c) + Vec3(0, 0, -h.z), c + back, a + back};
    Polygon(backBevel, 4, color, pose);
  }
  Vec3 capFront[8];
  Vec3 capBack[8];
  for (int i = 0; i < 8; ++i) {
    capFront[i] = inset(ring[i]) + Vec3(0, 0, h.z);
    capBack[7 - i] = inset(ring[i]) + Vec3(0, 0, -h.z);
  }
  Polygon(capFront, 8, color, pose);
  Polygon(capBack, 8, color, pose);
  return *this;
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int sides, Vec4 color,
                               const Mat4& pose) {
  sides = std::clamp(sides, 3, 64);
  const float y0 = -height * 0.5f;
  const float y1 = height * 0.5f;
  std::vector<Vec3> top;
  std::vector<Vec3> bottom;
  for (int i = 0; i < sides; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
    const Vec3 d0(std::cos(a0), 0, std::sin(a0));
    const Vec3 d1(std::cos(a1), 0, std::sin(a1));
    const Vec3 side[4] = {d0 * bottomRadius + Vec3(0, y0, 0), d0 * topRadius + Vec3(0, y1, 0),
                          d1 * topRadius + Vec3(0, y1, 0), d1 * bottomRadius + Vec3(0, y0, 0)};
    // At a pointed end two corners of the quad coincide, so one triangle replaces it. With both
    // radii zero no face has any area and nothing is added.
    if (topRadius <= 1e-5f) {
      Triangle(side[0], side[1], side[3], color, pose);
    } else if (bottomRadius <= 1e-5f) {
      Triangle(side[0], side[1], side[2], color, pose);
    } else {
      Polygon(side, 4, color, pose);
    }
    top.push_back(d0 * topRadius + Vec3(0, y1, 0));
    bottom.push_back(d0 * bottomRadius + Vec3(0, y0, 0));
  }
  // Angles grow from +x towards +z, an order whose normal points down, so the top is reversed to
  // face up. Disc counts down for the same reason.
  if (topRadius > 1e-5f) {
    std::reverse(top.begin(), top.end());
    Polygon(top.data(), sides, color, pose);
  }
  if (bottomRadius > 1e-5f) Polygon(bottom.data(), sides, color, pose);
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides, Vec4 color, const Mat4& pose) {
  return Cone(radius, radius, height, sides, color, pose);
}

MeshBuilder& MeshBuilder::Disc(float radius, int sides, Vec4 color, const Mat4& pose) {
  sides = std::clamp(sides, 3, 64);
  std::vector<Vec3> corners;
  for (int i = sides - 1; i >= 0; --i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
    corners.emplace_back(std::cos(a) * radius, 0, std::sin(a) * radius);
  }
  Polygon(corners.data(), sides, color, pose);
  return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int rings, int segments, Vec4 color, const Mat4& pose) {
  rings = std::clamp(rings, 2, 32);
  segments = std::clamp(segments, 3, 64);
  auto point = [&](int ring, int seg) {
    const float polar = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
    const float azimuth = kTau * static_cast<float>(seg) / static_cast<float>(segments);
    return Vec3(std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth)) *
           radius;
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const Vec3 a = point(r, s);
      const Vec3 b = point(r + 1, s);
      const Vec3 c = point(r + 1, s + 1);
      const Vec3 d = point(r, s + 1);
      // Ring 0 is the pole at -y and the last ring the one at +y; the bands touching them are
      // triangles. With 4 rings and 8 segments that makes 8 + 16 + 16 + 8 = 48 triangles.
      if (r == 0) {
        Triangle(a, b, c, color, pose);
      } else if (r == rings - 1) {
        Triangle(a, b, d, color, pose);
      } else {
        const Vec3 quad[4] = {a, b, c, d};
        Polygon(quad, 4, color, pose);
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int sides, Vec4 color, const Mat4& pose) {
  // A height below twice the radius leaves no body and gives a sphere. Radius 0.17 and height 0.75
  // leave 0.41, with seams at y = -0.205 and 0.205. Sides is not clamped here, so pass 3 or more.
  const float body = std::max(0.0f, height - 2 * radius);
  // Two hemispheres (half rings each) joined by an open cylinder.
  const int rings = 4;
  auto point = [&](int ring, int seg) {
    const float polar = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings * 2);
    const float azimuth = kTau * static_cast<float>(seg) / static_cast<float>(sides);
    const float y = -std::cos(polar) * radius + (ring < rings ? -body * 0.5f : body * 0.5f);
    return Vec3(std::sin(polar) * std::cos(azimuth) * radius, y,
                std::sin(polar) * std::sin(azimuth) * radius);
  };
  for (int r = 0; r < rings * 2; ++r) {
    const int r0 = r;
    const int r1 = r + 1;
    for (int s = 0; s < sides; ++s) {
      // The seam between the halves sits at ring == rings (the equator), repeated once per half.
      auto p = [&](int ring, int seg, bool upperHalf) {
        // The point lambda lifts ring 4 to the upper seam, so the lower half's last band has to be
        // put back at -body / 2; otherwise it would stretch up along the whole cylinder.
        if (ring == rings) {
          const Vec3 q = point(ring, seg);
          return Vec3(q.x, upperHalf ? body * 0.5f : -body * 0.5f, q.z);
        }
        return point(ring, seg);
      };
      const bool upper = r >= rings;
      const Vec3 a = p(r0, s, upper);
      const Vec3 b = p(r1, s, upper);
      const Vec3 c = p(r1, s + 1, upper);
      const Vec3 d = p(r0, s + 1, upper);
      if (r0 == 0) {
        Triangle(a, b, c, color, pose);
      } else if (r1 == rings * 2) {
        Triangle(a, b, d, color, pose);
      } else {
        const Vec3 quad[4] = {a, b, c, d};
        Polygon(quad, 4, color, pose);
      }
    }
  }
  if (body > 0) {
    for (int s = 0; s < sides; ++s) {
      const Vec3 a = point(rings, s);
      const Vec3 d = point(rings, s + 1);
      const Vec3 quad[4] = {Vec3(a.x, -body * 0.5f, a.z), Vec3(a.x, body * 0.5f, a.z),
                            Vec3(d.x, body * 0.5f, d.z), Vec3(d.x, -body * 0.5f, d.z)};
      Polygon(quad, 4, color, pose);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Wedge(Vec3 size, Vec4 color, const Mat4& pose) {
  const Vec3 h = glm::abs(size) * 0.5f;
  const Vec3 a(-h.x, -h.y, -h.z), b(h.x, -h.y, -h.z), c(h.x, -h.y, h.z), d(-h.x, -h.y, h.z);
  const Vec3 e(-h.x, h.y, -h.z), f(h.x, h.y, -h.z);
  const Vec3 bottom[4] = {d, a, b, c};
  const Vec3 back[4] = {a, e, f, b};
  const Vec3 slope[4] = {e, d, c, f};
  Polygon(bottom, 4, color, pose);
  Polygon(back, 4, color, pose);
  Polygon(slope, 4, color, pose);
  Triangle(b, f, c, color, pose);
  Triangle(a, d, e, color, pose);
  return *this;
}

MeshBuilder& MeshBuilder::Ring(float radius, float thickness, int sides, Vec4 color, const Mat4& pose) {
  sides = std::clamp(sides, 3, 64);
  for (int i = 0; i < sides; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
    const float mid = (a0 + a1) * 0.5f;
    // The chord between two corners plus some overlap at the joints: radius 0.2, thickness 0.08
    // and 10 sides give 0.124 + 0.032 = 0.156. Turning by -mid lays the box's z axis along the
    // tangent.
    const float length = 2 * radius * std::sin((a1 - a0) * 0.5f) + thickness * 0.4f;
    Box(Vec3(thickness, thickness, length), color,
        pose * Pose(Vec3(std::cos(mid), 0, std::sin(mid)) * radius, Vec3(0, -glm::degrees(mid), 0)));
  }
  return *this;
}

MeshBuilder& MeshBuilder::Merge(const MeshBuilder& other, const Mat4& pose) {
  // Taken before anything is appended: with 24 vertices here, the other builder's index 0 becomes
  // 24. The other builder must not be this one, as the loop would grow the list it walks.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(pose)));
  // Colours and uvs are carried over unchanged, so a scaling pose stretches the texture here,
  // unlike in Polygon.
  for (engine::Vertex v : other.vertices_) {
    v.position = Vec3(pose * Vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices_.push_back(v);
  }
  for (std::uint32_t i : other.indices_)
    indices_.push_back(base + i);
  return *this;
}

engine::MeshRef MeshBuilder::Build(engine::FarMesh far) const {
  return std::make_shared<engine::Mesh>(vertices_, indices_, std::move(far));
}

}  // namespace game
