#include "app/svg_document.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>

namespace vel {
namespace {

// Cairo keeps colour premultiplied by alpha; SDL's plain blending wants it
// straight, and blending that way also lets the object's alpha apply. True
// if every pixel is opaque.
bool unpremultiply(unsigned char* data, int width, int height, int stride) {
  std::uint32_t allAlpha = 0xFF;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t a = p >> 24;
      allAlpha &= a;
      if (a == 0 || a == 255) continue;
      auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      row[x] = a << 24 | straight(p >> 16 & 0xFF) << 16 | straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
    }
  }
  return allAlpha == 0xFF;
}

std::string messageOf(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

}  // namespace

// librsvg is a GObject library: the handle is released with g_object_unref.
struct SvgDocument::Handle {
  RsvgHandle* rsvg = nullptr;
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

SvgDocument::SvgDocument(const std::string& file) : handle_(std::make_unique<Handle>()) {
  GError* error = nullptr;
  handle_->rsvg = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle_->rsvg) {
    error_ = messageOf(error);
    return;
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_->rsvg, &w, &h)) {
    // No width and height: the viewBox gives the proportions.
    gboolean hasWidth, hasHeight, hasViewBox;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle_->rsvg, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &box);
    if (hasViewBox) {
      w = box.width;
      h = box.height;
    }
  }
  width_ = w;
  height_ = h;
  if (!(w > 0 && h > 0)) error_ = "it has no size";
}

SvgDocument::~SvgDocument() = default;

SvgPixels SvgDocument::rasterise(int width, int height) const {
  SvgPixels out;
  out.width = width;
  out.height = height;
  if (!error_.empty()) {
    out.error = error_;
    return out;
  }
  std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                                           cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    out.error = "no memory for a picture of it";
    return out;
  }
  cairo_t* cr = cairo_create(surface.get());
  // Stretched to the box, as every look is: the stage does not keep its aspect.
  cairo_scale(cr, width / width_, height / height_);
  RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  bool drawn = rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error);
  cairo_destroy(cr);
  if (!drawn) {
    out.error = messageOf(error);
    return out;
  }
  cairo_surface_flush(surface.get());
  out.stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  out.opaque = unpremultiply(data, width, height, out.stride);
  out.data = data;
  out.owner = std::move(surface);
  return out;
}

}  // namespace vel
