// Loaders for sounds, materials, meshes and shaders, read from bundles as the game reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using eng::AssetKind;
using Kel::AssetBundleManager;

std::string Png(int width, int height) {
  // The pixels are never set, since the tests look at the size alone. The encoded bytes go into a
  // string because that is how an entry's data is given.
  eng::Texture2D texture(width, height);
  const auto bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

// 16-bit mono PCM.
std::string Wav(const std::vector<int16_t>& samples, int rate = 8000) {
  // Copies the number's bytes as they lie in memory. WAV fields are stored lowest byte first, so
  // this relies on a little-endian machine, as does appending the samples below.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // Two bytes a sample. Four samples give 8 data bytes, a RIFF size of 36 + 8 = 44 and, at 8000
  // samples a second, a byte rate of 16000.
  const uint32_t bytes = uint32_t(samples.size() * 2);
  std::string wav = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
                    u16(2) + u16(16) + "data" + u32(bytes);
  wav.append(reinterpret_cast<const char*>(samples.data()), bytes);
  return wav;
}

class LoadersTest : public BundleTest {
 protected:
  // Bundle "look" holds the entries; its textures come from bundle "skin".
  void Open(std::vector<EntrySpec> entries) {
    // The entries were taken by value, so adding the folder here leaves the caller's own list as
    // it was.
    for (EntrySpec& e : entries) e.path = "Assets/Bundles/look/" + e.path;
    WriteContent({{"look.qv", {"skin.qv"}, std::move(entries)},
                  {"skin.qv", {}, {{"Assets/Bundles/skin/Checker.png", AssetKind::Texture, Png(4, 2), ""}}}});
    // A failed ASSERT returns from this helper alone, not from the test that called it. The tests'
    // own null checks on what they load then stop them.
    ASSERT_TRUE(Init());
  }
  template <class T>
  T* Load(const std::string& name) {
    // The name is looked up in bundle "look". A failed load gives null, which the refusal tests
    // rely on. The cast is unchecked and trusts LoadResource to hand back an asset of type T; the
    // raw pointer returned owns nothing.
    auto handle = AssetBundleManager::LoadResource<T>("look", name);
    return handle ? static_cast<T*>(handle->asset()) : nullptr;
  }
};

TEST_F(LoadersTest, ClipsAndControllersAreMadeFromTheirFieldsAndAnAnimatorPlaysThem) {
  // The controller names its clip by bundle and stem, "look/Hop", so loading the controller has to
  // load a second entry of the same bundle. The clip is never asked for directly.
  Open({{"Hop.anim", AssetKind::Object, R"({"$type": "AnimationClip", "length": 1, "loop": true,
          "curves": [{"path": "Body", "property": "localPosition.y",
                      "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 2}, {"time": 1, "value": 0}]}]})", ""},
        {"Toy.controller", AssetKind::Object, R"({"$type": "AnimatorController", "layers": [{"defaultState": "hop",
          "states": [{"name": "rest"}, {"name": "hop", "clip": {"$asset": "look/Hop"}}]}]})", ""},
        {"Bad.anim", AssetKind::Object, R"({"$type": "Animator"})", ""},
        {"Odd.anim", AssetKind::Object, R"({"$type": "AnimationClip", "length": "long"})", ""}});
  auto* controller = Load<eng::AnimatorController>("Toy");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->name(), "Toy");
  ASSERT_EQ(controller->animationClips().size(), 1u);
  EXPECT_FLOAT_EQ(controller->animationClips()[0]->length(), 1);
  eng::GameObject* toy = eng::GameObject::Create("Toy");
  // The curve's path "Body" is matched against the names of objects below the animator, so the
  // name and the parent both have to be right for the curve to find its target.
  eng::GameObject* body = eng::GameObject::Create("Body");
  body->transform()->SetParent(toy->transform(), false);
  auto* animator = toy->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  // A quarter of a second is halfway between the keys at 0 and 0.5, whose values are 0 and 2, so a
  // straight line gives 1. The test asks for more than 0.5 and so leaves the exact interpolation
  // open.
  animator->Update(0.25f);
  EXPECT_GT(body->transform()->localPosition().y, 0.5f) << "the default state plays its clip";
  // This capture hides the fixture's console for the rest of the test, so the message looked for
  // below must come from the two loads that follow it.
  eng::ConsoleCapture console;
  EXPECT_EQ(Load<eng::Object>("Bad"), nullptr) << "a component is not made from a file of fields";
  EXPECT_EQ(Load<eng::Object>("Odd"), nullptr);
  EXPECT_TRUE(console.Contains("length"));
}

TEST_F(LoadersTest, AMaterialTakesItsShaderValuesKeywordsQueueAndTexturesFromOtherBundles) {
  // The three colour forms differ on purpose: _Color has four numbers and keeps its alpha of 0.5,
  // while _Tint has three and gets an alpha of 1.
  Open({{"Red.mat", AssetKind::Material, R"({"shader": "Standard",
          "properties": {"_Color": [1, 0, 0, 0.5], "_Glossiness": 0.25, "_Tint": [0, 1, 0],
                         "_MainTex": {"$asset": "skin/Checker", "scale": [2, 3], "offset": [0.5, 0]}},
          "keywords": ["_EMISSION"], "renderQueue": 2450})", ""}});
  auto* red = Load<eng::Material>("Red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->name(), "Red");
  EXPECT_EQ(red->shader(), eng::Shader::Find("Standard"));
  EXPECT_EQ(red->GetColor("_Color"), eng::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(red->GetColor("_Tint"), eng::Color(0, 1, 0, 1)) << "three numbers are an opaque colour";
  EXPECT_FLOAT_EQ(red->GetFloat("_Glossiness"), 0.25f);
  EXPECT_TRUE(red->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(red->renderQueue(), 2450);
  // The material hands out its texture as a base type, so the cast also proves that the reference
  // led to a real Texture2D. Its width of 4 matches the picture Open puts in bundle "skin".
  auto* texture = dynamic_cast<eng::Texture2D*>(red->mainTexture());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(red->mainTextureScale(), eng::Vector2(2, 3));
  EXPECT_EQ(red->mainTextureOffset(), eng::Vector2(0.5f, 0));

  // The material's bundle holds the texture: sweeps leave it while the material is loaded.
  engine->RunFrames(3, kFrame);
  EXPECT_TRUE(red->mainTexture() && red->mainTexture()->alive());
}

TEST_F(LoadersTest, FaultyMaterialsFallBackAndSayWhy) {
  Open({{"Ghost.mat", AssetKind::Material, R"({"shader": "No/Such", "properties": {"_Color": [1, 0, 0, 1]}})", ""},
        {"Odd.mat", AssetKind::Material,
         R"({"shader": "Standard", "properties": {"_Color": "red", "_MainTex": {"$asset": "skin/None"}, "_Glossiness": 0.5},
             "renderQueue": "late"})", ""},
        {"Broken.mat", AssetKind::Material, "{", ""}});
  auto* ghost = Load<eng::Material>("Ghost");
  ASSERT_NE(ghost, nullptr);
  // An unknown shader does not fail the load: the material gets the error shader and still keeps
  // the values from its file, such as _Color.
  EXPECT_EQ(ghost->shader(), eng::Shader::ErrorShader());
  EXPECT_TRUE(console.Contains("no shader is named \"No/Such\""));
  EXPECT_EQ(ghost->GetColor("_Color"), eng::Color(1, 0, 0, 1));

  auto* odd = Load<eng::Material>("Odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_FLOAT_EQ(odd->GetFloat("_Glossiness"), 0.5f) << "one bad property spoils none of the others";
  // The expected colour is read from a fresh material with the same shader, so the test does not
  // repeat the shader's default and keeps working if that changes.
  EXPECT_EQ(odd->GetColor("_Color"), eng::Material(eng::Shader::Find("Standard")).GetColor("_Color"));
  EXPECT_TRUE(console.Contains("property _Color is left at its default"));
  EXPECT_TRUE(console.Contains("the texture \"skin/None\" was not found"));
  EXPECT_EQ(odd->renderQueue(), eng::Shader::Find("Standard")->renderQueue());

  // Faulty fields fall back to defaults, but text that cannot be parsed leaves nothing to build
  // from, so here the load gives null.
  EXPECT_EQ(Load<eng::Material>("Broken"), nullptr);
  EXPECT_TRUE(console.Contains("Broken.mat is not a JSON object"));
}

TEST_F(LoadersTest, AMeshKeepsItsListsAndWorksOutWhatIsMissing) {
  // The quad leaves out its normals and the tilted mesh supplies its own, so the two cover both
  // ways in which a mesh comes by them.
  Open({{"Quad.mesh", AssetKind::Mesh, R"({"vertices": [[0, 0, 0], [2, 0, 0], [0, 1, 0], [2, 1, 0]],
          "uv": [[0, 0], [1, 0], [0, 1], [1, 1]], "uv2": [[0, 0], [0, 0], [0, 0], [1, 1]],
          "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1], [1, 1, 1, 1]],
          "submeshes": [[0, 2, 1], [2, 3, 1]]})", ""},
        {"Tilted.mesh", AssetKind::Mesh, R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
          "normals": [[0, 1, 0], [0, 1, 0], [0, 1, 0]], "submeshes": [[0, 2, 1]]})", ""}});
  auto* quad = Load<eng::Mesh>("Quad");
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->name(), "Quad");
  EXPECT_EQ(quad->vertexCount(), 4);
  ASSERT_EQ(quad->subMeshCount(), 2);
  EXPECT_EQ(quad->GetTriangles(1), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(quad->uv()[3], eng::Vector2(1, 1));
  EXPECT_EQ(quad->uv2()[3], eng::Vector2(1, 1));
  EXPECT_EQ(quad->colors()[1], eng::Color(0, 1, 0, 1));
  ASSERT_EQ(quad->normals().size(), 4u) << "normals are recalculated when absent";
  // The quad is flat in the z plane, so each normal points along z. The absolute value leaves open
  // which of the two sides it faces.
  for (const eng::Vector3& n : quad->normals()) EXPECT_NEAR(std::abs(n.z), 1.0f, 1e-5f);
  // The corners run from (0, 0, 0) to (2, 1, 0), which gives the centre (1, 0.5, 0) and a size
  // with no depth.
  EXPECT_EQ(quad->bounds().center(), eng::Vector3(1, 0.5f, 0));
  EXPECT_EQ(quad->bounds().size(), eng::Vector3(2, 1, 0));

  auto* tilted = Load<eng::Mesh>("Tilted");
  ASSERT_NE(tilted, nullptr);
  // The triangle lies in the z plane, so a recalculated normal would point along z. The given one
  // points along y, which shows that it was not overwritten.
  EXPECT_EQ(tilted->normals()[0], eng::Vector3(0, 1, 0)) << "given normals are kept";
}

TEST_F(LoadersTest, MalformedMeshesAreRefusedWithTheReason) {
  struct Case {
    const char* file;
    const char* text;
    const char* error;
  };
  // With three vertices the valid indices are 0 to 2, so 3 is the first one too high and -1 the
  // first too low. A list of two indices is refused because triangles need multiples of three.
  const std::vector<Case> cases = {
      {"NotJson.mesh", "[", "is not JSON"},
      {"NoVertices.mesh", R"({"submeshes": []})", "a mesh is an object with \"vertices\""},
      {"ShortUv.mesh", R"({"vertices": [[0,0,0],[1,0,0]], "uv": [[0,0]]})", "\"uv\" has 1 items for 2 vertices"},
      {"FlatVertex.mesh", R"({"vertices": [[0,0]]})", "an item of \"vertices\" is not 3 numbers"},
      {"Index.mesh", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "submeshes": [[0,1,3]]})", "a triangle index is not a vertex number below 3"},
      {"Negative.mesh", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "submeshes": [[0,1,-1]]})", "a triangle index is not a vertex number below 3"},
      {"Partial.mesh", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "submeshes": [[0,1]]})", "a sub-mesh is not a list of whole triangles"},
  };
  std::vector<EntrySpec> entries;
  for (const Case& c : cases) entries.push_back({c.file, AssetKind::Mesh, c.text, ""});
  Open(entries);
  for (const Case& c : cases) {
    std::string name = c.file;
    // Assets are asked for by stem, so "ShortUv.mesh" becomes "ShortUv", while the message is
    // expected to carry the full file name.
    name.erase(name.find('.'));
    EXPECT_EQ(Load<eng::Mesh>(name), nullptr) << c.file;
    EXPECT_TRUE(console.Contains(std::string(c.file) + ": " + c.error)) << c.file;
  }
}

TEST_F(LoadersTest, AShaderEntryNamesARegisteredShader) {
  // An entry may be the bare shader name or a JSON object with a "name". The newline after
  // "Unlit/Color" has to be trimmed, or the lookup would miss.
  Open({{"Flat.shader", AssetKind::Shader, "Unlit/Color\n", ""},
        {"Lit.shader", AssetKind::Shader, R"({"name": "Standard"})", ""},
        {"Lost.shader", AssetKind::Shader, "No/Such", ""}});
  EXPECT_EQ(Load<eng::Shader>("Flat"), eng::Shader::Find("Unlit/Color"));
  EXPECT_EQ(Load<eng::Shader>("Lit"), eng::Shader::Find("Standard"));
  // An unknown name gives the error shader rather than null, so whatever uses the shader still has
  // one.
  EXPECT_EQ(Load<eng::Shader>("Lost"), eng::Shader::ErrorShader());
  EXPECT_TRUE(console.Contains("Lost.shader: no shader is named \"No/Such\""));
}

TEST(ShaderEntryTest, ClosingItsBundleLeavesTheRegisteredShaderAlone) {
  eng::AssetBundleWriter writer;
  writer.AddText("Assets/Bundles/look/Flat.shader", AssetKind::Shader, "Unlit/Color");
  auto bundle = eng::AssetBundle::LoadFromMemory(writer.Finish());
  ASSERT_TRUE(bundle);
  eng::Shader* shader = eng::Shader::Find("Unlit/Color");
  ASSERT_TRUE(shader);
  // Equal pointers show that the entry resolves to the registered shader itself and not to a copy.
  // That is why unloading with objects must pass it over: every other user of the shader shares
  // it.
  EXPECT_EQ(bundle->LoadAsset<eng::Shader>("Flat").get(), shader);
  bundle->Unload(true);
  EXPECT_TRUE(shader->alive()) << "a bundle that only names a shader does not own it";
  EXPECT_EQ(eng::Shader::Find("Unlit/Color"), shader);
}

TEST_F(LoadersTest, SoundsDecodeIntoClipsAndNoiseIsRefused) {
  // The length of 16 is given because the noise holds zero bytes, at which a plain C string would
  // end. It starts like a WAV file but has no format or data part, so checking the opening bytes
  // is not enough.
  Open({{"Pop.wav", AssetKind::Audio, Wav({0, 16384, -16384, 32767}), ""},
        {"Noise.wav", AssetKind::Audio, std::string("RIFF\x04\0\0\0WAVEjunk", 16), ""}});
  auto* pop = Load<eng::AudioClip>("Pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->name(), "Pop");
  EXPECT_EQ(pop->samples(), 4);
  EXPECT_EQ(pop->frequency(), 8000);
  // Sample 1 is 16384, half of the 16-bit range, so it decodes to about 0.5. The tolerance covers
  // scaling by either 32767 or 32768.
  EXPECT_NEAR(pop->Sample(1, 0), 0.5f, 1e-4f);
  EXPECT_EQ(Load<eng::AudioClip>("Noise"), nullptr);
  EXPECT_TRUE(console.Contains("Noise.wav is not a WAV or OGG sound"));
}

}  // namespace
}  // namespace bundles_test
