// Compares two screenshots of the same frame pixel by pixel, for checking that a renderer change
// keeps the picture: how many pixels differ, by how much, and where.
//   quorvel_frame_diff before.png after.png [diff.png]
// The optional third file shows every differing pixel in red over a faded copy of the first.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace {

// Totals of one comparison. Except for sumAbs, a pixel is judged by the largest difference among
// its four channels, alpha included.
struct Stats {
  long long pixels = 0;
  long long differing = 0;
  long long over8 = 0;
  long long over32 = 0;
  long long sumAbs = 0;  // over every channel of every pixel
  int maxDiff = 0;
  // The end starts below the start, so the box is empty until a first differing pixel sets it.
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // box of the differing pixels
  std::array<long long, 9> histogram{};  // largest channel difference: 0, 1, 2-3, 4-7, ... 128+
};

// Counts the binary digits of d, so each bucket spans twice the values of the one before: 0 gives
// 0, 1 gives 1, 5 gives 3 (the 4-7 bucket) and 200 gives 8. The limit of 8 keeps the result inside
// the nine histogram entries.
int Bucket(int d) {
  int b = 0;
  while (d > 0 && b < 8) {
    d >>= 1;
    ++b;
  }
  return b;
}

// Both images must have the same size, since the loops take their bounds from a alone; main checks
// this first. diff may be null; otherwise it needs that size too, and every one of its pixels is
// written.
Stats Compare(const engine::Image& a, const engine::Image& b, engine::Image* diff) {
  Stats s;
  s.pixels = static_cast<long long>(a.width) * a.height;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.Pixel(x, y);
      const uint8_t* q = b.Pixel(x, y);
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        int d = std::abs(p[c] - q[c]);
        s.sumAbs += d;
        worst = std::max(worst, d);
      }
      ++s.histogram[static_cast<std::size_t>(Bucket(worst))];
      if (diff) {
        uint8_t* o = diff->Pixel(x, y);
        // A quarter of the value plus 160 squeezes 0..255 into 160..223, pale enough for the pure
        // red marks to stand out.
        for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(p[c] / 4 + 160);
        o[3] = 255;
        if (worst > 0) o[0] = 255, o[1] = 0, o[2] = 0;
      }
      if (worst == 0) continue;
      // The first differing pixel sets all four edges. With the initial zeros left in place, the
      // minimums below could never rise above 0.
      if (s.differing == 0) s.x0 = x, s.y0 = y, s.x1 = x, s.y1 = y;
      s.x0 = std::min(s.x0, x), s.y0 = std::min(s.y0, y), s.x1 = std::max(s.x1, x), s.y1 = std::max(s.y1, y);
      ++s.differing;
      s.over8 += worst > 8;
      s.over32 += worst > 32;
      s.maxDiff = std::max(s.maxDiff, worst);
    }
  }
  return s;
}

}  // namespace

// Exit codes: 0 when the comparison ran, even if pixels differ; 1 when the sizes differ; 2 for
// missing arguments or a file that cannot be read or written. A script must read the printed
// counts to learn whether the pictures match.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s before.png after.png [diff.png]\n", argv[0]);
    return 2;
  }
  std::optional<engine::Image> a = engine::Image::LoadPng(argv[1]);
  std::optional<engine::Image> b = engine::Image::LoadPng(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (a->width != b->width || a->height != b->height) {
    std::fprintf(stderr, "sizes differ: %dx%d and %dx%d\n", a->width, a->height, b->width, b->height);
    return 1;
  }
  std::optional<engine::Image> diff;
  if (argc > 3) diff.emplace(a->width, a->height);
  Stats s = Compare(*a, *b, diff ? &*diff : nullptr);
  auto share = [&](long long n) { return 100.0 * static_cast<double>(n) / static_cast<double>(s.pixels); };
  std::printf("pixels %lld, differing %lld (%.3f %%), by more than 8 %lld (%.3f %%), by more than 32 %lld (%.3f %%)\n",
              s.pixels, s.differing, share(s.differing), s.over8, share(s.over8), s.over32, share(s.over32));
  // sumAbs covers four channels per pixel, hence the division by pixels * 4.
  std::printf("largest channel difference %d, mean absolute difference per channel %.4f\n", s.maxDiff,
              static_cast<double>(s.sumAbs) / static_cast<double>(s.pixels * 4));
  if (s.differing > 0) std::printf("differing pixels within x %d..%d, y %d..%d\n", s.x0, s.x1, s.y0, s.y1);
  // One label per histogram entry, in the order of Bucket's results; the loop below indexes both
  // with the same i.
  const char* labels[] = {"0", "1", "2-3", "4-7", "8-15", "16-31", "32-63", "64-127", "128+"};
  std::printf("pixels by largest channel difference:");
  for (std::size_t i = 0; i < s.histogram.size(); ++i) std::printf(" %s:%lld", labels[i], s.histogram[i]);
  std::printf("\n");
  if (diff && !diff->SavePng(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 2;
  }
  return 0;
}
