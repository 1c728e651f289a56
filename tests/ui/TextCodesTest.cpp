/*
 * Checks the text colour codes and the components that fit rectangles to the screen or to a child.
 * The colour and covering-size tests call static functions and need no engine, so they use plain
 * TEST. The component tests run on the UI fixture, because they need game objects, a screen
 * resolution and text measuring.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/widgets/AdjustSize.h"
#include "ui/widgets/QvHalfUIStrench.h"
#include "ui/widgets/QvUIStrench.h"
#include "ui/widgets/TextExtention.h"

namespace uitest {
namespace {

using Kel::TextExtention;

TEST(TextExtentionTest, ColourCodesBecomeRuns) {
  // A code opens a run that lasts until the next code or the end of the text, and text before the
  // first code stays bare. A code followed directly by another leaves an empty run, and a "#" that
  // starts no known code stays as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"ab#Gcd#Yef", "ab<color=#4eff00>cd</color><color=#fcff00>ef</color>"},
      {"#Ha", "<color=#ffffff>a</color>"},
      {"x#ay", "x#ay"},
      {"plain text", "plain text"},
      {"", ""},
      {"#G#Yab", "<color=#4eff00></color><color=#fcff00>ab</color>"},
      {"#Ga#Gb", "<color=#4eff00>a</color><color=#4eff00>b</color>"},
      {"ab#R", "ab<color=#e83828></color>"},
      {"#g lower", "#g lower"},
      {"##G", "#<color=#4eff00></color>"},
      {"金币#U100#W个", "金币<color=#41220e>100</color><color=#ffffff>个</color>"},
      {"#", "#"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(TextExtention::Fix(nullptr, in), out) << in;
  EXPECT_EQ(TextExtention::GetColorSymbol("#H"), "#ffffff");
  EXPECT_EQ(TextExtention::GetColorSymbol("#Q"), "#ffffff");
  EXPECT_EQ(TextExtention::GetColorSymbol("#B"), "#00e4ff");
  EXPECT_TRUE(TextExtention::IsColorSymbol("#H"));
  EXPECT_FALSE(TextExtention::IsColorSymbol("#h"));
}

TEST(QvUIStrenchTest, CoveringSizes) {
  EXPECT_EQ(Kel::QvUIStrench::StrenchSize(750, 1334), eng::Vector2(750, 1334));
  EXPECT_EQ(Kel::QvUIStrench::StrenchSize(1500, 2668), eng::Vector2(750, 1334));
  // The 750 x 1334 design is enlarged in proportion until it covers the screen's shape, with
  // fractions dropped. For 1080 x 2340 the height is 750 * 2340 / 1080 = 1625 and the width 1625 *
  // 750 / 1334 = 913.6, so 913.
  EXPECT_EQ(Kel::QvUIStrench::StrenchSize(1080, 2340), eng::Vector2(913, 1625));
  EXPECT_EQ(Kel::QvUIStrench::StrenchSize(1536, 2048), eng::Vector2(1000, 1778));
}

class LayoutFittingTest : public UIFrameworkTest {};

TEST_F(LayoutFittingTest, StrenchComponentsSizeAtCreation) {
  engine.platform().screen().SetResolution(1080, 2340, true);
  eng::GameObject* full = eng::GameObject::Create("Full");
  // The rectangle must exist before the component is added, because the size is set at that
  // moment.
  eng::RectTransform::Ensure(full);
  full->AddComponent<Kel::QvUIStrench>();
  EXPECT_EQ(eng::RectTransform::Of(full)->sizeDelta(), eng::Vector2(913, 1625));

  auto half = eng::GameObject::CreateDetached("Half");
  eng::RectTransform::Ensure(half.get());
  // The side is chosen on the detached template, so the copy made by Instantiate already has it
  // when it sizes itself.
  half->AddComponent<Kel::QvHalfUIStrench>()->isLeft = true;
  eng::GameObject* left = eng::GameObject::Instantiate(half.get());
  EXPECT_EQ(eng::RectTransform::Of(left)->sizeDelta(), eng::Vector2(456.5f, 1625));
  // The half is 456.5 wide, so a centre at -228.25 puts its right edge exactly on the middle of
  // the parent.
  EXPECT_FLOAT_EQ(left->transform()->localPosition().x, -913.0f / 4);

  // Without a rectangle at creation nothing happens.
  eng::GameObject* plain = eng::GameObject::Create("Plain");
  plain->AddComponent<Kel::QvUIStrench>();
  EXPECT_EQ(eng::RectTransform::Of(plain), nullptr);
}

TEST_F(LayoutFittingTest, AdjustSizeTakesTheFittedChildSize) {
  eng::GameObject* frame = eng::GameObject::Create("Frame");
  eng::RectTransform::Ensure(frame);
  eng::GameObject* label = eng::GameObject::Create("Label");
  label->transform()->SetParent(frame->transform(), false);
  eng::RectTransform::Ensure(label)->SetSizeDelta({100, 10});
  auto* text = label->AddComponent<eng::Text>();
  text->SetFontSize(24);
  text->SetText("宽度");
  auto* fitter = label->AddComponent<eng::ContentSizeFitter>();
  fitter->SetHorizontalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(eng::ContentSizeFitter::FitMode::MinSize);
  auto* adjust = frame->AddComponent<Kel::AdjustSize>();
  adjust->child = eng::Ref<eng::RectTransform>(eng::RectTransform::Of(label));
  adjust->UpdateSizeDelta();
  const eng::Vector2 size = eng::RectTransform::Of(frame)->sizeDelta();
  // The label starts at 100 x 10, so matching the preferred width and a height of 0 shows that the
  // fitted size is used, not the old one.
  EXPECT_FLOAT_EQ(size.x, text->preferredWidth());
  EXPECT_FLOAT_EQ(size.y, 0);  // a "minimum size" fit reads the minimum height
}

}  // namespace
}  // namespace uitest
