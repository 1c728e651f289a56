/*
 * Checks the helpers in GameUtil, from number, colour, polygon and text functions to those that
 * act on scene objects. The pure functions run as plain tests, mostly over tables of input and
 * expected result. The rest use GameUtilSceneTest, which loads a scene on top of the shared core
 * services and clears bundle, singleton and resource state afterwards. Scene tests change objects,
 * run engine frames so that input and destruction take effect, then inspect the hierarchy. Failure
 * cases are checked through the returned value and, where a message is expected, a console capture
 * opened before the call.
 */
#include "core/utils/GameUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "core/data/BigInteger.h"
#include "core/paths/PathHelper.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/CoreServicesFixture.h"
#include "toolkit/DragRelayer.h"

namespace Kel {
namespace {

TEST(GameUtilTest, StandardRotFoldsOneTurnAndKeepsTwoDecimals) {
  struct Case {
    float in;
    float out;
  };
  // Above 180 one full turn is subtracted: 190.126 gives -169.874, rounded to -169.87. Exactly 180
  // stays, 720 loses a single turn and remains 360, and -200 is not folded upwards. The tie 0.125
  // rounds to the even 0.12.
  const Case cases[] = {
      {190.126f, -169.87f}, {180.f, 180.f}, {0.125f, 0.12f}, {540.f, 180.f},
      {720.f, 360.f},       {-200.f, -200.f}, {0.135f, 0.14f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GameUtil::StandardRot(c.in), c.out) << c.in;
}

TEST(GameUtilTest, FormatCurrencyNumShortensWithSuffixes) {
  struct Case {
    int value;
    const char* text;
  };
  // Negative values are printed in full, which also spares INT_MIN a negation that would overflow.
  // Below 10 units up to two decimals are kept, below 100 one, and from 100 on the fraction is
  // cut: 123999 gives 123K. Rounding can carry a value over the edge while the shape stays, so
  // 9995 gives 10.0K but 10000 gives 10K.
  const Case cases[] = {
      {0, "0"},           {999, "999"},         {-5000, "-5000"},     {1000, "1.0K"},       {1234, "1.23K"},
      {1500, "1.5K"},     {10000, "10K"},       {12000, "12K"},       {123999, "123K"},     {1000000, "1.0M"},
      {1125, "1.13K"},    {12250, "12.3K"},     {1995, "2.0K"},       {9995, "10.0K"},      {99950, "100K"},
      {2147483647, "2.15B"}, {-123456789, "-123456789"}, {INT_MIN, "-2147483648"}, {1000000000, "1.0B"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtil::FormatCurrencyNum(c.value), c.text) << c.value;
}

TEST(GameUtilTest, FormatCurrencyNumOfAnySizeRoundsItsLeadingGroup) {
  const BigInteger quintillion = BigInteger(1000000000000000000);
  struct Case {
    BigInteger value;
    const char* text;
  };
  // The suffixes end before 10^18, yet the number is still scaled down to its leading group: 1.5 *
  // 10^21 prints as 1.5 with no suffix. That value exceeds 64 bits, so it is built by BigInteger
  // multiplication.
  const Case cases[] = {
      {BigInteger(0), "0"},
      {BigInteger(999), "999"},
      {BigInteger(-5000), "-5000"},
      {BigInteger(1000), "1.0K"},
      {BigInteger(123999), "124K"},  // rounded, where the 32-bit form floors
      {BigInteger(12250), "12.3K"},
      {BigInteger(9995000), "10.0M"},
      {BigInteger(int64_t(2) * 1000000000000000), "2.0Qa"},
      {quintillion, "1.0"},  // past the last suffix
      {quintillion * 1500, "1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtil::FormatCurrencyNum(c.value), c.text) << c.value.ToString();
}

TEST(GameUtilTest, ColoursGoToHexAndBack) {
  EXPECT_EQ(GameUtil::ColorToHex(eng::Color(1, 0.5f, 0, 1)), "FF8000FF");  // 127.5 to the even 128
  EXPECT_EQ(GameUtil::ColorToHex(eng::Color(1, 1, 1, 1)), "FFFFFFFF");
  EXPECT_EQ(GameUtil::ColorToHex(eng::Color(0, 0, 0, 0)), "00000000");
  // Halving can fall between two bytes: 17 / 2 = 8.5 is rounded in the first conversion. After
  // that the text must survive a round trip unchanged, and each checked channel may be off by at
  // most half a byte step.
  for (int v : {0, 1, 17, 128, 200, 254, 255}) {
    const float f = v / 255.0f;
    const eng::Color c(f, 1 - f, f / 2, 1);
    const std::string hex = GameUtil::ColorToHex(c);
    EXPECT_EQ(GameUtil::ColorToHex(GameUtil::HexRGBAToColor(hex)), hex);
    const eng::Color back = GameUtil::HexRGBAToColor(hex);
    EXPECT_NEAR(back.r, c.r, 0.5f / 255 + 1e-6f);
    EXPECT_NEAR(back.g, c.g, 0.5f / 255 + 1e-6f);
    EXPECT_NEAR(back.b, c.b, 0.5f / 255 + 1e-6f);
  }
  // Lower-case digits are accepted as well: 80 reads as 128 and 7f as 127.
  const eng::Color lower = GameUtil::HexRGBAToColor("ff80007f");
  EXPECT_FLOAT_EQ(lower.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(lower.a, 127 / 255.0f);
  const eng::Color red = GameUtil::HexRGBToColor("FF0000");
  EXPECT_EQ(red, eng::Color(1, 0, 0, 1));

  // A failed parse returns a fully transparent black and logs a colour format error. "GG0000" and
  // "FF 000" have the right length, so a length check alone would let them through; a leading # is
  // not accepted either.
  for (const char* bad : {"#FF0000", "FF00", "GG0000", "", "FF 000"}) {
    eng::ConsoleCapture console;
    EXPECT_EQ(GameUtil::HexRGBToColor(bad), eng::Color(0, 0, 0, 0)) << bad;
    EXPECT_TRUE(console.Contains("颜色格式错误")) << bad;
  }
  EXPECT_EQ(GameUtil::HexRGBAToColor("FF0000"), eng::Color(0, 0, 0, 0)) << "no alpha pair";
}

TEST(GameUtilTest, PointInPolygonIsHalfOpen) {
  // On this unit square a point on the left edge (x = 0) counts as inside and one on the right
  // edge (x = 1) as outside. Squares laid side by side therefore do not both claim a point on
  // their common edge.
  const std::vector<eng::Vector3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // An L: the square (0..2, 0..2) without its upper-right quarter.
  const std::vector<eng::Vector3> ell = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  struct Case {
    // Points to one of the two polygons above, which outlive the table.
    const std::vector<eng::Vector3>* polygon;
    eng::Vector3 point;
    bool inside;
  };
  const Case cases[] = {
      {&square, {0.5f, 0.5f, 0}, true},  {&square, {0, 0.5f, 0}, true},    {&square, {1, 0.5f, 0}, false},
      {&square, {1.5f, 0.5f, 0}, false}, {&square, {0.5f, -0.1f, 0}, false}, {&ell, {0.5f, 1.5f, 0}, true},
      {&ell, {1.5f, 1.5f, 0}, false},   {&ell, {1.5f, 0.5f, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtil::IsInPolygonXY(c.point, *c.polygon), c.inside) << c.point.x << "," << c.point.y;
    // The same figure laid on the x-z plane.
    std::vector<eng::Vector3> flat;
    // Polygon and point get different heights, 7 and -3, so the x-z form passes only if it ignores
    // y.
    for (const eng::Vector3& v : *c.polygon) flat.push_back({v.x, 7, v.y});
    EXPECT_EQ(GameUtil::IsInPolygonXZ({c.point.x, -3, c.point.y}, flat), c.inside) << c.point.x << "," << c.point.y;
  }
  // An empty polygon contains nothing, and the call must not index into it.
  EXPECT_FALSE(GameUtil::IsInPolygonXY({0, 0, 0}, {}));
}

TEST(GameUtilTest, LineCountsAndNumberLists) {
  struct Case {
    int data, constraint, lines;
  };
  // The count is rounded up: 10 items at 3 per line need 4 lines, 9 need 3. A constraint of 0
  // yields 0 lines instead of a division by zero.
  for (const Case& c : {Case{10, 3, 4}, Case{9, 3, 3}, Case{0, 3, 0}, Case{1, 5, 1}, Case{7, 0, 0}})
    EXPECT_EQ(GameUtil::GetLineCount(c.data, c.constraint), c.lines) << c.data << "/" << c.constraint;

  EXPECT_EQ(GameUtil::SplitToIntArray("3|1|4"), (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(GameUtil::SplitToIntArray("-2|+7"), (std::vector<int>{-2, 7}));
  EXPECT_EQ(GameUtil::SplitToIntArray("42"), (std::vector<int>{42}));
  // One bad part discards the whole list, even when other parts are valid, as in "a|2". Empty
  // parts, fractions and numbers beyond the range of int all count as bad.
  for (const char* bad : {"", "1||2", "1|", "a|2", "99999999999", "1.5"}) {
    eng::ConsoleCapture console;
    EXPECT_TRUE(GameUtil::SplitToIntArray(bad).empty()) << bad;
    EXPECT_TRUE(console.Contains("数字格式错误")) << bad;
  }
}

TEST(GameUtilTest, AxesAndCurves) {
  const eng::Vector3 s(1, 2, 3), t(7, 8, 9);
  // The axes named by the function come from the second vector and the others from the first.
  // SwitchType values combine as flags, so naming all three returns t itself.
  EXPECT_EQ(GameUtil::SwitchX(s, t), eng::Vector3(7, 2, 3));
  EXPECT_EQ(GameUtil::SwitchYZ(s, t), eng::Vector3(1, 8, 9));
  EXPECT_EQ(GameUtil::SwitchXZ(s, t), eng::Vector3(7, 2, 9));
  EXPECT_EQ(GameUtil::SwitchPosition(s, t, SwitchType::X | SwitchType::Y | SwitchType::Z), t);
  // A quadratic curve weighs its points by (1-t)^2, 2t(1-t) and t^2. At t = 0.5 that is 0.25, 0.5,
  // 0.25, giving (1, 1, 0). At t = 2 the weights are 1, -4, 4, giving (4, -8, 0), so values
  // outside 0 to 1 extrapolate.
  EXPECT_EQ(GameUtil::GetBezierPoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), eng::Vector3(1, 1, 0));
  EXPECT_EQ(GameUtil::GetBezierPoint(2.0f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), eng::Vector3(4, -8, 0)) << "not clamped";
}

class GameUtilSceneTest : public core_test::CoreServicesTest {
 protected:
  // The base set-up comes first because the scene manager used here belongs to the services it
  // starts.
  void SetUp() override {
    CoreServicesTest::SetUp();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
  }
  // Undoes things in reverse: the static state of bundles, release bindings and singletons is
  // cleared while the core services still stand, and the base goes last.
  void TearDown() override {
    AssetBundleManager::ResetForTests();
    ReleaseAssetOnDestroy::ResetForTests();
    SingletonGameObject::ResetForTests();
    eng::AssetBundle::UnloadAllAssetBundles(true);
    eng::Resources::Clear();
    CoreServicesTest::TearDown();
  }
  // Makes an object with a RectTransform of the given size, since badge placement is computed from
  // the sizes of target and badge.
  static eng::GameObject* UiObject(const char* name, eng::Vector2 size, eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::RectTransform>()->SetSizeDelta(size);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
  }
  // Counts direct children only. The comparison binds tighter than +=, so each match adds 1.
  static int ChildrenNamed(eng::GameObject* parent, const std::string& name) {
    int n = 0;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
      n += parent->transform()->GetChild(i)->gameObject()->name() == name;
    return n;
  }
};

TEST_F(GameUtilSceneTest, RandomLevelsAvoidTheLastAndShufflesKeepTheElements) {
  // With one level or fewer the answer is 1, whatever the previous level was. With two, the only
  // choice left is the other one.
  EXPECT_EQ(GameUtil::RandomLevelNum(3, 1), 1);
  EXPECT_EQ(GameUtil::RandomLevelNum(3, -4), 1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(GameUtil::RandomLevelNum(1, 2), 2);
    const int n = GameUtil::RandomLevelNum(2, 5);
    EXPECT_NE(n, 2);
    seen.insert(n);
  }
  // The draws must cover everything except the previous level 2. With four equally likely values,
  // missing one in 200 draws is practically impossible.
  EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5}));

  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  GameUtil::Shuffle(list);
  // The shuffled order is random, so the check sorts a copy and shows that no element was lost or
  // doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  GameUtil::SeedRandomNumbers(7);
  for (int i = 0; i < 100; ++i) {
    // The lower bound may be returned, the upper one may not.
    const double r = GameUtil::GetRandomNumber(-2.0, 3.0);
    EXPECT_GE(r, -2.0);
    EXPECT_LT(r, 3.0);
  }
}

TEST_F(GameUtilSceneTest, BadgesAreAddedOncePerPlaceAndRemovedByName) {
  eng::GameObject* target = UiObject("Button", {200, 100});
  eng::GameObject* badge = UiObject("Badge", {20, 10});
  // The badge becomes a child named after its place, and that name is how a second call finds it.
  // A null badge therefore succeeds where one already exists and fails at a free place. One badge
  // object serves three places, so the target receives copies.
  EXPECT_TRUE(GameUtil::AddRedDot(badge, target, GameUtil::RedDotPos::TopRight));
  EXPECT_TRUE(GameUtil::AddRedDot(badge, target, GameUtil::RedDotPos::TopRight));
  EXPECT_TRUE(GameUtil::AddRedDot(nullptr, target, GameUtil::RedDotPos::TopRight)) << "already there";
  EXPECT_FALSE(GameUtil::AddRedDot(nullptr, target, GameUtil::RedDotPos::BottomLeft));
  EXPECT_FALSE(GameUtil::AddRedDot(badge, nullptr, GameUtil::RedDotPos::Center));
  EXPECT_TRUE(GameUtil::AddRedDot(badge, target, GameUtil::RedDotPos::BottomLeft, {1, 2, 0}));
  EXPECT_TRUE(GameUtil::AddRedDot(badge, target, GameUtil::RedDotPos::Center, {5, 0, 0}));
  ASSERT_EQ(target->transform()->childCount(), 3);
  // The offset is half the target's size less half the badge's: 100 - 10 = 90 and 50 - 5 = 45.
  // BottomLeft starts from (-90, -45) and the extra (1, 2) moves it to (-89, -43). Center starts
  // from zero.
  EXPECT_EQ(target->transform()->Find("TopRight")->localPosition(), eng::Vector3(90, 45, 0));
  EXPECT_EQ(target->transform()->Find("BottomLeft")->localPosition(), eng::Vector3(-89, -43, 0));
  EXPECT_EQ(target->transform()->Find("Center")->localPosition(), eng::Vector3(5, 0, 0));

  EXPECT_TRUE(GameUtil::RemoveRedDot(target, GameUtil::RedDotPos::BottomLeft));
  EXPECT_FALSE(GameUtil::RemoveRedDot(nullptr, GameUtil::RedDotPos::BottomLeft));

  // By the scene object's name: only the named child goes.
  UiObject("Other", {1, 1}, target->transform());
  GameUtil::RemoveRedDot("Button", "TopRight");
  // Children are counted after a full frame, so a removal that is completed at the end of the
  // frame is included.
  engine->RunFrame(0.02);
  EXPECT_EQ(ChildrenNamed(target, "TopRight"), 0);
  EXPECT_EQ(ChildrenNamed(target, "BottomLeft"), 0);
  EXPECT_EQ(ChildrenNamed(target, "Center"), 1);
  EXPECT_EQ(ChildrenNamed(target, "Other"), 1);

  eng::ConsoleCapture console;
  GameUtil::RemoveRedDot("Nowhere", "TopRight");
  EXPECT_TRUE(console.Contains("找不到节点: Nowhere"));
}

TEST_F(GameUtilSceneTest, ALoadedBadgeIsPlacedOnceAndGivesItsTemplateBack) {
  // Order matters: the package and extension paths are set before PathHelper::Init, and the bundle
  // manager is initialised after that.
  platform().SetPackagePath(TOYS_PACKAGE_PATH);
  PathHelper::SetExtPath("/BundleEditing/Ext/");
  PathHelper::Init(EnumI18nType::kDefault);
  ASSERT_TRUE(AssetBundleManager::Initialize());
  eng::GameObject* parent = eng::GameObject::Create("Shelf");

  GameUtil::Add3dUiRedDot("Audio", "Shelf", "soundEffect");
  // The repeated call finds the child by name, so there is still one copy and one binding.
  GameUtil::Add3dUiRedDot("Audio", "Shelf", "soundEffect");
  ASSERT_EQ(parent->transform()->childCount(), 1);
  eng::GameObject* copy = parent->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copy->name(), "soundEffect");
  // Taken by reference, so the later check sees the list as it is after the copy has been
  // destroyed.
  auto& bound = ReleaseAssetOnDestroy::Instance()->relationList;
  ASSERT_EQ(bound.size(), 1u);

  eng::Object::Destroy(copy);
  // The binding ties the loaded template to its copy. Once the copy is destroyed, a few frames are
  // allowed for the entry to be removed.
  for (int i = 0; i < 4; ++i) engine->RunFrame(0.02);
  EXPECT_TRUE(bound.empty()) << "the template's handle was not given back";

  eng::ConsoleCapture console;
  GameUtil::Add3dUiRedDot("Audio", "Nowhere", "soundEffect");
  EXPECT_TRUE(console.Contains("找不到节点: Nowhere"));
}

// A quad facing the camera at depth z, its texture two texels wide (left clear, right
// opaque unless given otherwise), u running from 0 to uMax across it.
eng::GameObject* TexturedQuad(float z, float uMax, float rightAlpha, std::vector<std::shared_ptr<eng::Object>>& keep) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetVertices({{-1, -1, z}, {1, -1, z}, {-1, 1, z}, {1, 1, z}});
  mesh->SetUV({{0, 0}, {uMax, 0}, {0, 1}, {uMax, 1}});
  // Two triangles cover the quad, wound clockwise as seen from negative z, the side from which the
  // test casts its ray.
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  auto texture = std::make_shared<eng::Texture2D>(2, 1);
  texture->SetPixel(0, 0, eng::Color(1, 1, 1, 0));
  texture->SetPixel(1, 0, eng::Color(1, 1, 1, rightAlpha));
  texture->Apply();
  auto material = std::make_shared<eng::Material>();
  material->SetTexture("_MainTex", texture.get());
  // The components are given raw pointers, so the caller's list has to keep mesh, texture and
  // material alive for as long as the quad is used.
  keep.insert(keep.end(), {mesh, texture, material});
  eng::GameObject* go = eng::GameObject::Create("quad");
  go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
  go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material.get());
  go->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
  return go;
}

TEST_F(GameUtilSceneTest, TheTransparencyFilterTakesTheNearestVisibleTexel) {
  std::vector<std::shared_ptr<eng::Object>> keep;
  const eng::Ray ray(eng::Vector3(0.25f, 0, -10), eng::Vector3(0, 0, 1));  // u = 0.625 × uMax
  eng::GameObject* clear = TexturedQuad(1, 1, 0, keep);         // the hit texel is clear
  eng::GameObject* tiled = TexturedQuad(2, 2, 1, keep);         // u = 1.25: past the last texel
  eng::GameObject* far = TexturedQuad(3, 1, 1, keep);
  // The nearest quad is rejected because u = 0.625 falls on its right texel, which is clear here.
  // On the tiled quad a repeating lookup would turn u = 1.25 into 0.25, the clear left texel; it
  // is returned because the index stays at the last, opaque texel.
  EXPECT_EQ(GameUtil::RayFitterTransparency(ray, eng::Physics::kAllLayers, 100), tiled);

  tiled->AddComponent<eng::Rigidbody>();  // a moving body is passed over
  EXPECT_EQ(GameUtil::RayFitterTransparency(ray, eng::Physics::kAllLayers, 100), far);
  // The ray starts at z = -10, so the far quad lies 13 away. The tiled quad at 12 is within reach
  // but has a body, which leaves no candidate.
  EXPECT_EQ(GameUtil::RayFitterTransparency(ray, eng::Physics::kAllLayers, 12.5f), nullptr) << "beyond the distance";

  eng::GameObject* box = eng::GameObject::Create("box");  // not a mesh collider
  // The box stands on the ray in front of the quads, so it would win if it were not skipped.
  box->transform()->SetPosition({0.25f, 0, 0});
  box->AddComponent<eng::BoxCollider>();
  EXPECT_EQ(GameUtil::RayFitterTransparency(ray, eng::Physics::kAllLayers, 100), far);
  (void)clear;
}

TEST_F(GameUtilSceneTest, FindChildSearchesInactiveDescendants) {
  eng::GameObject* root = eng::GameObject::Create("root");
  eng::GameObject* a = eng::GameObject::Create("a");
  a->transform()->SetParent(root->transform(), false);
  eng::GameObject* hidden = eng::GameObject::Create("target");
  hidden->transform()->SetParent(a->transform(), false);
  hidden->SetActive(false);
  // Both a path and a bare name work, and the bare name is found below the first level. A missing
  // name gives null.
  EXPECT_EQ(GameUtil::FindChild(root->transform(), "a/target"), hidden->transform());
  EXPECT_EQ(GameUtil::FindChild(root->transform(), "target"), hidden->transform());
  EXPECT_EQ(GameUtil::FindChild(root->transform(), "none"), nullptr);
  // Children are checked after a frame, which gives their removal time to finish.
  GameUtil::RemoveAllChild(root->transform());
  engine->RunFrame(0.02);
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(GameUtilSceneTest, ARelayReportsOneUpwardDrag) {
  struct Case {
    const char* what;
    eng::ScreenPoint move;
    bool release;
    int calls;
    // Whether the relay object still exists after the move.
    bool stays;
  };
  // The upward move must exceed 20 pixels: 21 fires once and ends the relay, 20 leaves it waiting.
  // Releasing the button, or moving 21 pixels sideways, ends it without a call, even if the
  // pointer also rose 40. A downward move changes nothing.
  const Case cases[] = {
      {"up 21 pixels", {0, 21}, false, 1, false},
      {"up 20 pixels", {0, 20}, false, 0, true},
      {"released in place", {0, 5}, true, 0, false},
      {"sideways 21 pixels", {21, 40}, false, 0, false},
      {"down", {0, -30}, false, 0, true},
  };
  eng::Input& input = engine->input();
  for (const Case& c : cases) {
    // The button is already held when the relay is created, so it begins in the middle of a press.
    input.Feed(eng::InputEvent::MouseMove(100, 100));
    input.Feed(eng::InputEvent::MouseButtonDown(0));
    engine->RunFrame(0.02);
    int calls = 0;
    // The reference turns false once the relay is destroyed, which is what the stays check reads.
    eng::Ref<DragRelayer> relay(GameUtil::Relayer([&] { ++calls; }));
    engine->RunFrame(0.02);  // starts where the pointer is
    input.Feed(eng::InputEvent::MouseMove(100 + c.move.x, 100 + c.move.y));
    if (c.release) input.Feed(eng::InputEvent::MouseButtonUp(0));
    engine->RunFrame(0.02);
    // The second frame lets a destruction finish and shows that a drag already reported does not
    // call again.
    engine->RunFrame(0.02);
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_EQ(static_cast<bool>(relay), c.stays) << c.what;
    // A relay that is still waiting holds a reference to this round's calls counter, so it has to
    // go before the next case begins.
    if (relay) eng::Object::Destroy(relay->gameObject());
    // Cases that released the button already skip this; the others release it now, so the next one
    // starts with a fresh press.
    if (!c.release) input.Feed(eng::InputEvent::MouseButtonUp(0));
    engine->RunFrame(0.02);
  }
}

}  // namespace
}  // namespace Kel
