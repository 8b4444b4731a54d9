#pragma once
#include <string>

// The two live share operations of the result screens: the LINE share-message link and the
// Twitter post, both carrying the game's recommendation text and store link.
class PostShare {
 public:
  static void ToLINE(const std::string& addText);
  static void ToTwitter(const std::string& addText, const std::string& img_path);

  // The recommendation text, the extra line when there is one, then the store link.
  static std::string ShareText(const std::string& addText);
  // UTF-8 bytes percent-encoded for a URL query; letters, digits and "-_.~" stay as they are.
  static std::string EscapeDataString(const std::string& text);
  static std::string LineUrl(const std::string& addText);

  PostShare() = delete;
};
