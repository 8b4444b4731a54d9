#pragma once
#include <array>
#include <string>

// The tutorial's texts: the lesson title banners and the guide's speech of each lesson, one
// text per tap. Colour tags colour the words they enclose.
class TutorialTextData {
 public:
  static const std::array<std::string, 6> themeDesc;
  static const std::array<std::string, 10> arrayText_0;
  static const std::array<std::string, 8> arrayText_1;
  static const std::array<std::string, 8> arrayText_2;
  static const std::array<std::string, 6> arrayText_3;
  static const std::array<std::string, 4> arrayText_4;
};
