// Mesh sources described by shapes: what the builder makes of them is a mesh the game's own
// loader reads, with triangles facing the way their normals do, closed shapes without holes,
// the shapes placed where their settings say, and clear refusals of what cannot be built.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/BundleEntry.h"
#include "engine/render/Mesh.h"
#include "tools/ProceduralMesh.h"

namespace tools_test {
namespace {

using Kel::ProceduralMesh;
using eng::Vector3;

// Expands the source and loads the result through the game's mesh loader.
std::shared_ptr<eng::Mesh> Build(const std::string& source, std::string* expanded = nullptr) {
  // These checks don't stop the function: after a refused source it goes on to the loader with
  // whatever text came back. The result can then be null, so each test asserts the pointer before
  // using the mesh.
  std::string error;
  const std::string plain = ProceduralMesh::Expand(source, error);
  EXPECT_TRUE(error.empty()) << error;
  if (expanded) *expanded = plain;
  eng::BundleEntry entry;
  entry.path = "shape.mesh";
  entry.kind = eng::AssetKind::Mesh;
  // The entry only points into plain and doesn't own the bytes, so plain has to stay alive and
  // unchanged until Load has returned.
  entry.data = reinterpret_cast<const uint8_t*>(plain.data());
  entry.size = plain.size();
  std::vector<std::shared_ptr<eng::Object>> objects;
  std::string loadError;
  EXPECT_TRUE(eng::AssetLoaders::Load(entry, objects, loadError)) << loadError;
  // Null when nothing was loaded or the first object is no mesh. The shared pointer keeps the mesh
  // alive after the local list is gone.
  return objects.empty() ? nullptr : std::dynamic_pointer_cast<eng::Mesh>(objects.front());
}

// Joins the index lists of all sub-meshes in order. Indices are taken as they are, without an
// offset, because every sub-mesh indexes the one vertex array of the mesh.
std::vector<int> AllTriangles(const eng::Mesh& mesh) {
  std::vector<int> all;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int> t = mesh.GetTriangles(s);
    all.insert(all.end(), t.begin(), t.end());
  }
  return all;
}

// Triangles whose winding disagrees with the normals at their corners.
int BackwardTriangles(const eng::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const std::vector<int> t = AllTriangles(mesh);
  int backward = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    // The cross product of two edges gives the side the winding faces. Corners (0,0,0), (0,0,1),
    // (1,0,0) give (0,1,0), so that triangle faces up and its normals must lean up too.
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The sum of the corner normals stands for their average, as only the sign matters. Zero
    // counts as backward, so a triangle collapsed to no area, as could arise at a pole, is
    // reported as well.
    if (Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0) ++backward;
  }
  return backward;
}

// Edges that do not join exactly two triangles, once coincident vertices are welded: 0 for a
// closed surface.
int OpenEdges(const eng::Mesh& mesh) {
  // Vertices on seams and creases are repeated with other normals or texture coordinates, so raw
  // indices would show gaps where the surface has none. Positions rounded to 1/10000 are compared
  // instead: 0.5 and 0.50001 both become 5000.
  std::map<std::tuple<long, long, long>, int> weld;
  std::vector<int> id;
  for (const Vector3& p : mesh.vertices()) {
    const auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    // A new position gets the next number, counted before it is inserted; a known one keeps its
    // first number because emplace doesn't overwrite. The list id runs parallel to the vertices.
    id.push_back(weld.emplace(key, int(weld.size())).first->second);
  }
  std::map<std::pair<int, int>, int> edges;
  const std::vector<int> t = AllTriangles(mesh);
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      const int a = id[t[i + e]], b = id[t[i + (e + 1) % 3]];
      // Neighbouring triangles walk their shared edge in opposite directions, so the smaller
      // number goes first to make both count under one key.
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
  int open = 0;
  // A count of 1 is the border of a hole; 3 or more means surfaces meeting along one edge. Both
  // are counted as open.
  for (const auto& [edge, count] : edges) open += count != 2;
  return open;
}

TEST(ProceduralMeshTest, ShapesAreClosedFaceOutwardAndFillTheirSize) {
  struct Case {
    // More than a label for failures: a name containing "star" or "ring" leaves the case out of
    // the outward check below, so renaming a case can change what is tested.
    const char* what;
    const char* source;
    // A zero in x or y means that extent isn't checked, as for the smoothed loop. The z extent is
    // always checked.
    Vector3 size;  // of the bounds
    // When false, both the edge count and the outward check are skipped.
    bool closed;
  };
  // The sizes follow from the sources. A lathe is twice its largest radius wide, so 1.3 gives 2.6
  // for the ring. The star reaches from -0.9 to 1 in y, which gives 1.9, and its bevel adds
  // nothing to the outline or the depth.
  const Case cases[] = {
      {"sphere", R"({"shapes": [{"shape": "sphere", "radius": 0.5, "segments": 24, "rings": 12}]})", {1, 1, 1}, true},
      {"rounded box", R"({"shapes": [{"shape": "roundedBox", "size": [2, 1, 0.6], "radius": 0.2}]})", {2, 1, 0.6f},
       true},
      {"sharp box", R"({"shapes": [{"shape": "roundedBox", "size": [1, 2, 3], "radius": 0}]})", {1, 2, 3}, true},
      {"lathe with poles, smoothed",
       R"({"shapes": [{"shape": "lathe", "profile": [[0, 0], [0.5, 0.1], [0.6, 0.5], [0.4, 0.9], [0, 1]],
                       "subdivide": 4}]})",
       {1.2f, 1, 1.2f}, false},
      {"lathe cylinder with creased rims",
       R"({"shapes": [{"shape": "lathe", "profile": [[0, 0], [1, 0], [1, 0], [1, 2], [1, 2], [0, 2]]}]})",
       {2, 2, 2}, true},
      {"extrusion of a star with a rounded rim",
       R"({"shapes": [{"shape": "extrusion", "depth": 0.4, "bevel": 0.1, "bevelSegments": 3,
                       "outline": [[0, 1], [0.3, 0.3], [1, 0.3], [0.45, -0.15], [0.6, -0.9], [0, -0.45],
                                   [-0.6, -0.9], [-0.45, -0.15], [-1, 0.3], [-0.3, 0.3]]}]})",
       {2, 1.9f, 0.4f}, true},
      {"extrusion of a smoothed loop, clockwise",
       R"({"shapes": [{"shape": "extrusion", "depth": 0.3, "subdivide": 6,
                       "outline": [[-1, 0], [0, 1], [1, 0], [0, -1]]}]})",
       {0, 0, 0.3f}, true},
      {"ring from a looped profile",
       R"({"shapes": [{"shape": "lathe", "loop": true, "subdivide": 4,
                       "profile": [[1.3, 0], [1, 0.3], [0.7, 0], [1, -0.3]]}]})",
       {2.6f, 0.6f, 2.6f}, true},
      {"double-sided sheet", R"({"shapes": [{"shape": "sheet", "size": [2, 1], "cells": [8, 4], "doubleSided": true}]})",
       {2, 0, 1}, false},
  };
  for (const Case& c : cases) {
    auto mesh = Build(c.source);
    // Ends the whole test, so the cases after a failed build aren't run.
    ASSERT_TRUE(mesh) << c.what;
    EXPECT_GT(mesh->vertexCount(), 8) << c.what;
    EXPECT_EQ(BackwardTriangles(*mesh), 0) << c.what;
    if (c.closed) {
      EXPECT_EQ(OpenEdges(*mesh), 0) << c.what;
    }
    const Vector3 size = mesh->bounds().size();
    if (c.size.x > 0) {
      EXPECT_NEAR(size.x, c.size.x, 0.02f) << c.what;
    }
    if (c.size.y > 0) {
      EXPECT_NEAR(size.y, c.size.y, 0.02f) << c.what;
    }
    EXPECT_NEAR(size.z, c.size.z, 0.02f) << c.what;
    for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1, 1e-3f) << c.what;
    // Convex-ish shapes: normals point away from the middle.
    if (c.closed && std::string(c.what).find("star") == std::string::npos &&
        std::string(c.what).find("ring") == std::string::npos) {
      // On a convex shape no normal points back to the centre. The small negative limit forgives
      // rounding where the two are at right angles. A ring can't pass this, since its inner wall
      // rightly faces the middle.
      const Vector3 centre = mesh->bounds().center();
      int inward = 0;
      for (int i = 0; i < mesh->vertexCount(); ++i)
        inward += Vector3::Dot(mesh->normals()[i], mesh->vertices()[i] - centre) < -1e-4f;
      EXPECT_EQ(inward, 0) << c.what;
    }
  }
}

TEST(ProceduralMeshTest, CreasesKeepTheirOwnNormalsAndSmoothProfilesDoNot) {
  // Listing a profile point twice makes a crease there; the second profile lists each point once
  // and is smoothed.
  auto creased = Build(R"({"shapes": [{"shape": "lathe", "segments": 8,
                                       "profile": [[0, 0], [1, 0], [1, 0], [1, 1], [1, 1], [0, 1]]}]})");
  auto rounded = Build(R"({"shapes": [{"shape": "lathe", "segments": 8,
                                       "profile": [[0, 0], [1, 0], [1, 1], [0, 1]], "subdivide": 3}]})");
  ASSERT_TRUE(creased && rounded);
  // At the bottom rim (1, 0, 0) the creased cylinder has a floor normal and a wall normal.
  bool floor = false, wall = false;
  for (int i = 0; i < creased->vertexCount(); ++i) {
    // Several vertices may share this position, one for each normal, so the flags gather over all
    // of them. If none were there, both would stay false and the test would fail.
    if ((creased->vertices()[i] - Vector3(1, 0, 0)).magnitude() > 1e-4f) continue;
    floor |= (creased->normals()[i] - Vector3(0, -1, 0)).magnitude() < 1e-3f;
    wall |= (creased->normals()[i] - Vector3(1, 0, 0)).magnitude() < 1e-3f;
  }
  EXPECT_TRUE(floor && wall);
  // The smoothed profile passes its points with one normal each, between floor and wall.
  for (int i = 0; i < rounded->vertexCount(); ++i)
    if ((rounded->vertices()[i] - Vector3(1, 0, 0)).magnitude() < 1e-4f) {
      // A pure wall normal (1, 0, 0) fails the y limit and a pure floor normal (0, -1, 0) fails
      // the x limit, so only a blend of the two passes.
      EXPECT_GT(rounded->normals()[i].x, 0.2f);
      EXPECT_LT(rounded->normals()[i].y, -0.2f);
    }
}

TEST(ProceduralMeshTest, PlacementSubMeshesColoursAndInsideSurfaces) {
  std::string plain;
  auto mesh = Build(R"({"shapes": [
      {"shape": "sphere", "radius": 1, "segments": 8, "rings": 4, "position": [10, 0, 0], "scale": [2, 1, 1]},
      {"shape": "sphere", "radius": 1, "segments": 8, "rings": 4, "rotation": [0, 0, 90], "scale": [2, 1, 1],
       "submesh": 2, "color": [1, 0, 0, 1]},
      {"shape": "lathe", "profile": [[0, 0], [1, 0], [1, 1]], "segments": 8, "inside": true, "submesh": 1}]})",
                    &plain);
  ASSERT_TRUE(mesh);
  // The shapes name sub-meshes 0, 2 and 1 in that order, so the count comes from the highest
  // number and not from the order of the shapes.
  ASSERT_EQ(mesh->subMeshCount(), 3);
  EXPECT_EQ(BackwardTriangles(*mesh), 0);
  const auto& v = mesh->vertices();
  const auto& colors = mesh->colors();
  // Only one shape names a colour, yet every vertex must have one; the others are white.
  ASSERT_EQ(colors.size(), v.size());
  // The first shape stretched along x about x 10, the second turned so its long axis is y.
  const std::vector<int> first = mesh->GetTriangles(0), second = mesh->GetTriangles(2), cup = mesh->GetTriangles(1);
  float minX = 1e9f, maxX = -1e9f, maxY = 0;
  for (int i : first) minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x);
  for (int i : second) maxY = std::max(maxY, v[i].y);
  // Radius 1 stretched by 2 about x 10 reaches from 8 to 12.
  EXPECT_NEAR(minX, 8, 1e-3f);
  EXPECT_NEAR(maxX, 12, 1e-3f);
  // Shows that scale is applied before rotation: the long x axis is turned onto y and reaches 2.
  // Turned first and then stretched along x, the sphere would reach only 1 in y.
  EXPECT_NEAR(maxY, 2, 1e-3f);
  for (int i : first) EXPECT_EQ(colors[i], eng::Color(1, 1, 1, 1));
  for (int i : second) EXPECT_EQ(colors[i], eng::Color(1, 0, 0, 1));
  // A stretched sphere's normals are not its positions stretched: at (10 + 2, 0, 0)... and on the
  // flank they lean towards the short axes.
  for (int i : first) {
    const Vector3 local = v[i] - Vector3(10, 0, 0);
    // The surface is x²/4 + y² + z² = 1, whose normal runs along (x/4, y, z). At (1.414, 0.707, 0)
    // that gives about (0.447, 0.894, 0), while stretching the sphere's normal like its position
    // would give (0.894, 0.447, 0).
    const Vector3 expected = Vector3(local.x / 4, local.y, local.z).normalized();
    EXPECT_NEAR(Vector3::Dot(mesh->normals()[i], expected), 1, 1e-3f);
  }
  // The open cup, walked up its outside and turned inside: its wall faces the axis, its floor up.
  for (int i : cup) {
    const Vector3 n = mesh->normals()[i];
    // The profile has points at heights 0 and 1 only, so this separates the top of the wall from
    // the floor. The lower rim counts as floor; its normal is blended with the wall's, hence the
    // low limit on y below.
    if (v[i].y > 0.01f) {
      // The horizontal part of the normal against the direction from the axis: negative means it
      // faces inwards.
      EXPECT_LT(n.x * v[i].x + n.z * v[i].z, 0);
    } else {
      EXPECT_GT(n.y, 0.1f);
    }
  }
  // Numbers are written short.
  EXPECT_EQ(plain.find("0000001"), std::string::npos);
}

TEST(ProceduralMeshTest, ShapesLayTheirTextureCoordinatesIntoTheirOwnRectangle) {
  auto mesh = Build(R"({"shapes": [
      {"shape": "sphere", "radius": 1, "segments": 8, "rings": 4},
      {"shape": "sheet", "cells": [2, 2], "submesh": 1, "uvRect": [0.5, 0, 1, 0.25]}]})");
  ASSERT_TRUE(mesh);
  const auto& uv = mesh->uv();
  // Smallest and largest coordinate over the vertices a sub-mesh uses; axis 0 is u and 1 is v.
  auto range = [&](int subMesh, int axis) {
    float lo = 1e9f, hi = -1e9f;
    for (int i : mesh->GetTriangles(subMesh)) lo = std::min(lo, uv[i][axis]), hi = std::max(hi, uv[i][axis]);
    return std::pair<float, float>(lo, hi);
  };
  EXPECT_EQ(range(0, 0), (std::pair<float, float>(0, 1))) << "the whole texture by default";
  // The rectangle reads least u, least v, greatest u, greatest v. Exact comparison works because
  // 0, 0.25, 0.5 and 1 have exact float values.
  EXPECT_EQ(range(1, 0), (std::pair<float, float>(0.5f, 1)));
  EXPECT_EQ(range(1, 1), (std::pair<float, float>(0, 0.25f)));
  // In turn: an edge beyond 1, a rectangle without width, and three numbers in place of four.
  for (const char* bad : {R"({"shapes": [{"shape": "sheet", "uvRect": [0, 0, 1.5, 1]}]})",
                          R"({"shapes": [{"shape": "sheet", "uvRect": [0.5, 0, 0.5, 1]}]})",
                          R"({"shapes": [{"shape": "sheet", "uvRect": [0, 0, 1]}]})"}) {
    std::string error;
    EXPECT_EQ(ProceduralMesh::Expand(bad, error), "") << bad;
    EXPECT_NE(error.find("uvRect"), std::string::npos) << error;
  }
}

TEST(ProceduralMeshTest, DescriptionsThatCannotBeBuiltAreRefusedByShape) {
  // Each expected text is only a part of the message. Some values sit close to a limit: 256
  // segments by 256 rings make at least 65536 vertices, one too many. The triangle's bevel of 0.2
  // is exactly half its depth of 0.4, which is allowed, so it is the outline that refuses it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shapes": [{"shape": "cone"}]})", "shape 0 (cone): is not sphere, roundedBox, lathe, extrusion or sheet"},
      {R"({"shapes": [{"radius": 1}]})", "shape 0: names no \"shape\""},
      {R"({"shapes": []})", "not a list of shapes"},
      {R"({"shapes": [{"shape": "sphere"}], "vertices": []})", "both shapes and vertices"},
      {R"({"shapes": [{"shape": "sphere"}, {"shape": "lathe"}]})", "shape 1 (lathe): needs profile"},
      {R"({"shapes": [{"shape": "sphere", "radius": -1}]})", "shape 0 (sphere): radius is -1, outside"},
      {R"({"shapes": [{"shape": "sphere", "segments": 2}]})", "segments is 2, outside 3 to 256"},
      {R"({"shapes": [{"shape": "sphere", "segments": 256, "rings": 256}]})", "more than 65535 vertices"},
      {R"({"shapes": [{"shape": "lathe", "profile": [[-1, 0], [1, 1]]}]})", "negative radius"},
      {R"({"shapes": [{"shape": "lathe", "profile": [[1, 0], [1, 0]]}]})", "fewer than two different points"},
      {R"({"shapes": [{"shape": "roundedBox", "size": [1, 1, 1], "radius": 0.6}]})", "more than half the smallest side"},
      {R"({"shapes": [{"shape": "extrusion", "outline": [[0, 0], [1, 0], [1, 1]], "depth": 0.2, "bevel": 0.2}]})",
       "bevel is more than half the depth"},
      {R"({"shapes": [{"shape": "extrusion", "outline": [[0, 0], [1, 1], [1, 0], [0, 1]]}]})", "not a simple polygon"},
      {R"({"shapes": [{"shape": "extrusion", "outline": [[0, 0], [1, 0], [0.5, 0.3]], "depth": 0.4, "bevel": 0.2}]})",
       "bevel is wider than the outline's tightest bend"},
      {R"({"shapes": [{"shape": "sheet", "cells": [0, 1]}]})", "cells are whole numbers"},
      {R"({"shapes": [{"shape": "sphere", "scale": [1, 0, 1]}]})", "scale has a zero axis"},
      {R"({"shapes": [{"shape": "sphere", "submesh": 40}]})", "submesh is 40"},
      {R"({"shapes": [{"shape": "sphere", "position": [1, 2]}]})", "position is not a list of 3 numbers"},
  };
  for (const auto& [source, expected] : cases) {
    std::string error;
    // One bad shape refuses the whole source: even where a good sphere comes first, nothing is
    // returned.
    EXPECT_EQ(ProceduralMesh::Expand(source, error), "") << source;
    EXPECT_NE(error.find(expected), std::string::npos) << source << " gave: " << error;
  }
}

}  // namespace
}  // namespace tools_test
