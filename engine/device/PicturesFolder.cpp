/*
 * Judges a picture's file name by its text alone, without touching the disk.
 */
#include "engine/device/PicturesFolder.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kMaxFileName = 255;

std::string LowerExtension(std::string_view fileName) {
  std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {};
  // The dot is kept, so "Shot.v2.PNG" gives ".png", while a bare "png" has no extension.
  std::string ext(fileName.substr(dot));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

std::string_view PicturesFolder::MimeTypeFor(std::string_view fileName) {
  std::string ext = LowerExtension(fileName);
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return {};
}

bool PicturesFolder::IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName.size() > kMaxFileName) return false;
  if (fileName == "." || fileName == "..") return false;
  return std::none_of(fileName.begin(), fileName.end(), [](char c) {
    // Compared as unsigned, bytes from 0x80 up pass, so UTF-8 names are accepted; as signed chars
    // they would fall below 0x20.
    auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f;
  });
}

}  // namespace engine
