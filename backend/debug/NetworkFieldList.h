#pragma once
#include <array>
#include <string_view>

// The client's table of the 47 prefectures by prefecture number (the `address` of the
// records): each row its name without suffix and its text key "address_" and the romanised
// name. The names are the game's one prefecture table.
class NetworkFieldList {
 public:
  static constexpr int NAME = 0;
  static constexpr int FIELD = 1;
  static constexpr int ROW_NUM = 47;
  using Table = std::array<std::array<std::string_view, 2>, ROW_NUM>;

  // Built on first use.
  static const Table& AddressList();

  NetworkFieldList() = delete;
};
