#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/object/TypeRegistry.h"

namespace eng {
struct RasterTarget;
}

namespace pkg::softbody {

// Draws particles as one liquid surface into a finished camera image, in screen space: the
// particles are splatted as spheres into depth, thickness and colour buffers (at a share of
// the image's resolution), the depth is smoothed with a depth-aware blur so neighbouring
// spheres melt into one surface, thickness and colour are blurred, normals come from the
// smoothed depth, and the surface is shaded (light, specular, Fresnel, colour absorbed by
// thickness, the scene behind refracted) and blended over the image where the scene's depth
// does not hide it.
class FluidSurface {
 public:
  struct Particle {
    eng::Vector3 view;  // camera space, +z ahead
    float radius = 0.05f;
    eng::Color color{1, 1, 1, 1};
  };
  struct Settings {
    float resolution = 0.35f;  // share of the image's width and height for the buffers
    float smoothing = 2.0f;    // blur radius, in particle radii
    float absorption = 1.2f;   // colour taken per layer of particles
    float refraction = 4.0f;   // shift of the scene seen through, in pixels per layer
    float specular = 0.6f;
    float shininess = 60.0f;
    float edge = 0.25f;  // thickness, in particle diameters, over which the edge fades in
  };
  struct View {
    eng::Matrix4x4 projection;
    eng::Vector3 lightDirection{0, 0, -1};  // camera space, toward the light; zero: none
    eng::Color lightColor{1, 1, 1, 1};
    eng::Color ambient{0.35f, 0.35f, 0.35f, 1};
  };

  Settings settings;

  void Render(const std::vector<Particle>& particles, const View& view, const eng::RasterTarget& target);

  // The buffers of the last frame, at their resolution (for tests): thickness 0 is empty.
  int bufferWidth() const { return width_; }
  int bufferHeight() const { return height_; }
  const std::vector<float>& thickness() const { return attributes_[kThickness]; }

 private:
  void Splat(const std::vector<Particle>& particles, const View& view);
  void Smooth(const View& view);
  // The surface's normal at a fluid pixel of the smoothed depth, from the points of it and
  // its neighbours.
  eng::Vector3 NormalAt(int x, int y) const;
  // Lights each buffer pixel; what the image pixels then blend.
  void Shade(const View& view, float toImageX, float toImageY);
  void Composite(const View& view, const eng::RasterTarget& target);

  int width_ = 0, height_ = 0;
  // The buffers' size when last cleared and the box the last frame wrote into since: the
  // rest is still empty.
  struct Written {
    int width, height, x0, y0, x1, y1;
  };
  Written clean_{0, 0, 0, 0, 0, 0};
  float meanRadius_ = 0.05f;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // buffer box that holds fluid
  std::vector<float> depth_, depthTemp_;
  // What the splats add up besides depth, one plane each: their thickness, their weight and
  // their colour by weight.
  enum Attribute { kThickness, kWeight, kRed, kGreen, kBlue, kAttributes };
  using Planes = std::array<std::vector<float>, kAttributes>;
  Planes attributes_, attributesTemp_;
  struct Extent {
    int first, last;  // the row's first and last filled pixel; none when last < first
  };
  std::vector<Extent> extents_;        // of the shaded pixels
  std::vector<Extent> passExtents_[3];  // of the splats and of the blurs' passes
  // A buffer pixel lit: its own light (surface rgb), the share of the scene behind that
  // comes through (through rgb), where that is seen (the fourth values: x and y shift in
  // image pixels), how opaque its rim is, and its depth-buffer depth (infinite: no fluid).
  struct alignas(16) ShadedPixel {
    float surface[4];
    float through[4];
    float alpha;
    float depth;
  };
  std::vector<ShadedPixel> shade_;
  std::vector<eng::Vector3> points_;  // camera space, of the fluid pixels
  std::vector<uint8_t> kernel_;  // blur radius per buffer pixel
  struct Column {
    int first, second;
    float weight;  // of the second
  };
  std::vector<Column> columns_;
  std::vector<uint32_t> background_;
  std::vector<std::vector<int>> bands_;
  struct Footprint {
    float x, y, r;  // buffer pixels
    int y0, y1;
  };
  std::vector<Footprint> footprints_;
  std::vector<int> usedParticles_;  // the particle of each footprint
};

}  // namespace pkg::softbody

template <>
struct eng::StructTraits<pkg::softbody::FluidSurface::Settings> {
  static constexpr const char* kTypeName = "FluidSurfaceSettings";
  static void Describe(TypeBuilder<pkg::softbody::FluidSurface::Settings>& b) {
    using S = pkg::softbody::FluidSurface::Settings;
    b.Field("resolution", &S::resolution)
        .Field("smoothing", &S::smoothing)
        .Field("absorption", &S::absorption)
        .Field("refraction", &S::refraction)
        .Field("specular", &S::specular)
        .Field("shininess", &S::shininess)
        .Field("edge", &S::edge);
  }
};
