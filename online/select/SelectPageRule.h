#pragma once

// The page buttons of the racket browse layer, over pages 0 to pageMax. The single steps wrap
// round; the double steps stop once at the end before they wrap.
class SelectPageRule {
 public:
  static int Right(int page, int pageMax) { return page + 1 > pageMax ? 0 : page + 1; }
  static int Right2(int page, int pageMax) {
    if (page + 2 <= pageMax) return page + 2;
    return page == pageMax ? 0 : pageMax;
  }
  static int Left(int page, int pageMax) { return page - 1 < 0 ? pageMax : page - 1; }
  static int Left2(int page, int pageMax) {
    if (page - 2 >= 0) return page - 2;
    return page == 0 ? pageMax : 0;
  }

  SelectPageRule() = delete;
};
