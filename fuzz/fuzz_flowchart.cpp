// Flowchart templates through their loader and checks.
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "fuzz/FuzzSupport.h"
#include "stepflow/StepFlowchartLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Engine& engine = fuzz::SharedEngine();
  // Text the loader refuses gives no root. A loaded one is destroyed at once, since the engine is
  // shared with every later input.
  if (auto root = Kel::StepFlowchartLoader::Load(fuzz::AsText(data, size), "fuzz"))
    eng::Object::DestroyImmediate(root.get());
  engine.RunFrame(0.02);
  return 0;
}
