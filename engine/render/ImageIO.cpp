// Reading and writing PNG images. The stb_image and stb_image_write implementations live here.
#include "engine/render/ImageIO.h"

#include <fmt/format.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace engine {

// Turns encoded bytes into RGBA8 images and back through stb, reporting each failure as an
// `ImageError` that names the source. Loading runs in layers: `LoadSprite` calls `LoadTexture`,
// which calls `LoadImage`, which reads the file into memory and ends in `DecodeImage`. A failure
// at the bottom therefore passes up through all of them unchanged.
Image DecodeImage(const std::uint8_t* data, std::size_t size, std::string_view sourceName) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ImageError(fmt::format("cannot read image '{}': the file is too large", sourceName));
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument forces four channels whatever the file holds, so `channels` (the file's
    // own count) is not needed and the copy below can count on 4 bytes a pixel: a 2x3 image gives
    // 24.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        throw ImageError(fmt::format("cannot read image '{}': {}", sourceName, stbi_failure_reason()));
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // stb owns this buffer, so it is freed once the pixels are copied out.
    stbi_image_free(pixels);
    return image;
}

Image LoadImage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ImageError(fmt::format("cannot open image '{}': {}", path, std::strerror(errno)));
    }
    // Stream buffer iterators read raw bytes without skipping whitespace. The extra parentheses
    // keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return DecodeImage(bytes.data(), bytes.size(), path);
}

void WritePng(const Image& image, const std::string& path) {
    // Negative sides count as 0 here, since a cast to `std::size_t` would turn them into huge
    // values.
    const std::size_t expected = static_cast<std::size_t>(std::max(image.width, 0)) *
                                 static_cast<std::size_t>(std::max(image.height, 0)) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        throw ImageError(fmt::format("cannot write PNG '{}': the image is {}x{} with {} bytes, expected {}",
                                     path, image.width, image.height, image.rgba.size(), expected));
    }
    // The last argument is the row stride in bytes: rows are packed without padding, as the size
    // check above requires.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        throw ImageError(fmt::format("cannot write PNG '{}': {}", path, std::strerror(errno)));
    }
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    return std::make_shared<Texture>(LoadImage(path), path);
}

Sprite LoadSprite(const std::string& path, float pixelsPerUnit) {
    Sprite sprite;
    sprite.texture = LoadTexture(path);
    sprite.name = path;
    // The rectangle is in pixels and spans the whole texture.
    sprite.rect = {0.0f, 0.0f, static_cast<float>(sprite.texture->Width()),
                   static_cast<float>(sprite.texture->Height())};
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
