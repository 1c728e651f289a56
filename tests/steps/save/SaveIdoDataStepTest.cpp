/*
 * Runs the step that turns a finished toy into a stored player record, and checks the record, its
 * photo files and the player level. Each test builds a chart of one step with named parameters,
 * lets it finish within a frame, then reads the result back through the save managers and the
 * disk. All runs of one test share the same world, so their records pile up and worker ids count
 * on from 1001, in the order of the runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "steps/save/SaveIdoDataStep.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "tests/world/IdleWorldFixture.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using Type = StepParameter::ParameterType;

// The picture has one colour throughout, so a single pixel read back later stands for all of it.
// With `readable` false, Apply gives up the pixels the CPU could read, which makes a photo that
// the step is given but cannot save.
std::shared_ptr<eng::Texture2D> Photo(const eng::Color& colour, bool readable = true) {
  auto photo = std::make_shared<eng::Texture2D>(8, 8, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) photo->SetPixel(x, y, colour);
  photo->Apply(false, !readable);
  return photo;
}

// Fills in the type and name only. The caller still has to set the value field that belongs to the
// type, for example IntegerValue for Type::Integer.
StepParameter Parameter(Type type, const std::string& name) {
  StepParameter p;
  p.Type = type;
  p.Name = name;
  return p;
}

// The saving step at the end of a one-step flowchart with the parameters the toy kinds
// hand it; no worker look exists here, so the records stay without workers.
class SaveIdoDataStepTest : public idle_test::IdleWorldTest {
 protected:
  SaveIdoDataStepTest() {
    BuildWorld({"..", ".."});
    BeginWorld();
  }

  // Builds the chart without starting it, which is left to Run. The parameters stand in for what
  // earlier steps would have written. The wire runs from -1, which is no operation's index, to
  // operation 0, the saving step, so that the step's start leads straight into it.
  StepFlowchart* Flowchart(EPlayerDIYType kind, const std::vector<StepParameter>& parameters) {
    auto* flowchart = eng::GameObject::Create("Chart")->AddComponent<StepFlowchart>();
    auto step = std::make_shared<SaveIdoDataStep>();
    step->DiyType = kind;
    StepFlowchartBuilder builder(*flowchart);
    for (const StepParameter& p : parameters) builder.Parameter(p);
    builder.Step("Save").Operation(step).Wire(-1, 0);
    return flowchart;
  }
  // Allows exactly one frame after Begin, so a step that waited longer would fail here. The ASSERT
  // leaves only this helper: a test goes on after a failed run, and its later checks may then fail
  // as a consequence.
  void Run(StepFlowchart* flowchart) {
    flowchart->Begin();
    engine->RunFrame(1.0 / 60);
    ASSERT_TRUE(flowchart->IsCompleted()) << "the step ends at once";
  }
  std::shared_ptr<AllPlayerData> Records() {
    return SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  }
  // Asks the file system and not SaveMgr, so a picture held only in memory would not count as
  // saved.
  bool PhotoFile(int id) { return std::filesystem::exists(persistent() / SaveMgr::PhotoFileName(id)); }
};

// Follows one toy through saving and loading. The worker gets id 1001, so its photo id is 1001 ×
// 100 = 100100, and the integer ToyType 2 ends up as the text "2" in prefabName.
TEST_F(SaveIdoDataStepTest, ASquishyToyKeepsItsPhotoUnderItsWorkerIdAndItsModelNumber) {
  const int levelBefore = GameData::Instance().PlayerLevel();
  auto photo = Photo(eng::Color(1, 0.5f, 0.25f, 1));
  StepParameter texture = Parameter(Type::Texture, "endColorTex");
  texture.TextureValue = eng::Ref<eng::Texture>(photo.get());
  StepParameter model = Parameter(Type::Integer, "ToyType");
  model.IntegerValue = 2;
  Run(Flowchart(EPlayerDIYType::KSquishy, {texture, model}));
  ASSERT_EQ(Records()->playerDataDic.size(), 1u);
  const PlayerData& record = *Records()->playerDataDic.at(1001);
  EXPECT_EQ(record.playerId, 1001);
  EXPECT_EQ(record.diyType, EPlayerDIYType::KSquishy);
  EXPECT_EQ(record.prefabName, "2");
  EXPECT_EQ(record.analyseData, "100100") << "the photo id is the worker id × 100";
  EXPECT_FALSE(record.isPutOnMap) << "it waits off the map";
  EXPECT_TRUE(PhotoFile(100100));
  EXPECT_EQ(GameData::Instance().PlayerLevel(), levelBefore + 1);

  // The restart comes between saving and loading so that the checks below speak of what was
  // stored, not of objects left over from the run above.
  Restart();
  auto saved = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  EXPECT_EQ(saved->MaxPlayerId, 1001) << "saved as it was added";
  ASSERT_EQ(saved->playerDataDic.count(1001), 1u);
  EXPECT_EQ(saved->playerDataDic.at(1001)->analyseData, "100100");
  auto loaded = SaveMgr::Instance().LoadPhoto(100100);
  ASSERT_TRUE(loaded);
  // Compared with the source photo's pixel and not with the colour given above: at eight bits a
  // channel 0.5 would be 127.5 of 255, which cannot be held exactly.
  EXPECT_EQ(loaded->GetPixel(3, 3), photo->GetPixel(3, 3));
}

// Saves three kinds one after another, so the ids tell the records apart: the tape toy is 1001,
// the candy floss 1002 and the groove box 1003. Changing the order of the runs changes every id
// checked below.
TEST_F(SaveIdoDataStepTest, ToyKindsPutTheirOwnPartsIntoTheRecord) {
  auto red = Photo(eng::Color(1, 0, 0, 1)), blue = Photo(eng::Color(0, 0, 1, 1));
  // The groove box's key piece, with its two printed textures on its material.
  eng::GameObject* key = eng::GameObject::Create("Key");
  auto* keyRenderer = key->AddComponent<eng::MeshRenderer>();
  // The test holds the material for as long as the renderer needs it, as the renderer is handed
  // only a raw pointer.
  auto keyMaterial = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
  keyMaterial->SetTexture("_vertexColorTex", red.get());
  keyMaterial->SetTexture("_particlesTex", blue.get());
  keyRenderer->SetSharedMaterial(keyMaterial.get());
  StepParameter keyParam = Parameter(Type::GameObject, "Key");
  keyParam.GameObjectValue = eng::Ref<eng::GameObject>(key);
  StepParameter modelName = Parameter(Type::String, "ModelName");
  modelName.StringValue = "heart";
  StepParameter texColor = Parameter(Type::Texture, "TexColor");
  texColor.TextureValue = eng::Ref<eng::Texture>(blue.get());
  StepParameter description = Parameter(Type::String, "analyseStr");
  description.StringValue = "1001#2001#3001#10#20#30#0#0#0";

  Run(Flowchart(EPlayerDIYType::KTape, {description}));
  Run(Flowchart(EPlayerDIYType::KCandyFloss, {texColor, modelName}));
  Run(Flowchart(EPlayerDIYType::KGrooveBox, {keyParam, modelName}));
  const auto& records = Records()->playerDataDic;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records.at(1001)->diyType, EPlayerDIYType::KTape);
  EXPECT_EQ(records.at(1001)->analyseData, "1001#2001#3001#10#20#30#0#0#0");
  EXPECT_EQ(records.at(1001)->prefabName, "");
  EXPECT_FALSE(PhotoFile(100100)) << "a tape toy is kept as its description";
  EXPECT_EQ(records.at(1002)->prefabName, "heart");
  EXPECT_EQ(records.at(1002)->analyseData, "100200");
  ASSERT_TRUE(PhotoFile(100200));
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(100200)->GetPixel(0, 0), eng::Color(0, 0, 1, 1)) << "a copy of TexColor";
  EXPECT_EQ(records.at(1003)->analyseData, "100300");
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(100300)->GetPixel(0, 0), eng::Color(1, 0, 0, 1)) << "_vertexColorTex at id";
  // The factor of 100 leaves room for a second picture: worker 1003 uses 100300 and 100301, while
  // worker 1004 would begin at 100400.
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(100301)->GetPixel(0, 0), eng::Color(0, 0, 1, 1)) << "_particlesTex at id + 1";
}

// Missing material costs a toy its photo but never its record. The squishy records still name a
// photo id, 100100 and 100200, though no file of that id exists, so a photo id in a record does
// not prove that there is a photo.
TEST_F(SaveIdoDataStepTest, AToyWithoutUsablePhotosIsSavedWithWhatItHas) {
  // Set up before the first run, so that the message logged during it is caught.
  eng::ConsoleCapture console;
  auto locked = Photo(eng::Color::white(), false);
  StepParameter texture = Parameter(Type::Texture, "endColorTex");
  texture.TextureValue = eng::Ref<eng::Texture>(locked.get());
  StepParameter model = Parameter(Type::Integer, "ToyType");
  model.IntegerValue = 1;
  Run(Flowchart(EPlayerDIYType::KSquishy, {texture, model}));  // not readable
  Run(Flowchart(EPlayerDIYType::KSquishy, {model}));           // no photo at all
  StepParameter modelName = Parameter(Type::String, "ModelName");
  modelName.StringValue = "cube";
  Run(Flowchart(EPlayerDIYType::KGrooveBox, {modelName}));  // no key piece
  const auto& records = Records()->playerDataDic;
  ASSERT_EQ(records.size(), 3u) << "every toy is kept";
  EXPECT_EQ(records.at(1001)->analyseData, "100100");
  EXPECT_EQ(records.at(1002)->analyseData, "100200");
  EXPECT_EQ(records.at(1003)->prefabName, "cube");
  // 100301 is in the list because a groove box has two pictures, and neither may appear without
  // the key piece.
  for (int id : {100100, 100200, 100300, 100301}) EXPECT_FALSE(PhotoFile(id)) << id;
  EXPECT_TRUE(console.Contains("saved without its photo"));
}

// MaxPlayerId staying at 1000 shows that no worker id was used up, so the next toy saved would
// still get 1001. The level rises whether or not a record was made.
TEST_F(SaveIdoDataStepTest, AStepOfNoToyKindSavesNothingButStillRaisesTheLevel) {
  const int levelBefore = GameData::Instance().PlayerLevel();
  Run(Flowchart(EPlayerDIYType::KNone, {}));
  EXPECT_TRUE(Records()->playerDataDic.empty());
  EXPECT_EQ(Records()->MaxPlayerId, 1000);
  EXPECT_EQ(GameData::Instance().PlayerLevel(), levelBefore + 1);
}

}  // namespace
}  // namespace Kel
