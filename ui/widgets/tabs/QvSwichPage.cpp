/*
 * Each click bound in Awake goes through SetPageBtnOrder, which reorders siblings so that the
 * pressed button is drawn over the others.
 */
#include "ui/widgets/tabs/QvSwichPage.h"

#include <string>

#include "core/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace Kel {

ENG_REGISTER(QvSwichPage) { b.Field("PageButtonTab", &QvSwichPage::PageButtonTab); }

void QvSwichPage::Awake() {
  eng::Ref<QvSwichPage> self(this);
  for (const auto& ref : PageButtonTab) {
    eng::Ref<eng::Button> button = ref;
    m_listeners.Add(ref.get(), [self, button] {
      if (QvSwichPage* page = self.get()) page->SetPageBtnOrder(button.get());
    });
  }
}

void QvSwichPage::SetPageBtnOrder(eng::Button* curBtn) {
  for (const auto& ref : PageButtonTab) {
    eng::Button* button = ref.get();
    if (!button) continue;
    // With buttons A, B, C and B pressed, A goes first, B last, then C first, giving C, A, B.
    if (button == curBtn)
      button->transform()->SetAsLastSibling();
    else
      button->transform()->SetAsFirstSibling();
  }
}

void QvSwichPage::SetPageBtnByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(PageButtonTab.size())) {
    Log::Error("QvSwichPage.SetPageBtnByIndex: no page button at " + std::to_string(index));
    return;
  }
  // An empty slot passes null, which matches no button, so they are all sent to the back.
  SetPageBtnOrder(PageButtonTab[index].get());
}

}  // namespace Kel
