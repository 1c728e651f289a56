#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "world/saves/BaseData.h"
#include "world/saves/HouseData.h"

namespace Kel {

// The saved record of the houses by house id.
class AllBuildingData : public BaseData {
 public:
  std::map<int32_t, std::shared_ptr<HouseData>> houseDataDic;

  void Load(const std::string& key) override;
  void Save(const std::string& key) override;
};

}  // namespace Kel
