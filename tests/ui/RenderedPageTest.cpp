#include <gtest/gtest.h>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/page/UI.h"

namespace uitest {
namespace {

// A page whose button row is laid out by a horizontal group: the buttons' pixels must
// be where the layout put them, above the page's dimming mask.
TEST_F(UIFrameworkTest, RenderedPageShowsItsButtonsWhereTheLayoutSays) {
  auto page = AddTemplate("test", "PageA", {600, 400}, false);
  page->GetComponent<eng::Image>()->SetColor(eng::Color::white());
  auto row = eng::GameObject::CreateDetached("Row");
  row->transform()->SetParent(page->transform(), false);
  eng::RectTransform* rowRect = eng::RectTransform::Ensure(row.get());
  rowRect->SetSizeDelta({500, 100});
  rowRect->SetAnchoredPosition({0, -100});
  auto* group = row->AddComponent<eng::HorizontalLayoutGroup>();
  group->SetPadding({10, 10, 10, 10});
  group->SetSpacing(20);
  const eng::Color colours[] = {eng::Color::red(), eng::Color::blue()};
  for (int i = 0; i < 2; ++i) {
    auto button = eng::GameObject::CreateDetached(i == 0 ? "Sure" : "Cancel");
    button->transform()->SetParent(row->transform(), false);
    eng::RectTransform::Ensure(button.get());
    button->AddComponent<eng::Image>()->SetColor(colours[i]);
    button->AddComponent<eng::Button>();
    button->AddComponent<eng::LayoutElement>()->SetFlexibleWidth(1);
  }

  auto info = Info("PageA", Kel::UI::s_popWin, Kel::EnumMaskStatus::kOnlyShow);
  Kel::UIManager::Instance().ShowUI(info);
  eng::RenderSystem::RenderScreen();
  const eng::PixelBuffer& screen = eng::RenderSystem::screenImage();

  // The row spans x 125..625 at y 517..617 (screen centre 375, 667); inside the padding the
  // two buttons split 480 - 20 = 460 evenly: 135..365 and 385..615, y 527..607.
  auto is = [&](int x, int y, const eng::Color& c) {
    const eng::Color p = screen.GetPixel(x, y);
    return std::fabs(p.r - c.r) < 0.02f && std::fabs(p.g - c.g) < 0.02f && std::fabs(p.b - c.b) < 0.02f;
  };
  for (const auto& [x, y] : {std::pair{136, 528}, std::pair{364, 606}, std::pair{250, 567}})
    EXPECT_TRUE(is(x, y, eng::Color::red())) << x << "," << y;
  for (const auto& [x, y] : {std::pair{386, 528}, std::pair{614, 606}, std::pair{500, 567}})
    EXPECT_TRUE(is(x, y, eng::Color::blue())) << x << "," << y;
  EXPECT_TRUE(is(375, 567, eng::Color::white()));  // the spacing between them shows the page
  EXPECT_TRUE(is(130, 567, eng::Color::white()));  // the row's padding
  // Outside the page only the half-black mask over the empty screen.
  const eng::Color outside = screen.GetPixel(20, 20);
  EXPECT_LT(outside.r, 0.6f);

  // The layout's placement is also where the button takes the tap.
  int clicks = 0;
  info->uiObj->transform()->Find("Row/Cancel")->gameObject()->GetComponent<eng::Button>()->onClick().AddListener(
      [&] { ++clicks; });
  Tap(500, 567);
  Tap(375, 567);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
