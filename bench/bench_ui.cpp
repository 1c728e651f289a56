// The UI's per-frame kernels at the sizes the game uses: hitting a pointer through 500
// elements, and laying out and drawing a full-screen page.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "bench/AllocationCounter.h"

namespace {

// The smallest scene the UI benchmarks need: a canvas that can be hit, and an event system. The
// engine is a member, so it exists before the constructor body runs, and the scene must be loaded
// before the objects are created. The two raw pointers are null until that body fills them.
struct UIScene {
  UIScene() {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    canvasObject = eng::GameObject::Create("Canvas");
    canvasObject->AddComponent<eng::Canvas>();
    canvasObject->AddComponent<eng::CanvasScaler>();
    canvasObject->AddComponent<eng::GraphicRaycaster>();
    events = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::Canvas::ForceUpdateCanvases();
  }
  // Makes an object under the parent and returns its rect, from which callers reach the object
  // again to add components. The parent is set first, so that size and position are applied to an
  // element already in its place in the tree.
  eng::RectTransform* Child(eng::GameObject* parent, const std::string& name, eng::Vector2 pos, eng::Vector2 size) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    eng::RectTransform* rt = eng::RectTransform::Ensure(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  eng::Engine engine;
  eng::GameObject* canvasObject = nullptr;
  eng::EventSystem* events = nullptr;
};

// 500 buttons in nested panels (10 panels of 50), overlapping near the pointer.
void BM_HitTest500(benchmark::State& state) {
  UIScene scene;
  for (int p = 0; p < 10; ++p) {
    eng::GameObject* panel = scene.Child(scene.canvasObject, "Panel", {0, 0}, {700, 1200})->gameObject();
    for (int i = 0; i < 50; ++i) {
      // Ten columns 60 apart and five rows 100 apart: item 23 is in column 3, row 2, at x = 3 * 60
      // - 270 = -90 and y = 2 * 100 - 200 = 0. At 80 wide, neighbours in a row overlap by 20. All
      // ten panels share one position, so their items also stack ten deep.
      eng::GameObject* item =
          scene.Child(panel, "Item", {float((i % 10) * 60 - 270), float((i / 10) * 100 - 200)}, {80, 80})->gameObject();
      item->AddComponent<eng::Image>();
      item->AddComponent<eng::Button>();
    }
  }
  eng::PointerEventData data(scene.events);
  // Half of 750 x 1334, the page size used in this file.
  data.position = {375, 667};
  // Kept outside the loop so that its storage can be used again by the next pass.
  std::vector<eng::RaycastResult> results;
  for (auto _ : state) {
    scene.events->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // 10 panels of 50 items; this number has to follow the two loops above.
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

// A full-screen page: background, title, a scrolling list of 30 rows (icon, two texts,
// a button) in a vertical layout with a fitter, and a grid of 12 icons.
void BuildPage(UIScene& scene) {
  // Builds 166 objects: the page, title, list and grid, 30 rows of five objects each, and 12
  // cells.
  eng::GameObject* page = scene.Child(scene.canvasObject, "Page", {0, 0}, {750, 1334})->gameObject();
  page->AddComponent<eng::Image>();
  auto* title = scene.Child(page, "Title", {0, 600}, {600, 80})->gameObject()->AddComponent<eng::Text>();
  title->SetFontSize(48);
  title->SetText("今日任务");
  // The height starts at 0 and is left to the fitter. Thirty rows of 90 with 29 gaps of 8 need
  // 2,932 units, more than twice the page's height of 1,334.
  eng::RectTransform* list = scene.Child(page, "List", {0, 100}, {700, 0});
  auto* column = list->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildForceExpandHeight(false);
  list->gameObject()->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 30; ++i) {
    // The row's own size is zero; its height comes from the preferred height of 90 given to its
    // layout element.
    eng::GameObject* row = scene.Child(list->gameObject(), "Row", {0, 0}, {0, 0})->gameObject();
    row->AddComponent<eng::Image>();
    row->AddComponent<eng::LayoutElement>()->SetPreferredHeight(90);
    scene.Child(row, "Icon", {-300, 0}, {70, 70})->gameObject()->AddComponent<eng::Image>();
    auto* name = scene.Child(row, "Name", {-50, 15}, {300, 40})->gameObject()->AddComponent<eng::Text>();
    name->SetFontSize(28);
    name->SetText("玩具 " + std::to_string(i + 1));
    auto* desc = scene.Child(row, "Desc", {-50, -20}, {300, 30})->gameObject()->AddComponent<eng::Text>();
    desc->SetFontSize(20);
    // The colour tag makes this a text with markup, unlike the plain name above it. The row with i
    // = 3 shows +30.
    desc->SetText("<color=#fcff00>+" + std::to_string(10 * i) + "</color> 金币");
    eng::GameObject* button = scene.Child(row, "Go", {280, 0}, {120, 60})->gameObject();
    button->AddComponent<eng::Image>();
    button->AddComponent<eng::Button>();
  }
  eng::RectTransform* grid = scene.Child(page, "Grid", {0, -500}, {700, 300});
  auto* g = grid->gameObject()->AddComponent<eng::GridLayoutGroup>();
  // With cells of 100 and gaps of 10, six cells take 650 of the 700 available and a seventh would
  // need 760. The cells are created at 1 x 1 because the grid sets their size.
  g->SetCellSize({100, 100});
  g->SetSpacing({10, 10});
  for (int i = 0; i < 12; ++i) scene.Child(grid->gameObject(), "Cell", {0, 0}, {1, 1})->gameObject()->AddComponent<eng::Image>();
}

void BM_LayoutFullScreenPage(benchmark::State& state) {
  UIScene scene;
  BuildPage(scene);
  // Nothing on the page is altered between passes, so every call goes over the same tree.
  for (auto _ : state) eng::Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_LayoutFullScreenPage)->Unit(benchmark::kMicrosecond);

// The whole page drawn every frame (the overlay's memory of the last frame is dropped),
// on all cores and on one.
void DrawWholePage(benchmark::State& state, int threads) {
  // The workers are shared by the whole process, so the count is set before anything is drawn and
  // put back to 0 at the end. Otherwise the one-core run would also hold back the benchmarks after
  // it.
  eng::RasterWorkers::Instance().SetThreadCount(threads);
  {
    UIScene scene;
    BuildPage(scene);
    // A first draw before the allocation count is read, so that building the page and drawing it
    // for the first time are not charged to the loop.
    eng::RenderSystem::RenderScreen();
    const uint64_t start = bench::AllocationCount();
    for (auto _ : state) {
      // Without this the second and later frames would match the one before and not be drawn.
      eng::RenderSystem::InvalidateOverlay();
      eng::RenderSystem::RenderScreen();
    }
    bench::ReportAllocations(state, start);
  }
  eng::RasterWorkers::Instance().SetThreadCount(0);
}
void BM_LayoutAndDrawFullScreenPage(benchmark::State& state) { DrawWholePage(state, 0); }
void BM_LayoutAndDrawFullScreenPageOneCore(benchmark::State& state) { DrawWholePage(state, 1); }
// Wall-clock time is used because the drawing is shared among threads, and the main thread's CPU
// time alone would leave out the workers' part.
BENCHMARK(BM_LayoutAndDrawFullScreenPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayoutAndDrawFullScreenPageOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page when nothing on it changes: laid out, compared, not drawn again.
void BM_LayoutAndDrawUnchangedPage(benchmark::State& state) {
  UIScene scene;
  BuildPage(scene);
  // Gives the overlay the frame that the timed ones are compared with.
  eng::RenderSystem::RenderScreen();
  const uint64_t start = bench::AllocationCount();
  for (auto _ : state) eng::RenderSystem::RenderScreen();
  bench::ReportAllocations(state, start);
}
BENCHMARK(BM_LayoutAndDrawUnchangedPage)->Unit(benchmark::kMillisecond);

// The page with one counter text changing every frame: only its rectangle is drawn again.
void BM_LayoutAndDrawPageWithATickingCounter(benchmark::State& state) {
  UIScene scene;
  BuildPage(scene);
  auto* counter = scene.Child(scene.canvasObject, "Counter", {250, 600}, {200, 60})->gameObject()->AddComponent<eng::Text>();
  counter->SetFontSize(32);
  counter->SetText("0");
  eng::RenderSystem::RenderScreen();
  int n = 0;
  const uint64_t start = bench::AllocationCount();
  for (auto _ : state) {
    // The text differs from the previous one in every frame, also at the wrap from 999 to 0, and
    // never has more than three digits.
    counter->SetText(std::to_string(++n % 1000));
    eng::RenderSystem::RenderScreen();
  }
  bench::ReportAllocations(state, start);
}
BENCHMARK(BM_LayoutAndDrawPageWithATickingCounter)->Unit(benchmark::kMillisecond);

}  // namespace
