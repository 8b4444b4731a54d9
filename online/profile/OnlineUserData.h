#pragma once
#include <array>
#include <string_view>

// The online profile's static tables. Only the prefecture list is needed so far.
class OnlineUserData {
 public:
  static constexpr int PREFECTURE_NUM = 47;
  // Short prefecture names; index i is the prefecture whose national code is i + 1, written
  // without 都, 府 or 県 ("北海道" whole). Every prefecture list of the game is this one.
  static const std::array<std::string_view, PREFECTURE_NUM> AddressList;
};
