/*
 * Builds the share text and sends it out, either as a LINE link opened by the device or as a
 * Twitter post with a picture path.
 */
#include "title/share/PostShare.h"

#include "engine/device/DeviceServices.h"
#include "framework/core/Define.h"
#include "title/screen/TitleLinks.h"
#include "title/share/Twitter.h"

std::string PostShare::ShareText(const std::string& addText) {
  std::string text = Define::SHARE_TEXT() + addText;
  // Without an extra line no line break is added, so no blank line appears.
  if (!addText.empty()) text += "\n";
  return text + Define::URL_ANDROID_STORE();
}

std::string PostShare::EscapeDataString(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, since a negative char would make c >> 4 an invalid index into kHex. Byte 0xE3 gives
  // 14 and 3, so "%E3"; a line break becomes "%0A".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string PostShare::LineUrl(const std::string& addText) {
  return TitleLinks::Get().LineMessageUrl() + EscapeDataString(ShareText(addText));
}

void PostShare::ToLINE(const std::string& addText) { engine::DeviceServices::Current().urlOpener().Open(LineUrl(addText)); }

// The text goes over unescaped, unlike in LineUrl.
void PostShare::ToTwitter(const std::string& addText, const std::string& img_path) {
  Twitter::Post(ShareText(addText), "", img_path);
}
