// Reading PNG images into images, textures and sprites, and writing images as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// An image that could not be read or written; the message names the file and the reason.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a PNG file (other formats stb_image reads work too) as RGBA8, rows from the top.
Image LoadImage(const std::string& path);
/// Decodes an image held in memory; `sourceName` names it in messages.
Image DecodeImage(const std::uint8_t* data, std::size_t size, std::string_view sourceName);
/// Writes RGBA8 rows (from the top) as a PNG file; throws `ImageError` when the image is malformed
/// or the file cannot be written.
void WritePng(const Image& image, const std::string& path);

/// A texture of the file's image, named after the path.
std::shared_ptr<Texture> LoadTexture(const std::string& path);
/// A sprite showing the whole image, pivot in the centre.
Sprite LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f);

}  // namespace engine
