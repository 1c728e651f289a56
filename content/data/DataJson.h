#pragma once
#include <memory>

#include "content/data/DataSource.h"

namespace Kel {

// The registry of JSON row sources.
class DataJson {
 public:
  // Creates the registry once; later calls keep it.
  static void Init(DataSource::TextLoader loader);
  static void Close();
  static DataSource* DS() { return ds_.get(); }

 private:
  static std::unique_ptr<DataSource> ds_;
};

}  // namespace Kel
