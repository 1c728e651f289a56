/*
 * Divides the UI root's current size by the reference size, per axis: a root 1500 wide gives a
 * width factor of 2.
 */
#include "core/helpers/SizeHelper.h"

namespace Kel {

namespace {
eng::Vector2 Root(const SizeHelper::RootSize& size) {
  return size ? size() : eng::Vector2(SizeHelper::kReferenceWidth, SizeHelper::kReferenceHeight);
}
}  // namespace

float SizeHelper::WidthFac() { return Root(rootSize()).x / kReferenceWidth; }
float SizeHelper::HightFac() { return Root(rootSize()).y / kReferenceHeight; }

}  // namespace Kel
