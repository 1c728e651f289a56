#pragma once

namespace eng {

inline constexpr const char* kErrorShaderName = "Hidden/InternalErrorShader";
inline constexpr const char* kBlitCopyShaderName = "Hidden/BlitCopy";

// Registers the shaders every build has: "Standard" (lit by the directional light, per
// vertex), "Unlit/Texture", "Unlit/Color", "Unlit/Transparent", "Unlit/Transparent
// Cutout", "Sprites/Default", "UI/Default", "Hidden/BlitCopy" and the magenta error shader,
// plus the names other content uses for the same kinds.
void RegisterBuiltinShaders();

}  // namespace eng
