/*
 * Keeps timed strokes as records and, on each Update, draws the live ones again at the radius
 * their age gives. A pass cannot read the texture it writes, so each one first copies the picture
 * into a working texture of the same size and then blits it back through the paint material. Paint
 * stores the current paint texture in the record, so the texture has to be set before the stroke
 * is started. Records move by splicing between the live list and the spare list, which reuses
 * their nodes.
 */
#include "paint/effects/ColorDiffusion.h"

#include <iterator>
#include <limits>

#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(ColorDiffusion) { ColorDiffusion::DescribeFields(b); }

void ColorDiffusion::DescribeFields(eng::TypeBuilder<ColorDiffusion>& b) {
  b.Field("_paintMaterial", &ColorDiffusion::_paintMaterial)
      .Field("_paintTexture", &ColorDiffusion::_paintTexture)
      .Field("_paintScale", &ColorDiffusion::_paintScale)
      .Field("_maxLineCount", &ColorDiffusion::_maxLineCount);
}

ColorDiffusion::ColorDiffusion() = default;
ColorDiffusion::~ColorDiffusion() = default;

eng::RenderTexture* ColorDiffusion::PaintTexture() const { return _paintTexture.get(); }

void ColorDiffusion::SetPaintTexture(eng::RenderTexture* texture) {
  _paintTexture = eng::Ref<eng::RenderTexture>(texture);
  InitRT();
}

eng::Material* ColorDiffusion::PaintMaterial() const { return _paintMaterial.get(); }
void ColorDiffusion::SetPaintMaterial(eng::Material* material) { _paintMaterial = eng::Ref<eng::Material>(material); }
eng::RenderTexture* ColorDiffusion::colorRT() const { return _colorRT.get(); }

// Without a paint texture the present working copy stays as it is. A size change, say from 512 ×
// 512 to 256 × 256, gives the old temporary back before a new one is taken.
void ColorDiffusion::InitRT() {
  eng::RenderTexture* paint = _paintTexture.get();
  if (!paint) return;
  if (_colorRT && _colorRT->width() == paint->width() && _colorRT->height() == paint->height()) return;
  ReleaseColorRT();
  eng::RenderTexture* rt =
      eng::RenderTexture::GetTemporary(paint->width(), paint->height(), 0, eng::RenderTextureFormat::ARGB32);
  rt->SetUseMipMap(false);
  rt->SetFilterMode(eng::FilterMode::Bilinear);
  rt->SetWrapMode(eng::TextureWrapMode::Clamp);
  _colorRT = eng::Ref<eng::RenderTexture>(rt);
}

// With the reference reset, a second call finds nothing to hand back.
void ColorDiffusion::ReleaseColorRT() {
  if (eng::RenderTexture* rt = _colorRT.get()) eng::RenderTexture::ReleaseTemporary(rt);
  _colorRT.Reset();
}

void ColorDiffusion::Paint(const eng::Color& color, const eng::Vector2& fromPoint, const eng::Vector2& toPoint,
                           float fromRadius, float toRadius, float duration, float hardness, bool gradient) {
  if (!_paintTexture) return;
  // At the limit the oldest stroke stops where it is. With a limit of 0 or less the list
  // may be empty here: there is then nothing to drop.
  if (!_lines.empty() && int(_lines.size()) >= _maxLineCount) _caches.splice(_caches.end(), _lines, _lines.begin());
  if (_caches.empty()) _caches.emplace_back();
  _lines.splice(_lines.end(), _caches, _caches.begin());
  // The record may have served an earlier stroke, so every field is written again.
  PaintLine& line = _lines.back();
  line.color = color;
  line.fromPoint = fromPoint;
  line.toPoint = toPoint;
  line.fromRadius = fromRadius;
  line.toRadius = toRadius;
  line.duration = duration;
  line.time = eng::Time::time();
  line.hardness = hardness;
  line.gradient = gradient;
  line.texture = _paintTexture;
}

// Age decides the radius: a stroke from 0 to 2 over 1 second is drawn at 0.5 after 0.25 seconds.
// The last draw uses t = 1, so the end radius is reached even when a frame overshoots the
// duration.
void ColorDiffusion::Update() {
  if (!_paintTexture || _lines.empty()) return;
  // No pass may read the texture it writes.
  CheckSampleTexture("_BlendTex", true, nullptr);
  CheckSampleTexture("_MaskTex", true, nullptr);
  const float now = eng::Time::time();
  for (auto it = _lines.begin(); it != _lines.end();) {
    const float elapsed = now - it->time;
    // A duration of 0 is done on its first draw, which also keeps it out of the division below.
    bool done = it->duration - elapsed <= std::numeric_limits<float>::denorm_min();
    const float t = done ? 1.0f : std::min(std::max(elapsed / it->duration, 0.0f), 1.0f);
    if (!DrawLine(*it, it->fromRadius + t * (it->toRadius - it->fromRadius))) done = true;
    if (done) {
      // Step on before the splice: the iterator stays valid, but afterwards it would walk the
      // spare list.
      const auto finished = it++;
      finished->texture.Reset();
      _caches.splice(_caches.end(), _lines, finished);
    } else {
      ++it;
    }
  }
}

void ColorDiffusion::ClearSamplesOf(eng::RenderTexture* texture) {
  eng::Material* m = _paintMaterial.get();
  if (!m || !texture) return;
  for (const char* property : {"_BlendTex", "_MaskTex"})
    if (m->GetTexture(property) == texture) m->SetTexture(property, nullptr);
}

bool ColorDiffusion::DrawLine(const PaintLine& line, float radius) {
  eng::RenderTexture* target = line.texture.get();
  if (!target) return false;
  eng::Material* m = _paintMaterial.get();
  if (!m) return true;
  m->SetVector("_DrawColor", eng::Vector4(line.color.r, line.color.g, line.color.b, line.color.a));
  m->SetVector("_StartPoint", eng::Vector4(line.fromPoint.x, line.fromPoint.y, 0, 0));
  m->SetVector("_EndPoint", eng::Vector4(line.toPoint.x, line.toPoint.y, 0, 0));
  m->SetFloat("_DrawHardness", line.hardness);
  m->SetFloat("_DrawRadius", radius);
  m->SetVector("_DrawScale", eng::Vector4(_paintScale.x, _paintScale.y, 0, 0));
  eng::RenderTexture* work = _colorRT.get();
  if (!work) return true;
  // A stroke left on an earlier part's texture of another size borrows a working copy.
  const bool borrowed = work->width() != target->width() || work->height() != target->height();
  if (borrowed) work = eng::RenderTexture::GetTemporary(target->width(), target->height(), 0, eng::RenderTextureFormat::ARGB32);
  // Update has only checked the current paint texture, so an earlier target still bound as mask or
  // blend picture is taken off here.
  if (target != _paintTexture.get()) ClearSamplesOf(target);
  eng::Graphics::Blit(target, work);
  eng::Graphics::Blit(work, target, m, line.gradient ? 3 : 0);
  if (borrowed) eng::RenderTexture::ReleaseTemporary(work);
  return true;
}

// The callers have checked both textures; only the material is checked again.
void ColorDiffusion::WholePass(int pass) {
  eng::Material* m = _paintMaterial.get();
  if (!m) return;
  eng::Graphics::Blit(_paintTexture.get(), _colorRT.get());
  eng::Graphics::Blit(_colorRT.get(), _paintTexture.get(), m, pass);
}

// The colour need not be put back afterwards, since DrawLine sets "_DrawColor" for each stroke.
void ColorDiffusion::Fill(const eng::Color& color) {
  if (!_paintTexture || !_colorRT || !_paintMaterial) return;
  _paintMaterial->SetVector("_DrawColor", eng::Vector4(color.r, color.g, color.b, color.a));
  CheckSampleTexture("_BlendTex", true, nullptr);
  CheckSampleTexture("_MaskTex", true, nullptr);
  WholePass(1);
}

void ColorDiffusion::Inverse(const eng::Color& color) {
  if (!_paintTexture || !_colorRT || !_paintMaterial) return;
  _paintMaterial->SetVector("_DrawColor", eng::Vector4(color.r, color.g, color.b, color.a));
  CheckSampleTexture("_BlendTex", true, nullptr);
  CheckSampleTexture("_MaskTex", true, nullptr);
  WholePass(4);
}

// The paint texture itself is refused, as the pass would read its own target. The material keeps
// the blend texture after the pass, and a later Fill or Inverse leaves it bound unless it is the
// paint texture.
void ColorDiffusion::Blend(eng::Texture* texture) {
  if (!_paintTexture || !_colorRT || !_paintMaterial) return;
  if (!texture || texture == _paintTexture.get()) return;
  CheckSampleTexture("_MaskTex", true, nullptr);
  _paintMaterial->SetTexture("_BlendTex", texture);
  WholePass(2);
}

// What is already painted stays on the textures; only the records go, live and spare alike.
void ColorDiffusion::Clear() {
  _lines.clear();
  _caches.clear();
}

void ColorDiffusion::ClearRT(eng::RenderTexture* buffer, const eng::Color& color) {
  RenderTextureEffect::ClearRT(buffer, color);
}

bool ColorDiffusion::CheckSampleTexture(std::string_view property, bool fix, eng::Texture* texture) {
  eng::Material* m = _paintMaterial.get();
  eng::RenderTexture* paint = _paintTexture.get();
  if (!m || !paint || m->GetTexture(property) != paint) return false;
  if (fix) m->SetTexture(property, texture);
  return true;
}

void ColorDiffusion::Start() { InitRT(); }

// The working copy comes from the temporary pool and not from AllocateBuffer, so the base class
// does not know it and it has to be handed back here.
void ColorDiffusion::OnDestroy() {
  ReleaseColorRT();
  Clear();
  RenderTextureEffect::OnDestroy();
}

}  // namespace Kel
