/*
 * Checks that the toy support components can be found by name in the type registry and filled from
 * a JSON template. The first test only questions the registry. The second loads kToy, makes a live
 * copy, runs one frame and reads settings, child objects and references back from the copy, then
 * triggers the mesh merge with a message. References are compared with objects of the copy, so one
 * that still pointed into the template would fail.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/TemplateLoader.h"
#include "paint/toys/ColorSortCtrl.h"
#include "paint/toys/CombineMeshCtrl.h"
#include "paint/toys/CookieColorAndMat.h"
#include "paint/toys/FallToyCtrl.h"
#include "paint/toys/ParticlePercentInfo.h"
#include "paint/toys/ToyColorInfo.h"
#include "paint/toys/TriggerGround.h"
#include "tests/paint/toys/ToySceneTest.h"

namespace Kel::toytest {
namespace {

// Adds nothing of its own: the engine that the tests step comes from ToySceneTest.
class ToyTemplateTest : public ToySceneTest {};

// Templates name components by such strings in "$type", so a type has to be both known to the
// registry and creatable.
TEST_F(ToyTemplateTest, EveryToySupportTypeIsRegisteredByName) {
  for (const char* name : {"ColorMgr", "ToyColorInfo", "ColorSortCtrl", "ParticlePercentInfo", "CookieColorAndMat",
                           "FallToyCtrl", "TriggerGround", "CombineMeshCtrl", "MatColor", "FallToyAni",
                           "CookieMatPicture", "GrooveImgColorInfo", "GrooveModelInfo", "PropsInfo", "AreaColor"}) {
    const eng::TypeInfo* type = eng::TypeRegistry::Instance().Find(name);
    // Has to be an ASSERT, since the next line dereferences the pointer; it ends the test at the
    // first name that is not found.
    ASSERT_TRUE(type) << name;
    EXPECT_TRUE(type->creatable()) << name;
  }
  // No null check is needed: PropsInfo is in the list above, and the ASSERT there would have ended
  // the test.
  const eng::TypeInfo* props = eng::TypeRegistry::Instance().Find("PropsInfo");
  for (const char* field : {"itemType", "itemName", "refColor", "value"}) EXPECT_TRUE(props->FindField(field)) << field;
}

// A squishy model and the hand, as the bundles carry them.
const char* kToy = R"({
  "name": "toy_bear",
  "components": [
    {"$type": "MeshRenderer"},
    {"$type": "ToyColorInfo", "MatColors": [{"matIndex": 1, "matColor": "#FF8800FF",
                                             "mRenderer": {"$ref": "", "component": "MeshRenderer"}}]},
    {"$type": "ColorSortCtrl", "MatSortList": [2, 0, 1]},
    {"$type": "ParticlePercentInfo", "percent": 0.05},
    {"$type": "CookieColorAndMat", "lsColorName": [{"nameMat": "mat_pink", "namePicture": "pic_pink"}]},
    {"$type": "CombineMeshCtrl"}],
  "children": [
    {"name": "Trigger", "components": [{"$type": "SphereCollider", "isTrigger": true}, {"$type": "TriggerGround"}]},
    {"name": "Ear", "components": [{"$type": "MeshFilter"}, {"$type": "MeshRenderer"}]},
    {"name": "Hand", "components": [{"$type": "FallToyCtrl",
        "ToyPos": {"$ref": "Hand/Palm", "component": "Transform"},
        "TakePoints": [{"$ref": "Hand/Palm", "component": "Transform"}, {"$ref": "", "component": "Transform"}]}],
     "children": [{"name": "Palm"}]}]
})";

TEST_F(ToyTemplateTest, ATemplateCarriesTheToyComponentsWithTheirSettings) {
  auto tpl = eng::TemplateLoader::Load(kToy, "toy");
  ASSERT_TRUE(tpl);
  eng::GameObject* toy = eng::GameObject::Instantiate(tpl.get());
  engine->RunFrame(0.02);

  auto* info = toy->GetComponent<ToyColorInfo>();
  ASSERT_TRUE(info);
  ASSERT_EQ(info->MatColors.size(), 1u);
  EXPECT_EQ(info->MatColors[0].matIndex, 1);
  // "#FF8800FF" is read as red, green, blue, alpha: 0xFF gives 1, 0x88 is 136 and gives 136/255,
  // 0x00 gives 0, and the last 0xFF is full alpha.
  EXPECT_EQ(info->MatColors[0].matColor, eng::Color(1, 136 / 255.0f, 0, 1));
  EXPECT_EQ(info->MatColors[0].mRenderer.get(), toy->GetComponent<eng::MeshRenderer>()) << "points into the copy";
  // The list keeps the order written in the template; it is not sorted on loading.
  EXPECT_EQ(toy->GetComponent<ColorSortCtrl>()->MatSortList, (std::vector<int>{2, 0, 1}));
  EXPECT_FLOAT_EQ(toy->GetComponent<ParticlePercentInfo>()->percent, 0.05f);
  ASSERT_EQ(toy->GetComponent<CookieColorAndMat>()->lsColorName.size(), 1u);
  EXPECT_EQ(toy->GetComponent<CookieColorAndMat>()->lsColorName[0].namePicture, "pic_pink");

  eng::Transform* trigger = toy->transform()->Find("Trigger");
  ASSERT_TRUE(trigger && trigger->GetComponent<TriggerGround>());
  EXPECT_TRUE(trigger->GetComponent<eng::SphereCollider>()->isTrigger());

  auto* hand = toy->transform()->Find("Hand")->GetComponent<FallToyCtrl>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->ToyPos.get(), toy->transform()->Find("Hand/Palm"));
  ASSERT_EQ(hand->TakePoints.size(), 2u);
  // The empty "$ref" is written on Hand but yields the toy's own transform: paths start at the
  // template's root, not at the object holding the component. "Hand/Palm" above works the same
  // way.
  EXPECT_EQ(hand->TakePoints[1].get(), toy->transform());

  // The merge is also called by name.
  auto ear = std::make_shared<eng::Mesh>();
  ear->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ear->SetTriangles({0, 1, 2});
  eng::GameObject* earObject = toy->transform()->Find("Ear")->gameObject();
  earObject->GetComponent<eng::MeshFilter>()->SetSharedMesh(ear.get());
  earObject->GetComponent<eng::MeshRenderer>()->SetSharedMaterials({nullptr});
  toy->SendMessage("CombineMesh", {}, true);
  EXPECT_FALSE(earObject->activeSelf());
  // The template gives the root no MeshFilter, so this one was added at run time. It holds the
  // single triangle from Ear, hence three vertices.
  ASSERT_TRUE(toy->GetComponent<eng::MeshFilter>());
  EXPECT_EQ(toy->GetComponent<eng::MeshFilter>()->sharedMesh()->vertexCount(), 3);
  eng::TemplateLoader::ReleaseTree(*tpl);  // it points into itself, and no bundle owns it
}

}  // namespace
}  // namespace Kel::toytest
