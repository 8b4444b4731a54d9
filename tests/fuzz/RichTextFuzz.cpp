// Rich text: label markup, and outside text escaped before it is placed in markup.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/sprite/Font.h"
#include "engine/sprite/RichText.h"
#include "engine/sprite/TextLayout.h"

namespace {

constexpr int kBaseSize = 32;
constexpr int kMaxTextSize = 1024;

std::u32string Shown(const std::vector<engine::TextSpan>& spans) {
  std::u32string text;
  for (const auto& span : spans) text += span.text;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::TextSpan> spans = engine::RichText::Parse(text, kBaseSize);
  for (const auto& span : spans) FUZZ_CHECK(span.size >= 1 && span.size <= kMaxTextSize);

  engine::TextLayout layout;
  layout.Build(spans, engine::Font::Default(), kBaseSize, 1.0f, engine::TextAlignment::Center);
  const float scale = layout.FitScale(1.0f);
  FUZZ_CHECK(scale > 0.0f && scale <= 1.0f);
  FUZZ_CHECK(layout.width() * scale + 2.0f <= engine::TextLayout::kMaxPictureSide);
  FUZZ_CHECK(layout.height() * scale + 2.0f <= engine::TextLayout::kMaxPictureSide);

  // Escaped, any text shows exactly as typed in the label's own size and colour.
  const std::string escaped = engine::RichText::Escape(text);
  std::vector<engine::TextSpan> plain = engine::RichText::Parse(escaped, kBaseSize);
  FUZZ_CHECK(Shown(plain) == engine::DecodeUtf8(escaped));
  for (const auto& span : plain) FUZZ_CHECK(span.size == kBaseSize && !span.hasColor);
  return 0;
}
