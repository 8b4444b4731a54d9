#pragma once
#include <string>

// The native posting call, on the device's social share.
class Twitter {
 public:
  static constexpr const char* MINE_CLASS_NAME = "com.posttwitter.PostTwitter";
  static constexpr const char* kPostFailedText = "投稿できませんでした";

  // False when the device refused the post; the player is told in the message dialog.
  static bool Post(const std::string& post_text, const std::string& url, const std::string& img_path);

  Twitter() = delete;
};
