#pragma once

#include <memory>
#include <string>

namespace vel {

// Pixels of an SVG drawn at one size: ARGB with straight (not premultiplied)
// alpha, as SDL blends them, rows `stride` bytes apart; no data and an error
// when it cannot be drawn.
struct SvgPixels {
  std::shared_ptr<void> owner;  // keeps `data`
  const unsigned char* data = nullptr;
  int stride = 0;
  int width = 0, height = 0;
  bool opaque = false;  // every pixel
  std::string error;
};

// One SVG file parsed by librsvg, used by one thread at a time (librsvg's
// handles are not shared between threads; each thread opens its own).
class SvgDocument {
 public:
  explicit SvgDocument(const std::string& file);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // Why the file cannot be drawn; empty if it can.
  const std::string& error() const { return error_; }
  // The document stretched over `width` x `height` pixels.
  SvgPixels rasterise(int width, int height) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  double width_ = 0, height_ = 0;  // the document's own size, in its user units
  std::string error_;
};

}  // namespace vel
