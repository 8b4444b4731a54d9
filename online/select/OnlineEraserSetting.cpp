/*
 * Builds one shared table of thumbnail names on the first call and hands out a reference to it
 * from then on.
 */
#include "online/select/OnlineEraserSetting.h"

namespace {

// 31 entries with a change picture and four views, then 116 with one picture.
constexpr int kChangingEntries = 31;
constexpr int kPlainEntries = 116;

std::string Thumb(int entry, int view) {
  return "eraser_thumb_" + std::to_string(entry) + "_" + std::to_string(view);
}

}  // namespace

const std::vector<OnlineEraserSetting::ERASER_SETTING>& OnlineEraserSetting::EraserTable() {
  static const std::vector<ERASER_SETTING> table = [] {
    std::vector<ERASER_SETTING> rows;
    for (int i = 0; i < kChangingEntries; ++i) {
      rows.emplace_back("eraser_change_" + std::to_string(i),
                        std::vector<std::string>{Thumb(i, 0), Thumb(i, 1), Thumb(i, 2), Thumb(i, 3)});
    }
    // The entry number runs on from the first group, 31 to 146, so the table has 147 rows and
    // browse positions from 147 up stay hidden.
    for (int i = kChangingEntries; i < kChangingEntries + kPlainEntries; ++i) {
      rows.emplace_back("", std::vector<std::string>{Thumb(i, 0)});
    }
    return rows;
  }();
  return table;
}
