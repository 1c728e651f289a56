#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "toolkit/paper/PaperScrollControl.h"

namespace Kel {
namespace {

using eng::Vector3;

constexpr float kArc = 75 * eng::Mathf::Deg2Rad;  // one bend arc at radius 1

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PaperScrollControlTest : public ::testing::Test {
 protected:
  PaperScrollControlTest() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    control = eng::GameObject::Create("scroll")->AddComponent<PaperScrollControl>();
  }
  ~PaperScrollControlTest() override {
    engine.reset();
    ResetCoreServicesForTests();
  }

  // A paper object whose mesh holds the given vertices.
  eng::MeshFilter* Paper(const std::vector<Vector3>& vertices) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(vertices);
    std::vector<int> triangles;
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); ++i) triangles.insert(triangles.end(), {0, i + 1, i + 2});
    mesh->SetTriangles(triangles);
    meshes.push_back(mesh);
    auto* filter = eng::GameObject::Create("paper")->AddComponent<eng::MeshFilter>();
    filter->SetSharedMesh(mesh.get());
    return filter;
  }
  // The mark line held at offset, straight along the control's z axis, radius 1.
  void HoldLine(float offset) {
    control->lineFrom = control->lineTo = offset;
    control->radiusCurve = {{0, 1}, {1, 1}};
  }
  const std::vector<Vector3>& Shape(eng::MeshFilter* filter) { return filter->mesh()->vertices(); }
  void Frame() { engine->RunFrame(1.0 / 60); }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
  PaperScrollControl* control = nullptr;
};

TEST_F(PaperScrollControlTest, ProgressIsClampedAndRebuiltOnceWithTheLastValues) {
  struct Case {
    float value, stored;
  };
  for (const Case& c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.4f, 0.4f}}) {
    control->Scroll(c.value, true, 30);
    EXPECT_FLOAT_EQ(control->GetProgress(), c.stored) << c.value;
    EXPECT_TRUE(control->isForward);
    EXPECT_FLOAT_EQ(control->dirForward, 30);
    EXPECT_TRUE(control->isDirty);
  }

  eng::MeshFilter* paper = Paper({{-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 1}});
  control->AddMesh(paper);
  control->Scroll(0.5f, true, 0);
  Frame();
  const uint64_t before = paper->mesh()->version();
  control->Scroll(0.5f, true, 0);
  Frame();
  const uint64_t oneRebuild = paper->mesh()->version() - before;
  ASSERT_GT(oneRebuild, 0u);

  control->Scroll(0.1f, false, 0);
  control->Scroll(0.9f, true, 10);
  control->Scroll(0.7f, true, 0);
  const uint64_t start = paper->mesh()->version();
  Frame();
  EXPECT_EQ(paper->mesh()->version() - start, oneRebuild) << "three calls, one rebuild";
  EXPECT_FALSE(control->isDirty);
  const std::vector<Vector3> last = Shape(paper);
  Frame();
  EXPECT_EQ(Shape(paper), last) << "nothing more without a new call";

  // A second control given only the last values ends with the same shape.
  auto* other = eng::GameObject::Create("other")->AddComponent<PaperScrollControl>();
  eng::MeshFilter* twin = Paper({{-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 1}});
  other->AddMesh(twin);
  other->Scroll(0.7f, true, 0);
  Frame();
  EXPECT_EQ(Shape(twin), last);
}

TEST_F(PaperScrollControlTest, TheDefaultLineEasesFromZeroToFive) {
  struct Case {
    float progress, offset;
  };
  for (const Case& c : {Case{0, 0}, Case{0.25f, 0.78125f}, Case{0.5f, 2.5f}, Case{1, 5}}) {
    control->Scroll(c.progress, false, 0);
    Frame();
    const Vector3 mid = (control->linePoints[0] + control->linePoints[1]) * 0.5f;
    EXPECT_NEAR(mid.magnitude(), c.offset, 1e-4f) << c.progress;
    // The default direction curve turns the line by one degree about up.
    const Vector3 along = control->linePoints[1] - control->linePoints[0];
    EXPECT_NEAR(along.magnitude(), 2, 1e-5f);
    EXPECT_NEAR(eng::Vector3::Angle(along, Vector3(0, 0, -1)), 1, 1e-2f);
  }
  EXPECT_FALSE(control->isDirty) << "a control without meshes clears its flag too";
}

TEST_F(PaperScrollControlTest, TearBendsWhatLiesBeforeTheLineAndLeavesTheRestExactly) {
  HoldLine(2);
  const float beyondArc = 2 - kArc - 1;  // one unit past a full bend arc
  eng::MeshFilter* paper = Paper({{1, 0, 0.5f}, {beyondArc, 0, 0.5f}, {1, 0.5f, 0}, {3, 0, 0}, {2.5f, 0.2f, -1}});
  control->AddMesh(paper);
  control->Scroll(0.3f, true, 0);
  Frame();
  const std::vector<Vector3>& v = Shape(paper);
  // One unit before the line: turned about it by one radian.
  ExpectNear(v[0], {2 - std::cos(1.0f), std::sin(1.0f), 0.5f});
  // The full bend of 75 degrees, then the rest straight on along the bent tangent.
  ExpectNear(v[1], {2.527232f, 1.764394f, 0.5f});
  // Half the thickness up: pushed out along the bent normal.
  ExpectNear(v[2], {1.914346f, 0.633398f, 0});
  EXPECT_EQ(v[3], Vector3(3, 0, 0));
  EXPECT_EQ(v[4], Vector3(2.5f, 0.2f, -1));
}

TEST_F(PaperScrollControlTest, ScrollRollsUpAlongShrinkingHalfTurns) {
  HoldLine(2);
  control->scrollMode = EScrollMode::Scroll;
  eng::MeshFilter* paper = Paper({{0, 0, 0}, {-3, 0, 0}, {-3, 0.5f, 0}});
  control->AddMesh(paper);
  control->Scroll(0, true, 0);
  Frame();
  const std::vector<Vector3>& v = Shape(paper);
  // Two units of paper on the first half turn (radius 1 about (2, 1)).
  ExpectNear(v[0], {2 - std::sin(2.0f), 1 - std::cos(2.0f), 0});
  // Five units: the first half turn takes pi, the rest lies on the second one (radius
  // 0.9 about (2, 1.1)), beyond the line.
  ExpectNear(v[1], {2.792356f, 0.673184f, 0});
  EXPECT_NEAR((v[1] - Vector3(2, 1.1f, 0)).magnitude(), 0.9f, 1e-4f);
  // Higher in the paper: a slightly tighter radius.
  ExpectNear(v[2], {2.804585f, 0.596728f, 0});
}

TEST_F(PaperScrollControlTest, DegenerateSettingsStayFinite) {
  struct Case {
    const char* name;
    EScrollMode mode;
    float tearAngle, shrink, radius;
  };
  const Case cases[] = {
      {"tear angle 0", EScrollMode::Tear, 0, 0.9f, 1},
      {"shrink 0", EScrollMode::Scroll, 75, 0, 1},
      {"radius below 0", EScrollMode::Tear, 75, 0.9f, -3},
      {"radius 0 rolled", EScrollMode::Scroll, 75, 0.9f, 0},
  };
  for (const Case& c : cases) {
    auto* scroll = eng::GameObject::Create(c.name)->AddComponent<PaperScrollControl>();
    scroll->lineFrom = scroll->lineTo = 2;
    scroll->scrollMode = c.mode;
    scroll->tearAngle = c.tearAngle;
    scroll->scrollShrink = c.shrink;
    scroll->radiusCurve = {{0, c.radius}, {1, c.radius}};
    eng::MeshFilter* paper = Paper({{1, 0, 0.5f}, {-4, 0.3f, 0}, {-10, 0, 1}, {3, 0, 0}});
    scroll->AddMesh(paper);
    scroll->Scroll(0.5f, true, 0);
    Frame();
    for (const Vector3& p : Shape(paper)) EXPECT_TRUE(Finite(p)) << c.name << " " << p.ToString();
  }
}

TEST_F(PaperScrollControlTest, FlatWithoutTearAngleAndTightestRadiusBelowZero) {
  HoldLine(2);
  control->tearAngle = 0;
  eng::MeshFilter* flat = Paper({{1, 0, 0.5f}, {-3, 0, 0}, {3, 0, 0}});
  control->AddMesh(flat);
  control->Scroll(0.5f, true, 0);
  Frame();
  ExpectNear(Shape(flat)[0], {1, 0, 0.5f});
  ExpectNear(Shape(flat)[1], {-3, 0, 0});

  auto* tight = eng::GameObject::Create("tight")->AddComponent<PaperScrollControl>();
  tight->lineFrom = tight->lineTo = 2;
  tight->radiusCurve = {{0, -1}, {1, 0}};
  eng::MeshFilter* paper = Paper({{1, 0, 0.5f}, {3, 0, 0}, {4, 0, 0}});
  tight->AddMesh(paper);
  tight->Scroll(0.5f, true, 0);
  Frame();
  SCOPED_TRACE("bent at radius 0.01");
  ExpectNear(Shape(paper)[0], {2.851301f, 0.506099f, 0.5f});
}

TEST_F(PaperScrollControlTest, WorksInTheControlsSpaceAndWritesBackInTheFilters) {
  control->transform()->SetPosition({10, 0, 0});
  control->transform()->SetRotation(eng::Quaternion::AngleAxis(90, Vector3::up()));
  HoldLine(2);
  eng::MeshFilter* paper = Paper({{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 4}});
  eng::Transform* t = paper->transform();
  // The paper's local z runs along the control's -x axis from control x = 3, at half
  // scale: paper (0, 0, z) is control (3 - z/2, 0, 0).
  t->SetPosition(control->transform()->TransformPoint({3, 0, 0}));
  t->SetRotation(control->transform()->rotation() * eng::Quaternion::AngleAxis(-90, Vector3::up()));
  t->SetLocalScale({0.5f, 0.5f, 0.5f});
  control->AddMesh(paper);
  control->Scroll(0.5f, true, 0);
  Frame();
  const std::vector<Vector3>& v = Shape(paper);
  EXPECT_EQ(v[0], Vector3(0, 0, 0)) << "control x 3: past the line, exactly as it was";
  EXPECT_EQ(v[1], Vector3(0, 0, 0.5f)) << "control x 2.75";
  // Control x 1: one unit before the line, bent up by one radian, seen from the filter.
  const Vector3 world = control->transform()->TransformPoint({2 - std::cos(1.0f), std::sin(1.0f), 0});
  ExpectNear(v[2], t->InverseTransformPoint(world));
}

TEST_F(PaperScrollControlTest, AFilterAddedAgainStartsFromItsTrueStart) {
  HoldLine(2);
  const std::vector<Vector3> start{{1, 0, 0.5f}, {-1, 0, 0}, {3, 0, 0}};
  eng::MeshFilter* paper = Paper(start);
  control->AddMesh(paper);
  control->Scroll(0.8f, true, 0);
  Frame();
  const std::vector<Vector3> torn = Shape(paper);
  ASSERT_NE(torn, start);

  // As the wrapper step does: empty the list and give the same mesh again.
  control->scrollMeshs.clear();
  control->AddMesh(paper);
  control->AddMesh(paper);
  control->Scroll(0.8f, true, 0);
  Frame();
  EXPECT_EQ(Shape(paper), torn) << "the same shape, not torn twice";
  control->Scroll(0, true, 0);
  HoldLine(-5);
  Frame();
  EXPECT_EQ(Shape(paper), start) << "unrolled back to the start";
}

}  // namespace
}  // namespace Kel
