// Rebuilding a made toy in the squeeze scene from its saved record, over a package of
// small part templates and an item table of its own.
#include <fstream>

#include "content/data/DataSqlite.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "paint/level/LvMgr.h"
#include "stepflow/StepFlowchart.h"
#include "steps/ravage/ITapeToyFace.h"
#include "steps/ravage/StepInitRavage.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/ContentBuilder.h"
#include "world/saves/PlayerData.h"
#include "world/saves/SaveMgr.h"

namespace Kel {

// A tape toy's face as the tape-toy assembly gives it.
class FaceStandIn : public eng::Behaviour, public ITapeToyFace {
  ENG_TYPE(FaceStandIn, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> face, body;
  eng::Transform* TapeFace() const override { return face.get(); }
  eng::Transform* TapeBodyPoint() const override { return body.get(); }
};
ENG_REGISTER(FaceStandIn) {}

namespace {

namespace fs = std::filesystem;
using eng::Vector3;

// Creates the parent folders first, since an ofstream does not make them and would write nothing.
// Binary mode keeps the line ends as they are in the literal.
void WriteSource(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  // Measures the length of the difference, not each component on its own. Angles are compared as
  // plain numbers, so 0 and 360 degrees count as far apart.
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Calls StepInitRavage::Rebuild directly on a flowchart put together by hand, without running the
// chart. Results are read back from the flowchart's parameters and from the children that appear
// under a face.
class RavageSetUpTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    const fs::path sources = folder / "assets";
    WriteSource(sources / "bundles/prop/TapeBody_Bear.tpl", R"({"name": "TapeBody_Bear"})");
    WriteSource(sources / "bundles/prop/TapeEyes_Round.tpl", R"({"name": "TapeEyes_Round"})");
    WriteSource(sources / "bundles/prop/TapeMouth_Smile.tpl", R"({"name": "TapeMouth_Smile"})");
    // Three children are enough to show the alternating turn (plus, minus, plus). TapeHorn_Plain
    // below has none and covers the other way of turning a horn.
    WriteSource(sources / "bundles/prop/TapeHorn_Unicorn.tpl",
                R"({"name": "TapeHorn_Unicorn", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    WriteSource(sources / "bundles/prop/TapeHorn_Plain.tpl", R"({"name": "TapeHorn_Plain"})");
    WriteSource(sources / "bundles/prop/cookie_001.tpl",
                R"({"name": "cookie_001", "components": [
                    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_cookie"}]}]})");
    WriteSource(sources / "bundles/prop/mat_cookie.mat", R"({"shader": "Standard"})");
    // The value column gives the template name for a piece's id. Row 4003 names a template that is
    // not written above, while 3999 and 4999 have no row at all; the missing-piece test relies on
    // these gaps.
    WriteSource(sources / "config/item.sql", R"(
      CREATE TABLE "item" ("id" integer PRIMARY KEY NOT NULL, "type" integer, "unlockType" integer,
                           "unlock" integer, "value" varchar, "materials" varchar);
      INSERT INTO "item" VALUES (1001, 1, 0, 0, 'FF5A5AFF', '');
      INSERT INTO "item" VALUES (2001, 2, 0, 0, 'TapeBody_Bear', '');
      INSERT INTO "item" VALUES (3001, 3, 0, 0, 'TapeEyes_Round', '');
      INSERT INTO "item" VALUES (4001, 4, 0, 0, 'TapeHorn_Unicorn', '');
      INSERT INTO "item" VALUES (4002, 4, 0, 0, 'TapeHorn_Plain', '');
      INSERT INTO "item" VALUES (4003, 4, 0, 0, 'TapeHorn_Gone', '');
      INSERT INTO "item" VALUES (5001, 5, 0, 0, 'TapeMouth_Smile', '');)");
    // Comes after the last source is written, because the package is built from that folder. The
    // macro ends SetUp if the call fails an assertion inside, which a plain call would not do.
    ASSERT_NO_FATAL_FAILURE(OpenBuiltPackage(sources));

    eng::GameObject::Create("Level")->AddComponent<LvMgr>();
    eng::GameObject* method = eng::GameObject::Create("Ravage");
    flowchart = method->AddComponent<StepFlowchart>();
    // No method template is loaded here, so the parameters that the step fills and the tests read
    // are declared by name and type before the step is initialised.
    for (auto [name, type] : {std::pair{"objPlayer", StepParameter::ParameterType::GameObject},
                              {"GoModel", StepParameter::ParameterType::GameObject},
                              {"tapeToyPos", StepParameter::ParameterType::GameObject},
                              {"ToyType", StepParameter::ParameterType::Integer},
                              {"isSquishy", StepParameter::ParameterType::Boolean},
                              {"isTape", StepParameter::ParameterType::Boolean},
                              {"isCandyFloss", StepParameter::ParameterType::Boolean},
                              {"isGrooveBox", StepParameter::ParameterType::Boolean}}) {
      StepParameter parameter;
      parameter.Name = name;
      parameter.Type = type;
      flowchart->Parameters.push_back(parameter);
    }
    step = std::make_shared<StepInitRavage>();
    step->Init(flowchart);
    engine->RunFrame(0.02);  // the level helper starts
  }

  // A tape face with its material, its body point off to one side and turned.
  FaceStandIn* Face(const std::string& name, eng::Texture* overlay) {
    // The root stays at the origin, so the body point lies at (0, 1, 0) + (0.3, -0.5, 0) = (0.3,
    // 0.5, 0) and is turned 30 degrees about y. A body left at the face's own origin, or unturned,
    // would therefore be noticed.
    eng::GameObject* root = eng::GameObject::Create(name);
    eng::GameObject* face = eng::GameObject::Create("Face");
    face->transform()->SetParent(root->transform(), false);
    face->transform()->SetLocalPosition({0, 1, 0});
    auto* renderer = face->AddComponent<eng::MeshRenderer>();
    // The renderer is given a bare pointer; the fixture's vector holds the material for as long as
    // the test runs.
    materials.push_back(std::make_shared<eng::Material>());
    materials.back()->SetTexture("_OverlayTex", overlay);
    renderer->SetSharedMaterial(materials.back().get());
    eng::GameObject* body = eng::GameObject::Create("BodyPoint");
    body->transform()->SetParent(face->transform(), false);
    body->transform()->SetLocalPosition({0.3f, -0.5f, 0});
    body->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* stand = root->AddComponent<FaceStandIn>();
    stand->face = eng::Ref<eng::Transform>(face->transform());
    stand->body = eng::Ref<eng::Transform>(body->transform());
    return stand;
  }
  // Accepts a piece under its instance name with "(Clone)" or under its plain name, and returns
  // null when neither is a child of the face.
  eng::Transform* Part(FaceStandIn* face, const std::string& name) const {
    eng::Transform* t = face->TapeFace()->Find(name + "(Clone)");
    return t ? t : face->TapeFace()->Find(name);
  }
  PlayerData Record(EPlayerDIYType kind, std::string analyse, std::string prefab) const {
    PlayerData record;
    record.diyType = kind;
    record.analyseData = std::move(analyse);
    record.prefabName = std::move(prefab);
    return record;
  }
  // Lists the flags that are set, in this fixed order. Comparing the whole list also proves that
  // the other kinds' flags are off.
  std::vector<std::string> Flags() {
    std::vector<std::string> set;
    for (const char* flag : {"isSquishy", "isTape", "isCandyFloss", "isGrooveBox"})
      if (flowchart->GetBooleanParameter(flag)) set.emplace_back(flag);
    return set;
  }

  StepFlowchart* flowchart = nullptr;
  std::shared_ptr<StepInitRavage> step;
  std::vector<std::shared_ptr<eng::Material>> materials;
};

TEST_F(RavageSetUpTest, ASquishyRecordNamesItsModelByNumber) {
  struct Case {
    const char* prefab;
    int toyType;
  };
  // The whole text has to be a number: "12" gives 12, while an empty text, "toy_3" and "3 " with
  // its trailing space give 0.
  for (const Case& c : {Case{"3", 3}, Case{"12", 12}, Case{"", 0}, Case{"toy_3", 0}, Case{"3 ", 0}}) {
    SCOPED_TRACE(c.prefab);
    // A value that no case expects, so a 0 afterwards was really written by Rebuild and is not
    // left over.
    flowchart->SetIntegerParameter("ToyType", -1);
    step->Rebuild(nullptr, Record(EPlayerDIYType::KSquishy, "100100", c.prefab));
    EXPECT_EQ(flowchart->GetIntegerParameter("ToyType"), c.toyType);
    EXPECT_EQ(Flags(), std::vector<std::string>{"isSquishy"});
  }
  // The loop left this flag set; it is cleared so that the next check shows only what a record of
  // no kind does.
  flowchart->SetBooleanParameter("isSquishy", false);
  step->Rebuild(nullptr, Record(EPlayerDIYType::KNone, "", "3"));
  EXPECT_TRUE(Flags().empty()) << "a record of no kind sets no flag";
}

// Every piece of the description comes back where the sculpting left it: the body at the
// face's body point, the horn's children turned alternately, eyes and mouth at their
// recorded local places at full scale; the colour comes from the worker's own figure.
TEST_F(RavageSetUpTest, ATapeToyIsDressedFromItsDescription) {
  auto tape = std::make_shared<eng::Texture2D>(4, 4, eng::TextureFormat::RGBA32, false);
  FaceStandIn* figure = Face("Worker", tape.get());
  // This face starts without an overlay, so finding the tape texture on it later proves that
  // Rebuild carried it over from the worker.
  FaceStandIn* face = Face("tapeToyPos", nullptr);
  flowchart->SetGameObjectParameter("tapeToyPos", face->gameObject());
  // The fields are parted by '#', and the measures are whole thousandths. 4001 is followed by the
  // horn's turn, 12500 for 12.5 degrees. 3001 is followed by three places and three angles: 500,
  // -250, 125 give (0.5, -0.25, 0.125), and 0, 90000, 1500 give (0, 90, 1.5) degrees. 5001 has the
  // same six, with 0, -100, 20 for (0, -0.1, 0.02).
  step->Rebuild(figure->gameObject(),
                Record(EPlayerDIYType::KTape,
                       "1001#2001#4001#12500#3001#500#-250#125#0#90000#1500#5001#0#-100#20#0#0#0", ""));
  EXPECT_EQ(Flags(), std::vector<std::string>{"isTape"});
  EXPECT_EQ(face->TapeFace()->GetComponent<eng::MeshRenderer>()->material()->GetTexture("_OverlayTex"), tape.get());

  eng::Transform* body = Part(face, "TapeBody_Bear");
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(Near(body->position(), face->TapeBodyPoint()->position()));
  EXPECT_TRUE(Near(body->eulerAngles(), face->TapeBodyPoint()->eulerAngles(), 1e-3f));

  eng::Transform* horn = Part(face, "TapeHorn_Unicorn");
  ASSERT_NE(horn, nullptr);
  ASSERT_EQ(horn->childCount(), 3);
  for (int k = 0; k < 3; ++k) {
    // Angles are read back between 0 and 360, so a turn of -12.5 shows as 347.5 and 360 - 347.5
    // gives 12.5 again. Children 0 and 2 turn forwards, child 1 backwards.
    const float z = horn->GetChild(k)->localEulerAngles().z;
    EXPECT_NEAR(k % 2 == 0 ? z : 360 - z, 12.5f, 1e-3f) << "child " << k;
  }

  eng::Transform* eyes = Part(face, "TapeEyes_Round");
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->localPosition(), Vector3(0.5f, -0.25f, 0.125f)) << "exactly where they were recorded";
  EXPECT_TRUE(Near(eyes->localEulerAngles(), {0, 90, 1.5f}, 1e-3f));
  eng::Transform* mouth = Part(face, "TapeMouth_Smile");
  ASSERT_NE(mouth, nullptr);
  EXPECT_TRUE(Near(mouth->localPosition(), {0, -0.1f, 0.02f}));
}

// A piece whose item row is gone, or whose template cannot be loaded, is left out with its
// values; the pieces after it still come back at their places.
TEST_F(RavageSetUpTest, AMissingPieceIsLeftOutAndTheRestStillFits) {
  // The last field is the text that the log has to contain: the id when the row is gone, the
  // template name when only the template is.
  struct Case {
    const char* name;
    const char* text;
    const char* missing;
  };
  // Each text breaks one piece. A lost horn must take its single value with it and lost eyes their
  // six; if they stayed behind, 5001 would no longer be read as the mouth's id and the mouth would
  // be missing or misplaced.
  const Case cases[] = {
      {"no row for the eyes", "1001#2001#4002#-8000#3999#500#-250#125#0#0#0#5001#0#-100#20#0#0#0", "3999"},
      {"no row for the horn", "1001#2001#4999#-8000#3001#500#-250#125#0#0#0#5001#0#-100#20#0#0#0", "4999"},
      {"no template for the horn", "1001#2001#4003#-8000#3001#500#-250#125#0#0#0#5001#0#-100#20#0#0#0",
       "TapeHorn_Gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for every case, so a line logged for an earlier case cannot satisfy a later one.
    eng::ConsoleCapture capture;
    FaceStandIn* face = Face("tapeToyPos", nullptr);
    flowchart->SetGameObjectParameter("tapeToyPos", face->gameObject());
    step->Rebuild(nullptr, Record(EPlayerDIYType::KTape, c.text, ""));
    bool logged = false;
    for (const auto& line : capture.lines()) logged = logged || line.text.find(c.missing) != std::string::npos;
    EXPECT_TRUE(logged) << "the missing piece is named in the log";
    EXPECT_NE(Part(face, "TapeBody_Bear"), nullptr);
    eng::Transform* mouth = Part(face, "TapeMouth_Smile");
    ASSERT_NE(mouth, nullptr);
    EXPECT_TRUE(Near(mouth->localPosition(), {0, -0.1f, 0.02f})) << "the mouth read at its own place";
    // Only the first case loses its eyes. In the two horn cases they must be there, and at their
    // recorded place, although the piece before them was dropped.
    const bool eyesThere = Part(face, "TapeEyes_Round") != nullptr;
    EXPECT_EQ(eyesThere, std::string(c.missing) != "3999");
    if (eyesThere) {
      EXPECT_TRUE(Near(Part(face, "TapeEyes_Round")->localPosition(), {0.5f, -0.25f, 0.125f}));
    }
    if (std::string(c.missing) == "3999") {
      eng::Transform* horn = Part(face, "TapeHorn_Plain");
      ASSERT_NE(horn, nullptr);
      // The recorded -8000 is -8 degrees, which reads back as 352.
      EXPECT_NEAR(horn->localEulerAngles().x, 360 - 8, 1e-3f) << "a horn without children turns about x";
    }
    // The dressed face stays in the scene, so it is switched off before the next case makes
    // another of the same name.
    face->gameObject()->SetActive(false);
  }
}

// A candy-floss toy: its model under the candy-floss point, hidden, in its saved photo.
TEST_F(RavageSetUpTest, ACandyFlossToyWearsItsPhoto) {
  auto photo = std::make_shared<eng::Texture2D>(8, 8, eng::TextureFormat::RGBA32, false);
  // Saved under 200, the number that the record below carries as its analyse text; that is how
  // Rebuild finds the photo.
  SaveMgr::Instance().Save(200, photo);
  eng::GameObject* point = eng::GameObject::Create("CandyFlossPoint");
  point->transform()->SetPosition({1, 2, 3});
  step->candyFlossPoint = eng::Ref<eng::Transform>(point->transform());
  step->Rebuild(nullptr, Record(EPlayerDIYType::KCandyFloss, "200", "cookie_001"));
  EXPECT_EQ(Flags(), std::vector<std::string>{"isCandyFloss"});
  eng::GameObject* model = flowchart->GetGameObjectParameter("GoModel");
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(model->transform()->parent(), point->transform());
  // The point stands away from the origin, so the model has to sit at its parent's place and not
  // merely be parented to it.
  EXPECT_TRUE(Near(model->transform()->position(), {1, 2, 3}));
  eng::Material* material = model->GetComponent<eng::MeshRenderer>()->material();
  ASSERT_NE(material, nullptr);
  eng::Texture* worn = material->GetTexture("_MainTex");
  ASSERT_NE(worn, nullptr);
  // The photo is recognised by its width of 8, not by its pointer, so the test does not depend on
  // the save manager handing back the same object.
  EXPECT_EQ(worn->width(), 8);
}

}  // namespace
}  // namespace Kel
