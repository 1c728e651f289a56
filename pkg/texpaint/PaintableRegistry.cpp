/*
 * Holds the list of paintables as a service of the current engine. Add ignores one already listed,
 * so a single Remove is enough; the pointers are not owned.
 */
#include "pkg/texpaint/PaintableRegistry.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace pkg::texpaint {

PaintableRegistry& PaintableRegistry::Current() { return eng::Engine::Current().Service<PaintableRegistry>(); }

void PaintableRegistry::Add(Paintable* paintable) {
  if (std::find(paintables_.begin(), paintables_.end(), paintable) == paintables_.end())
    paintables_.push_back(paintable);
}

void PaintableRegistry::Remove(Paintable* paintable) { std::erase(paintables_, paintable); }

}  // namespace pkg::texpaint
