/*
 * Loads a JSON template with a scroll control and an animator wrapper, instantiates it, and checks
 * that settings, references and behaviour arrive in the copy. The control is checked first field
 * by field and then by deforming a mesh through the filter it refers to. The wrapper is checked
 * through its effect on the animator beside it. Core services are reset before the engine is
 * created and again after it is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "toolkit/anim/AniWrapper.h"
#include "toolkit/paper/PaperScrollControl.h"

namespace Kel {
namespace {

// A mould with two halves, each torn by its own control set in the template, and a box
// whose animator is played through the wrapper.
const char* kMould = R"({
  "name": "die_bear",
  "children": [
    {"name": "Left", "components": [{"$type": "MeshFilter"}]},
    {"name": "Right", "components": [{"$type": "MeshFilter"}]},
    {"name": "LeftScroll", "components": [{"$type": "PaperScrollControl", "scrollMode": 1, "tearAngle": 60,
        "scrollShrink": 0.8, "meshThickness": 0.1, "lineFrom": -1, "lineTo": 3,
        "radiusCurve": [{"time": 0, "value": 0.5}, {"time": 1, "value": 0.2}],
        "scrollMeshs": [{"filter": {"$ref": "Left", "component": "MeshFilter"}}]}]},
    {"name": "Box", "components": [{"$type": "Animator"}, {"$type": "AniWrapper"}]}]
})";

TEST(ToolkitTemplateTest, ATemplateCarriesTheScrollAndTheWrapper) {
  ResetCoreServicesForTests();
  {
    // The inner block ends the engine's life before the last reset, so the services are not
    // cleared under a running engine.
    eng::Engine engine;
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    auto tpl = eng::TemplateLoader::Load(kMould, "mould");
    ASSERT_TRUE(tpl);
    eng::GameObject* mould = eng::GameObject::Instantiate(tpl.get());
    auto* scroll = mould->transform()->Find("LeftScroll")->GetComponent<PaperScrollControl>();
    ASSERT_TRUE(scroll);
    // The template gives the mode as the number 1, which must arrive as the enumerator Scroll.
    EXPECT_EQ(scroll->scrollMode, EScrollMode::Scroll);
    EXPECT_FLOAT_EQ(scroll->tearAngle, 60);
    EXPECT_FLOAT_EQ(scroll->scrollShrink, 0.8f);
    EXPECT_FLOAT_EQ(scroll->meshThickness, 0.1f);
    EXPECT_FLOAT_EQ(scroll->lineFrom, -1);
    EXPECT_FLOAT_EQ(scroll->lineTo, 3);
    ASSERT_EQ(scroll->radiusCurve.size(), 2u);
    EXPECT_FLOAT_EQ(scroll->radiusCurve[1].value, 0.2f);
    ASSERT_EQ(scroll->lineCurve.size(), 2u) << "curves left out keep their defaults";
    ASSERT_EQ(scroll->scrollMeshs.size(), 1u);
    eng::MeshFilter* left = mould->transform()->Find("Left")->GetComponent<eng::MeshFilter>();
    // The reference is written as the name "Left" and must resolve inside the instantiated copy,
    // not to the filter in the loaded template.
    EXPECT_EQ(scroll->scrollMeshs[0].filter.get(), left) << "points into the copy";

    // The half set in the template is deformed once a progress is given.
    auto mesh = std::make_shared<eng::Mesh>();
    // At progress 0 the line stands at lineFrom, -1. The vertices at x -2 and -3 lie before it and
    // get bent, while the one at x 5 lies beyond it and must stay exactly as it was.
    mesh->SetVertices({{-2, 0, 0}, {-3, 0, 0}, {5, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    left->SetSharedMesh(mesh.get());
    scroll->Scroll(0, true, 0);
    // Scroll only stores the values and marks the control dirty; the mesh is rebuilt when a frame
    // runs.
    engine.RunFrame(0.02);
    EXPECT_NE(left->mesh()->vertices()[0], eng::Vector3(-2, 0, 0));
    EXPECT_EQ(left->mesh()->vertices()[2], eng::Vector3(5, 0, 0));

    eng::GameObject* box = mould->transform()->Find("Box")->gameObject();
    auto* wrapper = box->GetComponent<AniWrapper>();
    ASSERT_TRUE(wrapper);
    wrapper->StopPlayAni();
    EXPECT_FLOAT_EQ(box->GetComponent<eng::Animator>()->speed(), 0) << "the wrapper found its animator";
  }
  ResetCoreServicesForTests();
}

}  // namespace
}  // namespace Kel
