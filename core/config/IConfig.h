#pragma once

namespace Kel {

// Marker of every configuration table and row class; what the table cache holds.
class IConfig {
 public:
  virtual ~IConfig() = default;
  virtual void JustForCahche() {}
};

}  // namespace Kel
