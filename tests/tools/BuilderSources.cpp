// The builder's sources belong to the toys-content program, not to a library, so its tests
// compile them in here.
#include "tools/ConfigDatabaseBuilder.cpp"  // NOLINT(bugprone-suspicious-include)
#include "tools/ContentBuilder.cpp"         // NOLINT(bugprone-suspicious-include)
#include "tools/CodeModulePacker.cpp"       // NOLINT(bugprone-suspicious-include)
#include "tools/ContentBuilderModules.cpp"  // NOLINT(bugprone-suspicious-include)
#include "tools/ProceduralMesh.cpp"        // NOLINT(bugprone-suspicious-include)
#include "tools/RoundCheck.cpp"            // NOLINT(bugprone-suspicious-include)
