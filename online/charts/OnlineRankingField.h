#pragma once
#include <array>
#include <string_view>

// The backend's field names of the profile statistics: one per school subject, club and
// prefecture, in the order of the name tables of OnlineUserData ("address_other" last).
// Nothing reads them yet; they name the columns a statistics request would count.
class OnlineRankingField {
 public:
  static const std::array<std::string_view, 11> SubjectList;
  static const std::array<std::string_view, 19> ClubList;
  static const std::array<std::string_view, 48> AddressList;

  OnlineRankingField() = delete;
};
