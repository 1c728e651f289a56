#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/page/UILayer.h"
#include "ui/view/BehaviourBinder.h"

namespace Kel {

class GameView;

// The binder on a page's root object: the page callbacks (open animation end, focus,
// close, prewarm), the page's sorting order (given back to the UI root when the page is
// destroyed), the default open animation, and attached item views.
class ViewBinder : public BehaviourBinder {
  ENG_TYPE(ViewBinder, BehaviourBinder)

 public:
  Callback openAniEndCallback;
  Callback onWinCloseCallback;
  Callback onWinFocusCallback;
  Callback onPrewarmCallback;

  void SetSortingArg(UILayer layer, bool hasSortingOrder, int sortingOrder);
  bool hasSortingOrder() const { return m_hasSortingOrder; }
  int sortingOrder() const { return m_sortingOrder; }
  UILayer layer() const { return m_layer; }

  void OnWinClose() { Run(onWinCloseCallback); }
  void OnWinFocus() { Run(onWinFocusCallback); }
  void OnWinPrewarm() { Run(onPrewarmCallback); }

  // Loads the page template, instantiates it, ties the asset to the instance and answers
  // the instance's binder (added when missing), enabled; null when the load failed.
  static ViewBinder* Create(const std::string& abName, const std::string& realName);
  // The object's binder (added when missing), enabled.
  static ViewBinder* Create(eng::GameObject* obj);

  // Scales the root from zero up to one with a small overshoot, then calls
  // openAniEndCallback.
  void RunDefaultAni();

  std::shared_ptr<GameView> AddHotFixViewComponent(std::shared_ptr<GameView> view);
  void RemoveHotFixViewComponent(const std::shared_ptr<GameView>& view);
  // The first attached view whose short class name equals that of the given name.
  std::shared_ptr<GameView> GetHotFixViewComponent(const std::string& typeName) const;
  const std::vector<std::shared_ptr<GameView>>& hotfixViewComps() const { return m_hotfixViewComps; }

  void OnDestroy() override;

 private:
  bool m_hasSortingOrder = false;
  int m_sortingOrder = 0;
  UILayer m_layer = UILayer::LowLayer;
  std::vector<std::shared_ptr<GameView>> m_hotfixViewComps;
};

}  // namespace Kel
