/*
 * Holds the one DataSource in static state: the first Init picks its loader, and another needs
 * Close first.
 */
#include "content/data/DataJson.h"

namespace Kel {

std::unique_ptr<DataSource> DataJson::ds_;

void DataJson::Init(DataSource::TextLoader loader) {
  if (ds_) return;
  ds_ = std::make_unique<DataSource>(loader ? std::move(loader) : DataSource::TextLoader(&DataSource::BuiltInText));
}

void DataJson::Close() {
  if (ds_) ds_->Close();
  ds_.reset();
}

}  // namespace Kel
