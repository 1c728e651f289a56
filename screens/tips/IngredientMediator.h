#pragma once
#include <memory>
#include <optional>

#include "screens/tips/BoxAwardViewData.h"
#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace Kel {

class IngredientView;

// The window a reward box opens when it gave an ingredient: the item's icon, a way back to
// the idle world and a way straight into making a toy.
class IngredientMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "IngredientMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  explicit IngredientMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  // The icon shows only for an item reward whose item is in the table.
  void SetRewardImg();
  void OnClickContinue();
  void OnClickOpenDiy();

  std::optional<BoxAwardViewData> m_awardData;
  std::shared_ptr<IngredientView> view;

 protected:
  void BindUIData() override;
};

}  // namespace Kel
