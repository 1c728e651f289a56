// Part colouring on the game scene: a paintable twin of three parts side by side (each part
// its own third of the texture), painted part by part through the hit screen and the
// level screen's finish button.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "paint/toys/ToyColorInfo.h"
#include "pkg/texpaint/HitScreen.h"
#include "pkg/texpaint/PaintFill.h"
#include "pkg/texpaint/PaintSphere.h"
#include "pkg/texpaint/PaintableTexture.h"
#include "pkg/vcam/CameraBrain.h"
#include "steps/squishy/ColourToyStep.h"
#include "tests/steps/MakingStepTest.h"

namespace making_test {
namespace {

using Kel::ColourToyStep;
using pkg::texpaint::PaintableTexture;

const eng::Color kRed(1, 0, 0, 1), kYellow(1, 1, 0, 1), kGreen(0, 1, 0, 1), kBlue(0.2f, 0.4f, 0.8f, 1);

// Three quads of 0.6 × 1 in the twin's z = 0 plane, facing the camera; part k covers the
// texture's k-th third in u.
std::string PartsMesh() {
  // Writes the mesh as JSON text. Part 0 spans x from -0.9 to -0.3 and u from 0 to 1/3, part 1
  // spans -0.3 to 0.3, and part 2 spans 0.3 to 0.9. The quads share no vertices, so each has four
  // of its own, and part k starts at index 4k.
  std::ostringstream v, n, uv;
  for (int k = 0; k < 3; ++k) {
    const float x0 = -0.9f + 0.6f * k, x1 = x0 + 0.6f, u0 = k / 3.0f, u1 = (k + 1) / 3.0f;
    v << (k ? "," : "") << "[" << x0 << ",0,0],[" << x0 << ",1,0],[" << x1 << ",1,0],[" << x1 << ",0,0]";
    n << (k ? "," : "") << "[0,0,-1],[0,0,-1],[0,0,-1],[0,0,-1]";
    uv << (k ? "," : "") << "[" << u0 << ",0],[" << u0 << ",1],[" << u1 << ",1],[" << u1 << ",0]";
  }
  // One submesh for each part ties material slot k to part k. Each quad's corners run bottom left,
  // top left, top right, bottom right, and its two triangles share the diagonal between the first
  // and the third.
  return "{\"vertices\":[" + v.str() + "],\"normals\":[" + n.str() + "],\"uv\":[" + uv.str() +
         "],\"submeshes\":[[0,1,2,2,3,0],[4,5,6,6,7,4],[8,9,10,10,11,8]]}";
}

// A twin with the given painting order and camera points at the given x (one per part
// painted by the player, in order), two units in front of the parts.
std::string Twin(const char* name, const char* order, const std::vector<float>& cameras) {
  // `order` is pasted into the JSON as it stands, so it must be a valid array of slots. `cameras`
  // may be shorter than the list of parts to paint, which is how the test of a missing camera
  // point gets its case. The points are named cam0, cam1 and so on, and the tests look them up by
  // these names.
  std::string children;
  for (size_t i = 0; i < cameras.size(); ++i)
    children += std::string(i ? "," : "") + R"({"name": "cam)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(cameras[i]) + R"(, 0.5, -2.2], "components": [{"$type": "VirtualCamera", "priority": 1}]})";
  std::string paintables;
  // Slot and group are both k, so a painter set to one part's group leaves the other two textures
  // alone. At 48 pixels wide, a part's third is exactly 16 pixels.
  for (int k = 0; k < 3; ++k)
    paintables += R"(, {"$type": "PaintableTexture", "slot": )" + std::to_string(k) + R"(, "group": )" +
                  std::to_string(k) + R"(, "width": 48, "height": 48})";
  return R"({"name": ")" + std::string(name) + R"(", "layer": 10, "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/test_parts"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/test_part"}, {"$asset": "prop/test_part"}, {"$asset": "prop/test_part"}]},
    {"$type": "MeshCollider", "sharedMesh": {"$asset": "prop/test_parts"}})" +
         paintables + R"(,
    {"$type": "ColorSortCtrl", "MatSortList": )" + order + R"(}],
    "children": [)" + children + "]}";
}

// The fixture sets out what the step expects to find: a model with colour presets, a dragger, a
// pen and the painters. A test adds its presets, calls Start with a toy type, and then follows the
// step through the twin, the live camera and the step's own counters.
class ColourToyStepTest : public MakingStepTest {
 protected:
  void SetUp() override {
    // The files are registered before the base SetUp brings up the scene. The number in a twin's
    // file name is the toy type given to Start: 7 has two camera points and paints part 2 first, 8
    // has one point and the plain order, 9 has slots out of range in its order.
    extraFiles.emplace_back("bundles/prop/test_parts.mesh", PartsMesh());
    extraFiles.emplace_back("bundles/prop/test_part.mat", R"({"shader": "Standard", "properties": {"_Color": [1, 1, 1, 1]}})");
    extraFiles.emplace_back("bundles/prop/toy_colour_007.tpl", Twin("toy_colour_007", "[2, 0, 1]", {0.6f, -0.6f}));
    extraFiles.emplace_back("bundles/prop/toy_colour_008.tpl", Twin("toy_colour_008", "[0, 1, 2]", {-0.6f}));
    extraFiles.emplace_back("bundles/prop/toy_colour_009.tpl", Twin("toy_colour_009", "[40, -1, 0, 2]", {-0.6f, 0.6f}));
    MakingStepTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // lines below could use a level that was never loaded.
    if (HasFatalFailure()) return;
    eng::Transform* place = level->DiyPrefabPos.get();
    model = eng::GameObject::Create("Model");
    model->transform()->SetParent(place, false);
    presets = model->AddComponent<Kel::ToyColorInfo>();
    dragger = eng::GameObject::Create("Dragger");
    dragger->transform()->SetPosition(place->position() + eng::Vector3(0, 0.5f, 0));
    // Turned by 90 degrees about x, its up points along +z, while the parts face -z.
    dragger->transform()->SetEulerAngles({90, 0, 0});  // its up faces away from the camera
    pen = eng::GameObject::Create("Pen");
    eng::GameObject* nib = eng::GameObject::Create("qv");
    eng::GameObject* body = eng::GameObject::Create("pen_001");
    body->transform()->SetParent(pen->transform(), false);
    // The names and nesting matter, as NibMaterial finds the tip by the path pen_001/qv.
    nib->transform()->SetParent(body->transform(), false);
    nibMaterial = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
    nib->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(nibMaterial.get());
    painters = eng::GameObject::Create("HitScreen");
    painters->AddComponent<pkg::texpaint::HitScreen>()->SetLayers(1 << kDrawPaintLayer);
    sphere = painters->AddComponent<pkg::texpaint::PaintSphere>();
    sphere->SetRadius(0.12f);
    painters->AddComponent<pkg::texpaint::PaintFill>();
    // Pen and dragger start switched off, so finding them active after Start shows that the step
    // switched them on.
    pen->SetActive(false);
    dragger->SetActive(false);
  }

  // To be called before Start, since a part with a preset can be filled as soon as the step
  // begins. `slot` is the material slot, not the place in the painting order.
  void Preset(int slot, const eng::Color& colour) {
    Kel::MatColor preset;
    preset.matIndex = slot;
    preset.matColor = colour;
    presets->MatColors.push_back(preset);
  }

  // endColorTex is declared without a value, which gives the step a parameter to write its photo
  // into. The frame after Begin lets the step set itself up, so the twin can be looked at on
  // return.
  StepFlowchart* Start(int toyType) {
    step = std::make_shared<ColourToyStep>();
    step->HitScreenGo = eng::Ref<eng::GameObject>(painters);
    StepFlowchart* chart = Chart(step, {Object("GoModel", model), Object("Dragger", dragger), Object("ColorPen", pen),
                                        Integer("ToyType", toyType), Parameter(Type::Texture, "endColorTex")});
    chart->Begin();
    Frame();
    return chart;
  }

  // Ask again after each run: a step that is run a second time has a new twin.
  eng::GameObject* TwinObject() const { return step->toyColorModel(); }
  // Gives null for a slot without a texture. The twins here have slots 0 to 2.
  PaintableTexture* Part(int slot) const {
    for (PaintableTexture* t : TwinObject()->GetComponents<PaintableTexture>())
      if (t->Slot() == slot) return t;
    return nullptr;
  }
  eng::Material* PartMaterial(int slot) const {
    return TwinObject()->GetComponent<eng::MeshRenderer>()->materials()[size_t(slot)];
  }
  // The middle of part k in world space.
  eng::Vector3 PartCentre(int k, float height = 0.5f) const {
    // Matches the numbers in PartsMesh: part 2 spans 0.3 to 0.9, so its middle is at 0.6. It adds
    // a plain offset to the twin's position, so it holds only for a twin neither turned nor
    // scaled.
    return TwinObject()->transform()->position() + eng::Vector3(-0.6f + 0.6f * k, height, 0);
  }
  // The painters are active when SetUp ends, so a false right after Start means that the step has
  // switched them off.
  bool Painting() const { return painters->activeSelf(); }
  eng::Material* NibMaterial() const {
    return pen->transform()->Find("pen_001/qv")->gameObject()->GetComponent<eng::MeshRenderer>()->material();
  }
  // Null when the main camera has no brain.
  pkg::vcam::VirtualCamera* LiveCamera() const {
    auto* brain = MainCamera()->gameObject()->GetComponent<pkg::vcam::CameraBrain>();
    return brain ? brain->ActiveVirtualCamera() : nullptr;
  }

  eng::GameObject* model = nullptr;
  Kel::ToyColorInfo* presets = nullptr;
  eng::GameObject* dragger = nullptr;
  eng::GameObject* pen = nullptr;
  std::shared_ptr<eng::Material> nibMaterial;
  eng::GameObject* painters = nullptr;
  pkg::texpaint::PaintSphere* sphere = nullptr;
  std::shared_ptr<ColourToyStep> step;
};

// Slots are painted in the order 2, 0, 1, and slot 1 has a preset, so the player paints only 2 and
// 0. The twin's two camera points, at x 0.6 and -0.6, are the middles of just these two parts.
TEST_F(ColourToyStepTest, PartsArePaintedOneAfterAnotherAndMergedIntoThePhoto) {
  Preset(1, kBlue);
  StepFlowchart* chart = Start(7);
  ASSERT_NE(TwinObject(), nullptr);
  EXPECT_EQ(TwinObject()->transform()->parent(), model->transform()->parent()) << "the twin takes the model's place";
  EXPECT_TRUE(model->activeSelf()) << "the model is switched off only when the step ends";
  EXPECT_TRUE(pen->activeSelf() && dragger->activeSelf());
  EXPECT_EQ(step->colourIndex(), 2) << "the first part in painting order";
  EXPECT_FALSE(Painting()) << "not before the camera has arrived";

  // Time for the camera to arrive, which is when painting may begin.
  FramesFor(0.6);
  EXPECT_EQ(LiveCamera(), TwinObject()->transform()->Find("cam0")->gameObject()->GetComponent<pkg::vcam::VirtualCamera>());
  EXPECT_TRUE(Painting());
  EXPECT_TRUE(FinishShown());
  EXPECT_EQ(PartMaterial(2)->GetInt("_IsLinePlay"), 1) << "the part being painted is highlighted";
  EXPECT_LT((pen->transform()->position() - PartCentre(2)).magnitude(), 0.01f) << "the pen sits on the part";

  SelectColour(kRed);
  EXPECT_TRUE(Near(NibMaterial()->GetColor("_Color"), kRed)) << "the pen's tip shows the colour";
  Stroke(PartCentre(2) + eng::Vector3(-0.25f, 0, 0), PartCentre(2) + eng::Vector3(0.25f, 0, 0));
  // Only the last third of the texture is measured. The stroke is 0.5 long with a radius of 0.12
  // on a part of 0.6 × 1, so a band with hard edges would cover about 0.24 of it, well between the
  // two bounds.
  const float painted = Share(*Part(2)->Current(), kRed, 2 / 3.0f, 1);
  EXPECT_GT(painted, 0.1f) << "a stroke across the part";
  EXPECT_LT(painted, 0.6f) << "only where the finger went";
  EXPECT_EQ(Share(*Part(0)->Current(), kRed), 0) << "the other parts are out of the painter's group";

  // The pen changes from red to yellow before the finish, so a full share of yellow proves that
  // the fill also covers what was painted by hand.
  SelectColour(kYellow);
  TapFinish();
  EXPECT_EQ(Share(*Part(2)->Current(), kYellow), 1) << "the finish fills the part with the pen's colour";
  EXPECT_EQ(step->colourIndex(), 0);
  FramesFor(0.6);
  EXPECT_EQ(LiveCamera()->gameObject()->name(), "cam1");
  EXPECT_EQ(Share(*Part(0)->Current(), kYellow), 0) << "parts already done keep their colour, the next is untouched";

  SelectColour(kGreen);
  TapFinish();  // nothing painted: the part is filled all the same
  EXPECT_EQ(Share(*Part(0)->Current(), kGreen), 1);
  EXPECT_EQ(Share(*Part(1)->Current(), kBlue), 1) << "the part with a preset is filled at once";
  // Filling slot k sets bit k, so three filled parts give 1 + 2 + 4.
  EXPECT_EQ(step->fillColorFlag(), 0b111u);
  EXPECT_FALSE(Painting());
  EXPECT_FALSE(pen->activeSelf() || dragger->activeSelf());
  EXPECT_FALSE(step->IsCompleted()) << "the photo is taken a moment later";

  FramesFor(0.25);
  ASSERT_TRUE(step->IsCompleted());
  auto* photo = dynamic_cast<eng::Texture2D*>(chart->GetTextureParameter("endColorTex"));
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->isReadable());
  EXPECT_EQ(photo->filterMode(), eng::FilterMode::Trilinear);
  // The ranges stay a little inside the thirds, 0.02 to 0.31 instead of 0 to 0.333, so that pixels
  // blended at the borders between parts do not count.
  EXPECT_GT(Share(*photo, kGreen, 0.02f, 0.31f), 0.99f) << "each part keeps its own third of the photo";
  EXPECT_GT(Share(*photo, kBlue, 0.36f, 0.64f), 0.99f);
  EXPECT_GT(Share(*photo, kYellow, 0.69f, 0.98f), 0.99f);
  EXPECT_EQ(chart->GetGameObjectParameter("GoModel"), TwinObject());
  EXPECT_FALSE(model->activeSelf());
  EXPECT_TRUE(Logged("squeeze begins")) << "the flowchart went on";
}

TEST_F(ColourToyStepTest, AToyOfPresetsIsFilledAtOnceAndFinishesWithoutACameraMove) {
  Preset(0, kRed);
  Preset(1, kGreen);
  Preset(2, kBlue);
  int finishShows = 0;
  // Counts only the events that show the button. Those that hide it carry false.
  Kel::ObjEvtCallback count([&](const std::any& p) { finishShows += std::any_cast<bool>(p) ? 1 : 0; });
  Kel::CrossCtxEvtManager::AddEvtListener("showFinish", count);
  // Taken before Start, so that any camera move made by the step would be noticed.
  pkg::vcam::VirtualCamera* before = LiveCamera();
  Start(8);
  EXPECT_EQ(Share(*Part(0)->Current(), kRed), 1);
  EXPECT_EQ(Share(*Part(1)->Current(), kGreen), 1);
  EXPECT_EQ(Share(*Part(2)->Current(), kBlue), 1);
  EXPECT_FALSE(Painting());
  FramesFor(0.25);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(LiveCamera(), before);
  EXPECT_EQ(finishShows, 1) << "the button is shown once, at the beginning";
  // The callback refers to a local variable of this test, so it must be gone before the test
  // returns. The test body uses only EXPECTs, which do not return early and so cannot skip this
  // line.
  Kel::CrossCtxEvtManager::RemoveEvtListener("showFinish", count);
}

// Only part 0 is left to the player. Its finish also fills parts 1 and 2 from their presets, which
// takes the index from 0 past all three entries to 3.
TEST_F(ColourToyStepTest, AFinishAfterTheLastPartFinishesOnlyOnce) {
  Preset(1, kGreen);
  Preset(2, kBlue);
  Start(8);
  FramesFor(0.6);
  SelectColour(kRed);
  TapFinish();
  EXPECT_EQ(step->vcamIndex(), 3) << "past the end of the list, and no further";
  // A different colour from the one already used, so a second fill of part 0 would show.
  SelectColour(kYellow);
  Kel::CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  Kel::CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  EXPECT_EQ(step->vcamIndex(), 3);
  EXPECT_EQ(Share(*Part(0)->Current(), kRed), 1) << "a done part is not filled again";
  FramesFor(0.25);
  EXPECT_TRUE(step->IsCompleted());
  // Two surplus finish events reach the step while it waits to take the photo, and the flowchart
  // must still move on just once.
  EXPECT_EQ(std::count(Kel::ProbeLog().begin(), Kel::ProbeLog().end(), "squeeze begins"), 1);
}

TEST_F(ColourToyStepTest, APartWithoutACameraPointIsMarkedWhereTheCameraIs) {
  Start(8);  // three parts to paint, one camera point
  FramesFor(0.6);
  SelectColour(kRed);
  TapFinish();
  // Noted after the tap, so it is the camera the step has stayed with for part 1.
  pkg::vcam::VirtualCamera* at = LiveCamera();
  EXPECT_EQ(step->colourIndex(), 1);
  EXPECT_TRUE(Painting()) << "marked at once";
  EXPECT_EQ(PartMaterial(1)->GetInt("_IsLinePlay"), 1);
  EXPECT_TRUE(FinishShown());
  FramesFor(0.6);
  EXPECT_EQ(LiveCamera(), at) << "no camera move";
  SelectColour(kGreen);
  TapFinish();
  EXPECT_EQ(Share(*Part(1)->Current(), kGreen), 1);
  EXPECT_EQ(step->colourIndex(), 2) << "the next finish tap moved on";
}

// The two slots out of range are passed over and take up no camera point: the points at -0.6 and
// 0.6 serve parts 0 and 2, the valid entries.
TEST_F(ColourToyStepTest, PartsOutsideTheMaskAreLeftAndAnEarlyFinishFillsTheRightPart) {
  Start(9);  // order 40, -1, 0, 2
  EXPECT_TRUE(console.Contains("ColourToyStep: the part 40 is outside 0..31")) ;
  EXPECT_TRUE(console.Contains("ColourToyStep: the part -1 is outside 0..31"));
  EXPECT_EQ(step->colourIndex(), 0);
  EXPECT_EQ(step->fillColorFlag(), 0u);
  FramesFor(0.6);
  SelectColour(kRed);
  TapFinish();  // part 0 done; the camera heads for part 2
  EXPECT_EQ(step->colourIndex(), 2);
  SelectColour(kGreen);
  Kel::CrossCtxEvtManager::PubEvt("finishClicked", std::any());  // before the camera arrived
  EXPECT_EQ(Share(*Part(2)->Current(), kGreen), 1) << "the part's own texture, not the one the pen was on";
  EXPECT_EQ(Share(*Part(0)->Current(), kRed), 1);
  // Bits 0 and 2 are set. Part 1 is not in the painting order, so its bit stays clear, and the
  // step completes without it.
  EXPECT_EQ(step->fillColorFlag(), 0b101u);
  // Long enough for the 0.6 seconds other tests give the camera and the 0.25 they give the photo.
  FramesFor(0.85);
  EXPECT_TRUE(step->IsCompleted());
}

// State left from the first run would show here: with the old mask the parts would already count
// as filled, and with the old index the painting would start past the end.
TEST_F(ColourToyStepTest, ARunAgainPaintsItsNewTwinFromTheStart) {
  Preset(1, kGreen);
  Preset(2, kBlue);
  StepFlowchart* chart = Start(8);
  FramesFor(0.6);
  SelectColour(kRed);
  TapFinish();
  FramesFor(0.25);
  ASSERT_TRUE(step->IsCompleted());
  eng::GameObject* first = TwinObject();
  // When the step completed, it put the twin into GoModel, so the parameter has to point at the
  // model again before the second run.
  chart->SetGameObjectParameter("GoModel", model);  // as the model choice before it would write it again
  chart->Back(2);  // part colouring again
  Frame();
  ASSERT_NE(TwinObject(), first) << "a twin of its own";
  // Parts 1 and 2 have presets but come after part 0 in the order, so they are filled only once
  // the player has finished part 0.
  EXPECT_EQ(step->fillColorFlag(), 0u) << "nothing of it is filled yet";
  EXPECT_EQ(step->colourIndex(), 0);
  FramesFor(0.6);
  SelectColour(kYellow);
  TapFinish();
  EXPECT_EQ(Share(*Part(0)->Current(), kYellow), 1) << "its parts are filled as the first twin's were";
  EXPECT_EQ(Share(*Part(1)->Current(), kGreen), 1);
  EXPECT_EQ(Share(*Part(2)->Current(), kBlue), 1);
}

}  // namespace
}  // namespace making_test
