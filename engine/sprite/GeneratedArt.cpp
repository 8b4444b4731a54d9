/*
 * Paints pictures in code, from plain fills to labelled buttons and speech bubbles, each returned
 * as a new Image. Shapes are laid back to front on a blank image, usually an ink silhouette, an
 * inset fill, a highlight and then text or an icon, so the order of calls decides what stays
 * visible. Button, Banner and Bubble get their text from Caption, whose layout is also used for
 * measuring. Coordinates are pixels from the top-left corner, with y growing downwards.
 */
#include "engine/sprite/GeneratedArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sprite/Font.h"
#include "engine/sprite/ImagePainter.h"
#include "engine/sprite/RichText.h"
#include "engine/sprite/TextLayout.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// Here f is the share of brightness kept, so 0.7 dims by 30 percent; in Lighter it is the share of
// white mixed in. Both leave alpha as it was.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Lighter(Color c, float f) { return Color::Lerp(c, Color::white().WithAlpha(c.a), f); }

// Measuring and painting share this layout, so a label's measured width and its painted width come
// from the same line building.
TextLayout CaptionLayout(std::string_view text, int fontSize) {
  TextLayout layout;
  layout.Build(RichText::Parse(text, fontSize), Font::Default(), fontSize, 1.0f, TextAlignment::Center);
  return layout;
}

// The width Caption's picture will have, without painting it: the baked text's, plus the outline.
int CaptionWidth(std::string_view text, int fontSize, int outline) {
  TextLayout layout = CaptionLayout(text, fontSize);
  // A layout 100.3 wide at fit scale 1 with outline 3 gives 101 + 2 + 6 = 109. The outline term
  // must match the border Caption adds.
  return std::max(1, static_cast<int>(std::ceil(layout.width() * layout.FitScale(1.0f))) + 2) + outline * 2;
}

}  // namespace

// This is 32-bit FNV-1a. Unsigned overflow wraps by definition, so the result is the same on every
// platform.
uint32_t GeneratedArt::Hash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127, as in UTF-8 names, from being sign-extended where char is
    // signed.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

Color GeneratedArt::PaletteColor(uint32_t hash) {
  // School colours: sky blue, tangerine, leaf green, cherry pink, sunflower, lavender, teal, coral.
  static const Color kPalette[] = {
      Color::FromBytes(74, 158, 230), Color::FromBytes(255, 150, 50), Color::FromBytes(96, 190, 90),
      Color::FromBytes(240, 110, 150), Color::FromBytes(250, 200, 60), Color::FromBytes(150, 120, 220),
      Color::FromBytes(40, 180, 170), Color::FromBytes(250, 120, 100)};
  // The remainder picks the entry: hash 10 gives index 2, leaf green. Adding or reordering entries
  // changes which colour existing names get.
  return kPalette[hash % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

Image GeneratedArt::Flat(int width, int height, Color color) {
  Image image = ImagePainter::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) ImagePainter::BlendPixel(image, x, y, color, 1.0f);
  }
  return image;
}

Image GeneratedArt::Panel(int width, int height, float radius, Color fill) {
  Image image = ImagePainter::Blank(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  ImagePainter::FillRoundedRect(image, Rect(0, 0, w, h), radius, Ink());
  // The 3-pixel inset leaves an ink border, and taking the same 3 off the radius keeps its width
  // even round the corners.
  ImagePainter::FillRoundedRect(image, Rect(3, 3, w - 6, h - 6), radius - 3, Lighter(fill, 0.25f), fill);
  // The highlight is 30 percent of the height but at most 18 pixels: 12 on a panel 40 high, 18 on
  // one 100 high.
  ImagePainter::FillRoundedRect(image, Rect(8, 6, w - 16, std::min(h * 0.3f, 18.0f)), std::min(radius - 6, 9.0f),
                                Color(1, 1, 1, 0.35f));
  return image;
}

Image GeneratedArt::Button(int width, int height, Color fill, std::string_view label) {
  Image image = ImagePainter::Blank(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  float radius = h * 0.42f;
  // A darker lip under the face makes it read as pressable.
  ImagePainter::FillRoundedRect(image, Rect(0, 0, w, h), radius, Ink());
  ImagePainter::FillRoundedRect(image, Rect(3, 3, w - 6, h - 6), radius - 3, Darker(fill, 0.7f));
  // The face stops 8 pixels above the darker shape beneath it, and that strip is the visible lip.
  ImagePainter::FillRoundedRect(image, Rect(3, 3, w - 6, h - 14), radius - 3, Lighter(fill, 0.3f), fill);
  ImagePainter::FillRoundedRect(image, Rect(radius * 0.6f, 7, w - radius * 1.2f, (h - 14) * 0.28f), 6,
                                Color(1, 1, 1, 0.4f));
  if (!label.empty()) {
    // A height of 80 starts at size 33 and steps down by 2. The loop stops once the size is 12 or
    // less, so an odd start can end at 11, even if the label is still too wide.
    int fontSize = std::max(12, static_cast<int>(h * 0.42f));
    // Long labels shrink to fit the face: measured at each size, painted at the last.
    while (CaptionWidth(label, fontSize, 3) > width - 24 && fontSize > 12) fontSize -= 2;
    Image text = Caption(label, fontSize, Color::white(), 3);
    // Taking 10 from the height lifts the label 5 pixels above the picture's middle, which centres
    // it roughly on the face and not on face plus lip.
    ImagePainter::Composite(image, text, (width - text.width) / 2, (height - 10 - text.height) / 2);
  }
  return image;
}

Image GeneratedArt::Badge(int size, Color fill, Icon icon) {
  Image image = ImagePainter::Blank(size, size);
  float s = static_cast<float>(size);
  Vector2 c{s * 0.5f, s * 0.5f};
  // For size 64 the three circles have radii 31, 28 and 22: an ink ring 3 pixels wide, the face,
  // and a faint sheen shifted up by about 4 pixels.
  ImagePainter::FillCircle(image, c, s * 0.5f - 1, Ink());
  ImagePainter::FillCircle(image, c, s * 0.5f - 4, Lighter(fill, 0.15f));
  ImagePainter::FillCircle(image, {c.x, c.y - s * 0.06f}, s * 0.5f - 10, Color(1, 1, 1, 0.18f));
  // DrawIcon takes a half-size, so a 64-pixel badge passes 32 and the icon is built on r = 17.6.
  DrawIcon(image, icon, c.x, c.y, s * 0.5f, Color::white());
  return image;
}

// Each shape is given in fractions of r around the centre, so icons scale freely. Negative y
// offsets lie above the centre.
void GeneratedArt::DrawIcon(Image& image, Icon icon, float cx, float cy, float size, Color color) {
  float r = size * 0.55f;
  switch (icon) {
    case Icon::Star: {
      std::vector<Vector2> p;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart start straight up and alternate between the outer radius
        // and 0.45 of it, which makes five points.
        float a = -kPi / 2 + i * kPi / 5;
        float rr = i % 2 == 0 ? r : r * 0.45f;
        p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
      }
      ImagePainter::FillPolygon(image, p, color);
      break;
    }
    // Two circles form the lobes and a triangle with its tip down fills in the body below them.
    case Icon::Heart:
      ImagePainter::FillCircle(image, {cx - r * 0.42f, cy - r * 0.2f}, r * 0.45f, color);
      ImagePainter::FillCircle(image, {cx + r * 0.42f, cy - r * 0.2f}, r * 0.45f, color);
      ImagePainter::FillPolygon(image, {{cx - r * 0.85f, cy - r * 0.05f}, {cx + r * 0.85f, cy - r * 0.05f}, {cx, cy + r * 0.85f}}, color);
      break;
    case Icon::Play:
      ImagePainter::FillPolygon(image, {{cx - r * 0.45f, cy - r * 0.7f}, {cx + r * 0.7f, cy}, {cx - r * 0.45f, cy + r * 0.7f}}, color);
      break;
    case Icon::Check:
      ImagePainter::Line(image, {cx - r * 0.6f, cy}, {cx - r * 0.15f, cy + r * 0.45f}, r * 0.3f, color);
      // The long stroke starts exactly where the short one ends, so the two join without a gap.
      ImagePainter::Line(image, {cx - r * 0.15f, cy + r * 0.45f}, {cx + r * 0.65f, cy - r * 0.5f}, r * 0.3f, color);
      break;
    case Icon::Cross:
      ImagePainter::Line(image, {cx - r * 0.55f, cy - r * 0.55f}, {cx + r * 0.55f, cy + r * 0.55f}, r * 0.3f, color);
      ImagePainter::Line(image, {cx + r * 0.55f, cy - r * 0.55f}, {cx - r * 0.55f, cy + r * 0.55f}, r * 0.3f, color);
      break;
    case Icon::Ball:
      ImagePainter::FillCircle(image, {cx, cy}, r * 0.8f, color);
      ImagePainter::Line(image, {cx - r * 0.8f, cy}, {cx + r * 0.8f, cy}, r * 0.1f, Ink());
      ImagePainter::Line(image, {cx, cy - r * 0.8f}, {cx, cy + r * 0.8f}, r * 0.1f, Ink());
      // The rim is stroked last so that it covers the ends of the two seams.
      ImagePainter::StrokeCircle(image, {cx, cy}, r * 0.8f, r * 0.1f, Ink());
      break;
    case Icon::Plus:
      ImagePainter::Line(image, {cx - r * 0.6f, cy}, {cx + r * 0.6f, cy}, r * 0.3f, color);
      ImagePainter::Line(image, {cx, cy - r * 0.6f}, {cx, cy + r * 0.6f}, r * 0.3f, color);
      break;
    case Icon::Arrow:
    // Count shares the arrow, so this value also draws something. The outline is a shaft 0.4 r
    // thick and a head 1.2 r tall, pointing right.
    case Icon::Count:
      ImagePainter::FillPolygon(image, {{cx - r * 0.6f, cy - r * 0.2f}, {cx + r * 0.05f, cy - r * 0.2f}, {cx + r * 0.05f, cy - r * 0.6f},
                                        {cx + r * 0.7f, cy}, {cx + r * 0.05f, cy + r * 0.6f}, {cx + r * 0.05f, cy + r * 0.2f},
                                        {cx - r * 0.6f, cy + r * 0.2f}}, color);
      break;
  }
}

Image GeneratedArt::Caption(std::string_view text, int fontSize, Color color, int outline) {
  Image fill = CaptionLayout(text, fontSize).Bake(Font::Default(), 1.0f, color);
  // Inked copies of every glyph all around give the outline (one right under the text even
  // without one, which firms its soft edges); the coloured text goes on top.
  Image image = ImagePainter::Blank(fill.width + outline * 2, fill.height + outline * 2);
  // The ink goes down before the coloured text, or it would cover it. With outline 3, a 100 by 20
  // text becomes a 106 by 26 picture.
  ImagePainter::Spread(image, fill, outline, outline, outline, Ink());
  ImagePainter::Composite(image, fill, outline, outline);
  return image;
}

Image GeneratedArt::Banner(std::string_view text, int fontSize, Color fill) {
  Image caption = Caption(text, fontSize, Color::white(), 3);
  // At font size 20, a 100 by 30 caption gives a ribbon 140 wide and 30 + 10 + 12 = 52 high, so
  // the text keeps 20 pixels on each side.
  int width = caption.width + fontSize * 2;
  int height = caption.height + fontSize / 2 + 12;
  Image image = ImagePainter::Blank(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  // Both ends are cut inwards by this depth at mid-height, giving the ribbon its swallowtails.
  float notch = h * 0.35f;
  ImagePainter::FillPolygon(image, {{0, 0}, {w, 0}, {w - notch, h * 0.5f}, {w, h}, {0, h}, {notch, h * 0.5f}}, Ink());
  // The same outline drawn slightly smaller leaves the ink showing as a border.
  ImagePainter::FillPolygon(image, {{6, 3}, {w - 6, 3}, {w - notch - 2, h * 0.5f}, {w - 6, h - 3}, {6, h - 3}, {notch + 2, h * 0.5f}}, fill);
  ImagePainter::Composite(image, caption, (width - caption.width) / 2, (height - caption.height) / 2);
  return image;
}

Image GeneratedArt::Bubble(std::string_view text, int fontSize, Color color) {
  Image caption = Caption(text, fontSize, color, 0);
  int tail = fontSize / 2 + 4;
  int width = caption.width + fontSize;
  // At font size 20 the tail is 14, so a 30-high caption gives 30 + 10 + 14 = 54, with the body
  // starting at row 14.
  int height = caption.height + fontSize / 2 + tail;
  Image image = ImagePainter::Blank(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  float t = static_cast<float>(tail);
  // Half the body's height is the largest radius that fits, so short bubbles end in half circles.
  float radius = std::min(18.0f, (h - t) * 0.5f);
  // The tail points up, at whatever the bubble hangs under.
  ImagePainter::FillPolygon(image, {{w * 0.5f - t, t + 4}, {w * 0.5f, 0}, {w * 0.5f + t, t + 4}}, Ink());
  ImagePainter::FillRoundedRect(image, Rect(0, t, w, h - t), radius, Ink());
  ImagePainter::FillRoundedRect(image, Rect(3, t + 3, w - 6, h - t - 6), radius - 3, Color::white());
  // This must come after the white body: its base reaches 4 pixels into the body, past the 3-pixel
  // border, and so wipes out the ink line between tail and body.
  ImagePainter::FillPolygon(image, {{w * 0.5f - t + 5, t + 4}, {w * 0.5f, 5}, {w * 0.5f + t - 5, t + 4}}, Color::white());
  // The caption is centred in the body alone, so the tail's height is added first: 14 + (54 - 14 -
  // 30) / 2 = 19 in the example above.
  ImagePainter::Composite(image, caption, (width - caption.width) / 2, tail + (height - tail - caption.height) / 2);
  return image;
}

}  // namespace engine
