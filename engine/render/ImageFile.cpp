/*
 * Encodes a picture to PNG or JPEG in memory and then writes the finished bytes to disk. SDL_image
 * writes into a custom stream that appends to a vector, so an encoding failure never touches the
 * target path. Save joins the two steps, and each of them logs its own failure.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Image";

std::vector<uint8_t>& Bytes(SDL_RWops* rw) { return *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1); }

// A write-only SDL stream that appends to a byte vector.
SDL_RWops* OpenMemoryWriter(std::vector<uint8_t>& bytes) {
  // The stream only borrows the vector, which must outlive it. Closing frees the stream and leaves
  // the bytes with the caller.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(Bytes(ctx).size()); };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("not seekable"); };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    const auto* from = static_cast<const uint8_t*>(data);
    Bytes(ctx).insert(Bytes(ctx).end(), from, from + size * count);
    // SDL expects the number of whole items written, not bytes.
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

// Only regular files are removed, so a failed write to a device path leaves the device entry in
// place. The error_code overloads keep a failed check or removal from throwing.
void RemoveIfCut(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
}

}  // namespace

std::optional<std::vector<uint8_t>> ImageFile::Encode(const Image& image, Format format, int jpegQuality) {
  // Width and height are public and can disagree with the buffer, so its length is checked before
  // the encoder reads width * height * 4 bytes.
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Write(kTag, "nothing to save: the image is empty");
    return std::nullopt;
  }
  // The surface points at the image's own pixels without copying them, and freeing it leaves them
  // alone. The const_cast is there because SDL takes a mutable pointer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  std::vector<uint8_t> bytes;
  SDL_RWops* out = surface ? OpenMemoryWriter(bytes) : nullptr;
  // Starts as a failure, so a surface or stream that could not be made ends in the error branch
  // below.
  int result = -1;
  if (out) {
    // The 1 asks SDL_image to close the stream when done, which runs the close callback, so it is
    // not closed again here.
    result = format == Format::Png ? IMG_SavePNG_RW(surface, out, 1) : IMG_SaveJPG_RW(surface, out, 1, jpegQuality);
  }
  SDL_FreeSurface(surface);
  if (result != 0 || bytes.empty()) {
    Log::Write(kTag, std::string("cannot encode the image: ") + SDL_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool ImageFile::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Log::Write(kTag, "cannot save " + path + ": " + std::strerror(errno));
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The flush stands first so that it runs even after a short write.
  written = std::fflush(file) == 0 && written;
  // Kept now because fclose may change errno.
  int error = errno;
  bool closed = std::fclose(file) == 0;
  // When the close is the first step to fail, its error is the one to report.
  if (!closed && written) error = errno;
  if (written && closed) return true;
  Log::Write(kTag, "cannot save " + path + ": " + std::strerror(error));
  RemoveIfCut(path);
  return false;
}

bool ImageFile::Save(const Image& image, const std::string& path, Format format, int jpegQuality) {
  auto bytes = Encode(image, format, jpegQuality);
  return bytes && Write(path, *bytes);
}

}  // namespace engine
