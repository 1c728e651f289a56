// The content builder belongs to the toys-content program, not to a library; these tests
// build small packages of their own with it.
#include "tools/ConfigDatabaseBuilder.cpp"  // NOLINT(bugprone-suspicious-include)
#include "tools/ContentBuilder.cpp"         // NOLINT(bugprone-suspicious-include)
#include "tools/CodeModulePacker.cpp"       // NOLINT(bugprone-suspicious-include)
#include "tools/ContentBuilderModules.cpp"  // NOLINT(bugprone-suspicious-include)
#include "tools/ProceduralMesh.cpp"        // NOLINT(bugprone-suspicious-include)
#include "tools/RoundCheck.cpp"            // NOLINT(bugprone-suspicious-include)
