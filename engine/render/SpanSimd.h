#pragma once
// Eight-pixel groups in the compiler's vector types, for the span loops of the rasterizer
// and the pixel functions. Functions marked TOYS_SPAN_CLONES are built twice, for AVX2 and
// for the baseline, and the better one is picked when the library loads. Both builds do
// the same float operations in the same order (no fused multiply-add), so a picture does
// not depend on the machine that drew it.
#include <cstdint>
#include <cstring>

// Clang refuses the baseline clone's calls to the vector helpers (it checks the vector ABI
// before inlining), so a clang build keeps the baseline only.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
#define TOYS_SPAN_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TOYS_SPAN_CLONES
#endif

// The helpers are always inlined: their by-value vector arguments never cross a call.
#define TOYS_SIMD_INLINE inline __attribute__((always_inline))
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace eng::simd {

constexpr int kLanes = 8;
typedef float F8 __attribute__((vector_size(32)));
typedef int32_t I8 __attribute__((vector_size(32)));
typedef uint32_t U8 __attribute__((vector_size(32)));
typedef uint8_t B8 __attribute__((vector_size(8)));

TOYS_SIMD_INLINE int RoundUpToLanes(int n) { return (n + kLanes - 1) & ~(kLanes - 1); }

template <class V, class T>
TOYS_SIMD_INLINE V Load(const T* p) {
  V v;
  std::memcpy(&v, p, sizeof(V));
  return v;
}
template <class V, class T>
TOYS_SIMD_INLINE void Store(T* p, const V& v) {
  std::memcpy(p, &v, sizeof(V));
}
// A broadcast (vbroadcastss), not a build from lanes through memory.
TOYS_SIMD_INLINE F8 Splat(float f) { return F8{} + f; }
// Lanes of a where the mask is set, of b elsewhere.
TOYS_SIMD_INLINE F8 Select(I8 mask, F8 a, F8 b) { return F8((mask & I8(a)) | (~mask & I8(b))); }
TOYS_SIMD_INLINE U8 Select(I8 mask, U8 a, U8 b) { return (U8(mask) & a) | (~U8(mask) & b); }
// All ones where keep[i] is non-zero.
TOYS_SIMD_INLINE I8 KeepMask(const uint8_t* keep) { return I8(__builtin_convertvector(Load<B8>(keep), I8) != I8{}); }

}  // namespace eng::simd

#pragma GCC diagnostic pop
