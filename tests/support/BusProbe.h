/*
 * Listens from construction to destruction, so the probe's lifetime decides which payloads it
 * collects, in the order they were published.
 */
#pragma once
#include <any>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"

namespace test_support {

// Records the payloads published under one name on a bus (BusT is the bus class).
template <class BusT>
class BusProbe {
 public:
  explicit BusProbe(std::string name) : name_(std::move(name)) {
    callback_ = Kel::ObjEvtCallback([this](const std::any& payload) { payloads.push_back(payload); });
    BusT::AddEvtListener(name_, callback_);
  }
  ~BusProbe() { BusT::RemoveEvtListener(name_, callback_); }
  // The callback captures `this`, so a copied probe would hold a callback that still writes into
  // the original.
  BusProbe(const BusProbe&) = delete;
  BusProbe& operator=(const BusProbe&) = delete;
  size_t count() const { return payloads.size(); }
  template <class T>
  T last() const {
    // Needs at least one recorded payload, and T must be its exact type, otherwise any_cast
    // throws.
    return std::any_cast<T>(payloads.back());
  }

  std::vector<std::any> payloads;

 private:
  std::string name_;
  Kel::ObjEvtCallback callback_;
};

}  // namespace test_support
