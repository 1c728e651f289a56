#pragma once
#include <vector>

namespace pkg::texpaint {

class Paintable;

// The enabled paintables of the current engine, which world-space painters search. It
// lives and dies with the engine.
class PaintableRegistry {
 public:
  // The current engine's registry; made on first use.
  static PaintableRegistry& Current();

  void Add(Paintable* paintable);
  void Remove(Paintable* paintable);
  // In the order they were enabled.
  const std::vector<Paintable*>& paintables() const { return paintables_; }

 private:
  std::vector<Paintable*> paintables_;
};

}  // namespace pkg::texpaint
