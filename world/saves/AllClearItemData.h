#pragma once
#include <map>
#include <memory>
#include <string>

#include "world/saves/BaseData.h"
#include "world/saves/ClearItemData.h"

namespace Kel {

// The saved record of the clearable items by item id.
class AllClearItemData : public BaseData {
 public:
  std::map<std::string, std::shared_ptr<ClearItemData>> clearItemDataDic;

  void Load(const std::string& key) override;
  void Save(const std::string& key) override;
};

}  // namespace Kel
