/*
 * Holds the tables that tie formats to memory layouts, to each other and to names. In-memory and
 * raw sizes are kept apart: half formats are stored as 32-bit floats, so LayoutOf gives twice the
 * bytes that RawBytesPerPixel does for them, and code that exchanges raw bytes must use the
 * latter. A new enumerator needs an entry in each switch over its type that lists the formats one
 * by one.
 */
#include "engine/render/TextureFormat.h"

namespace eng {

PixelLayout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8: return {PixelStorage::U8, 1, 1};
    case TextureFormat::R8: return {PixelStorage::U8, 1, 1};
    case TextureFormat::RGB24: return {PixelStorage::U8, 3, 3};
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32: return {PixelStorage::U8, 4, 4};
    // Halves share the float layouts: RGBAHalf takes 4 channels x 4 bytes = 16 bytes in memory.
    case TextureFormat::RHalf:
    case TextureFormat::RFloat: return {PixelStorage::F32, 1, 4};
    case TextureFormat::RGHalf:
    case TextureFormat::RGFloat: return {PixelStorage::F32, 2, 8};
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGBAFloat: return {PixelStorage::F32, 4, 16};
  }
  // Reached by a value outside the enumeration; the result is the struct's defaults, four U8
  // channels in 4 bytes.
  return {};
}

TextureFormat ToTextureFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGB32:
    // Both default formats resolve to concrete ones: Default to ARGB32 here and DefaultHDR to
    // RGBAHalf below.
    case RenderTextureFormat::Default: return TextureFormat::ARGB32;
    case RenderTextureFormat::R8: return TextureFormat::R8;
    case RenderTextureFormat::RHalf: return TextureFormat::RHalf;
    case RenderTextureFormat::RGHalf: return TextureFormat::RGHalf;
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR: return TextureFormat::RGBAHalf;
    case RenderTextureFormat::RFloat: return TextureFormat::RFloat;
    case RenderTextureFormat::RGFloat: return TextureFormat::RGFloat;
    case RenderTextureFormat::ARGBFloat: return TextureFormat::RGBAFloat;
  }
  return TextureFormat::ARGB32;
}

std::string_view FormatName(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8: return "Alpha8";
    case TextureFormat::R8: return "R8";
    case TextureFormat::RGB24: return "RGB24";
    case TextureFormat::RGBA32: return "RGBA32";
    case TextureFormat::ARGB32: return "ARGB32";
    case TextureFormat::RHalf: return "RHalf";
    case TextureFormat::RGHalf: return "RGHalf";
    case TextureFormat::RGBAHalf: return "RGBAHalf";
    case TextureFormat::RFloat: return "RFloat";
    case TextureFormat::RGFloat: return "RGFloat";
    case TextureFormat::RGBAFloat: return "RGBAFloat";
  }
  return "?";
}

// Default and DefaultHDR keep their own names here; they are not resolved to ARGB32 and ARGBHalf.
std::string_view FormatName(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGB32: return "ARGB32";
    case RenderTextureFormat::Default: return "Default";
    case RenderTextureFormat::R8: return "R8";
    case RenderTextureFormat::RHalf: return "RHalf";
    case RenderTextureFormat::RGHalf: return "RGHalf";
    case RenderTextureFormat::ARGBHalf: return "ARGBHalf";
    case RenderTextureFormat::RFloat: return "RFloat";
    case RenderTextureFormat::RGFloat: return "RGFloat";
    case RenderTextureFormat::ARGBFloat: return "ARGBFloat";
    case RenderTextureFormat::DefaultHDR: return "DefaultHDR";
  }
  return "?";
}

int RawBytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::RHalf: return 2;
    case TextureFormat::RGHalf: return 4;
    case TextureFormat::RGBAHalf: return 8;
    // For the others the raw size equals the memory size: RGB24 gives 3 and RGBAFloat 16.
    default: return LayoutOf(format).bytesPerPixel;
  }
}

}  // namespace eng
