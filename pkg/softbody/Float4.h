#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE__)
#include <immintrin.h>
#endif

namespace pkg::softbody {

// Four floats worked on at once (the compiler's vector extension), for the solver's
// neighbour loops and the fluid surface's blurs.
using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int32_t __attribute__((vector_size(16)));

inline Float4 Splat4(float v) { return Float4{v, v, v, v}; }

inline Float4 Load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline Float4 Sqrt4(Float4 v) {
#if defined(__SSE__)
  return Float4(_mm_sqrt_ps(__m128(v)));
#else
  return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// Lanes where the mask is set keep v, the others become 0.
inline Float4 Keep4(Mask4 mask, Float4 v) { return Float4(Mask4(v) & mask); }

inline float Sum4(Float4 v) { return (v[0] + v[1]) + (v[2] + v[3]); }

inline void Store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }

// Lanes where the mask is set take a, the others b.
inline Float4 Select4(Mask4 mask, Float4 a, Float4 b) { return Float4((Mask4(a) & mask) | (Mask4(b) & ~mask)); }

}  // namespace pkg::softbody
