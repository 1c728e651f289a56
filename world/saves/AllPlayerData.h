#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "world/saves/BaseData.h"
#include "world/saves/PlayerData.h"

namespace Kel {

// The saved record of the made toys by worker id, and the last id handed out.
class AllPlayerData : public BaseData {
 public:
  std::map<int32_t, std::shared_ptr<PlayerData>> playerDataDic;
  int32_t MaxPlayerId = 1000;  // the last id handed out: the first worker is 1001

  void Load(const std::string& key) override;
  void Save(const std::string& key) override;
};

}  // namespace Kel
