/*
 * Checks how a toy's colours are stored, chosen and applied. The fixture builds a colour manager
 * from an inline template, and two tests read its sets, sprites and groove materials back by item
 * kind or index. The third test lets a colour component write its entries into a renderer's
 * materials, and the last draws colour lists from a recommended and a random pool. The draws use
 * the engine's random generator, so that test seeds it before its first draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/GameUtil.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "paint/toys/AreaColor.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/ToyColorInfo.h"
#include "tests/paint/toys/ToySceneTest.h"

namespace Kel::toytest {
namespace {

using eng::Color;

// Turns colours into RRGGBBAA text, so a failed comparison prints readable values and channels are
// compared as bytes.
std::vector<std::string> Hex(const std::vector<Color>& colors) {
  std::vector<std::string> out;
  for (const Color& c : colors) out.push_back(GameUtil::ColorToHex(c));
  return out;
}

class ColorSetTest : public ToySceneTest {
 protected:
  // The making scene's colour sets, as a scene gives them (half-transparent swatches).
  ColorMgr* MakeColorMgr() {
    // The alphas here are deliberately not opaque: 80 and 00 in the first set and 40 in the toy
    // set must come out as FF, while the cookie set's 44 and the second set's 88 and CC must
    // survive.
    auto tpl = eng::TemplateLoader::Load(R"({
      "name": "ColorSets",
      "components": [{"$type": "ColorMgr",
        "m_lstColors1": ["#FF000080", "#00FF0000"],
        "m_toyColors": ["#0000FF40"],
        "m_cookieColors": ["#11223344"],
        "m_lstColors2": ["#55667788", "#99AABBCC"],
        "RavageName": ["press", "pinch"],
        "FallToyAnis": [{"Name": "throw1", "Pos": [0, 1, 2]}, {"Name": "throw2", "Pos": [3, 0, 0]}]}]})",
                                          "colors");
    EXPECT_TRUE(tpl);
    // EXPECT_TRUE only records a failure and carries on, so this return keeps the null template
    // from being dereferenced. Callers assert on the returned pointer for the same reason.
    if (!tpl) return nullptr;
    return eng::GameObject::Instantiate(tpl.get())->GetComponent<ColorMgr>();
  }
};

TEST_F(ColorSetTest, SetsByItemKindWithSolidGeneralAndToyColours) {
  ColorMgr* colors = MakeColorMgr();
  ASSERT_TRUE(colors);
  EXPECT_EQ(ColorMgr::Instance(), colors);
  EXPECT_EQ(Hex(colors->m_lstColors1), (std::vector<std::string>{"FF0000FF", "00FF00FF"}));
  EXPECT_EQ(Hex(colors->m_toyColors), (std::vector<std::string>{"0000FFFF"}));
  EXPECT_EQ(Hex(colors->m_cookieColors), (std::vector<std::string>{"11223344"})) << "keeps its alpha";
  EXPECT_EQ(Hex(colors->m_lstColors2), (std::vector<std::string>{"55667788", "99AABBCC"}));
  ASSERT_EQ(colors->FallToyAnis.size(), 2u);
  EXPECT_EQ(colors->FallToyAnis[1].Name, "throw2");
  EXPECT_EQ(colors->FallToyAnis[0].Pos, eng::Vector3(0, 1, 2));

  struct Case {
    EItemType kind;
    const std::vector<Color>* set;
  };
  // Four kinds share the first set, including kNone and kModel, which have no colour set of their
  // own here. Addresses are compared, because sets with equal contents would hide a wrong choice.
  const Case cases[] = {
      {EItemType::kColor, &colors->m_lstColors1},        {EItemType::kNone, &colors->m_lstColors1},
      {EItemType::kModel, &colors->m_lstColors1},        {EItemType::WaterInjection, &colors->m_lstColors1},
      {EItemType::kToyColor, &colors->m_toyColors},      {EItemType::kCookieColor, &colors->m_cookieColors},
      {EItemType::kGrooveColor, &colors->m_lstColors2},
  };
  for (const Case& c : cases) EXPECT_EQ(&colors->GetColorByItemType(c.kind), c.set) << static_cast<int>(c.kind);
  // The template gave this set one colour, so a size of 2 afterwards shows that the caller's
  // push_back reached the manager's own list.
  colors->GetColorByItemType(EItemType::kToyColor).push_back(Color(0, 0, 0, 1));
  EXPECT_EQ(colors->m_toyColors.size(), 2u) << "the set itself, not a copy";

  // These shared pointers keep the two sprites alive until the test ends, while the manager's
  // lists are filled from raw pointers.
  auto icon = std::make_shared<eng::Sprite>();
  auto model = std::make_shared<eng::Sprite>();
  colors->m_ravageSprites = {eng::Ref<eng::Sprite>(icon.get())};
  colors->m_modelSprites = {eng::Ref<eng::Sprite>(model.get())};
  EXPECT_EQ(colors->GetSpriteByItemType(EItemType::kRavageIcon)[0].get(), icon.get());
  EXPECT_EQ(colors->GetSpriteByItemType(EItemType::kModel)[0].get(), model.get());
  // A colour kind is neither a ravage icon nor a model, yet it gets the model sprites: that list
  // is the fallback.
  EXPECT_EQ(colors->GetSpriteByItemType(EItemType::kColor)[0].get(), model.get());
}

TEST_F(ColorSetTest, GrooveMaterialsByIndexAndTheScratchList) {
  ColorMgr* colors = MakeColorMgr();
  ASSERT_TRUE(colors);
  // Capturing starts before the first refused lookup, because the count below covers both that one
  // and the one for index -1.
  eng::ConsoleCapture console;
  EXPECT_EQ(colors->GetMatGroove(0), nullptr) << "no materials";
  std::vector<std::shared_ptr<eng::Material>> materials;
  for (int i = 0; i < 3; ++i) {
    materials.push_back(std::make_shared<eng::Material>());
    colors->m_lstMatGroove.emplace_back(materials.back().get());
  }
  struct Case {
    int index, expected;
  };
  // An index past the end is clamped to the last material: with three materials, 3 and 100 both
  // give number 2. A negative index is refused instead.
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{100, 2}})
    EXPECT_EQ(colors->GetMatGroove(c.index), materials[size_t(c.expected)].get()) << c.index;
  EXPECT_EQ(colors->GetMatGroove(-1), nullptr);
  // Errors and infos are added together, so the test does not fix which level each refusal uses. A
  // total of 2 also means the clamped lookups logged at neither level.
  EXPECT_EQ(console.Count(eng::LogType::Error) + console.Count(eng::LogType::Info), 2) << "both refusals logged";

  colors->SetColorTmp({Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
  colors->SetColorTmp({Color(0, 0, 1, 0.5f)});
  EXPECT_EQ(Hex(colors->ColorTmp()), (std::vector<std::string>{"0000FF80"})) << "written over, not added to";
  // A setter that emptied its list before reading the argument could lose the colours when handed
  // its own list, so the size must still be 1.
  colors->SetColorTmp(colors->ColorTmp());
  EXPECT_EQ(colors->ColorTmp().size(), 1u) << "its own list given back";
  // Only the alpha changes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153, which is 33, 66 and 99
  // in hex, and the alpha of 0 becomes FF.
  EXPECT_EQ(GameUtil::ColorToHex(ColorMgr::TurnColor(Color(0.2f, 0.4f, 0.6f, 0))), "336699FF");
}

TEST_F(ColorSetTest, PresetColoursGoToTheRenderersOwnMaterialsOfTheirSlots) {
  eng::GameObject* toy = eng::GameObject::Create("toy");
  auto* renderer = toy->AddComponent<eng::MeshRenderer>();
  std::vector<std::shared_ptr<eng::Material>> shared;
  for (const char* name : {"body", "face", "ears"}) {
    shared.push_back(std::make_shared<eng::Material>());
    shared.back()->SetName(name);
    // Each slot starts white, so a slot that no entry touches can be told from a coloured one.
    shared.back()->SetColor("_Color", Color::white());
  }
  renderer->SetSharedMaterials({shared[0].get(), shared[1].get(), shared[2].get()});
  auto* info = toy->AddComponent<ToyColorInfo>();
  auto entry = [](int index, Color color) {
    MatColor m;
    m.matIndex = index;
    m.matColor = color;
    return m;
  };
  // Slots run from 0 to 2, so the entries for 5 and -1 must be skipped without harm. Slot 2
  // appears twice: lookup returns the first entry, red, but applying them in order leaves the
  // last, cyan.
  info->MatColors = {entry(2, Color(1, 0, 0, 1)), entry(5, Color(0, 1, 0, 1)), entry(-1, Color(0, 0, 1, 1)),
                     entry(0, Color(0, 0, 0, 1)), entry(2, Color(0, 1, 1, 1))};
  EXPECT_EQ(info->FindMatColorByIndex(2), &info->MatColors[0]) << "the first of two";
  EXPECT_EQ(info->FindMatColorByIndex(1), nullptr);

  info->ApplyColors();
  // Read only after ApplyColors, since by then the slots hold the renderer's own copies. The
  // shared materials must stay white, or other users of them would be recoloured too.
  const std::vector<eng::Material*> own = renderer->sharedMaterials();
  EXPECT_EQ(GameUtil::ColorToHex(own[0]->GetColor("_Color")), "000000FF");
  EXPECT_EQ(GameUtil::ColorToHex(own[1]->GetColor("_Color")), "FFFFFFFF") << "no entry for the face";
  EXPECT_EQ(GameUtil::ColorToHex(own[2]->GetColor("_Color")), "00FFFFFF") << "entries apply in order";
  for (const auto& m : shared) EXPECT_EQ(GameUtil::ColorToHex(m->GetColor("_Color")), "FFFFFFFF") << m->name();

  // Each entry gets the renderer, even those whose index fits no slot.
  info->OnMatColorChanged();
  for (const MatColor& m : info->MatColors) EXPECT_EQ(m.mRenderer.get(), renderer);
  // An empty slot still takes its place in the list as "none", so the index in each pair stays the
  // real slot number.
  renderer->SetSharedMaterials({shared[0].get(), nullptr});
  EXPECT_EQ(info->PopupMatIndices(), (std::vector<std::pair<std::string, int>>{{"body", 0}, {"none", 1}}));

  // Without a renderer, or without materials, nothing happens.
  auto* bare = eng::GameObject::Create("bare")->AddComponent<ToyColorInfo>();
  bare->MatColors = {entry(0, Color(1, 0, 0, 1))};
  bare->ApplyColors();
  bare->gameObject()->AddComponent<eng::MeshRenderer>();
  bare->ApplyColors();
  EXPECT_TRUE(bare->PopupMatIndices().empty());
}

TEST_F(ColorSetTest, AreaColoursOfferTheRecommendedOnesAndKeepTheirDraw) {
  const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), white(1, 1, 1, 1), black(0, 0, 0, 1);
  auto has = [](const std::vector<Color>& list, const Color& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  AreaColor area;
  area.recommandColors = {red, green};
  area.randomColors = {blue, white, black};
  // A fixed seed makes the draws the same on each run.
  engine->random().InitState(7);

  // Both recommended colours must be in, and the third comes from the random pool. Membership is
  // checked rather than position, as the order is not promised.
  const std::vector<Color> three = area.GetColors(3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(has(three, red) && has(three, green));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(area.GetColors(3), three) << "the same count gives the same list";

  const std::vector<Color> two = area.GetColors(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_TRUE(has(two, red) && has(two, green)) << "drawn anew, recommended first";
  EXPECT_EQ(area.GetColors(1).size(), 1u);

  // A pool of five asked for eight: five colours, and the same five in the same order again.
  const std::vector<Color> all = area.GetColors(8);
  ASSERT_EQ(all.size(), 5u);
  for (const Color& c : {red, green, blue, white, black}) EXPECT_TRUE(has(all, c));
  // The list holds 5 colours although 8 were asked for. Comparing the list's size with the count
  // would therefore cause a new draw on each call, so the remembered request has to be what
  // decides.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(area.GetColors(8), all);
  EXPECT_TRUE(area.GetColors(0).empty());
  EXPECT_TRUE(area.GetColors(-2).empty());

  EXPECT_EQ(area.GetRecommandColor(), red);
  eng::ConsoleCapture console;
  // With no recommended colours the result is a default Color plus a log message, not a read from
  // an empty list.
  EXPECT_EQ(AreaColor().GetRecommandColor(), Color());
  EXPECT_TRUE(console.Contains(" RecommondColor is null"));
}

}  // namespace
}  // namespace Kel::toytest
