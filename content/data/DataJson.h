#pragma once
#include <memory>

#include "content/data/DataSource.h"

namespace Kel {

// The registry of JSON row sources.
class DataJson {
 public:
  // Creates the registry once; later calls keep it. It reads the engine's built-in text
  // resources unless given another loader (tests).
  static void Init(DataSource::TextLoader loader = {});
  static void Close();
  static DataSource* DS() { return ds_.get(); }

 private:
  static std::unique_ptr<DataSource> ds_;
};

}  // namespace Kel
