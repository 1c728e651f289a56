#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/data/ElementVO.h"

namespace Kel {

// A table sheet's description: its columns, grouped under sorted keys.
class TableVO {
 public:
  std::string tableName;
  std::string sheetName;
  std::map<std::string, std::vector<ElementVO>> elementsMap;
};

}  // namespace Kel
