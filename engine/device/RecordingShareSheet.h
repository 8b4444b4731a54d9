/*
 * Stands in for the system's share sheet by copying each content into one of two lists; as shares
 * and posts are kept apart, the order between the two kinds is not recorded.
 */
#pragma once
#include <vector>

#include "engine/device/ShareSheet.h"

namespace engine {

// Keeps every share and social post, in order, for tests.
class RecordingShareSheet : public ShareSheet {
 public:
  void Share(const ShareContent& content) override { shares_.push_back(content); }
  void PostToSocial(const ShareContent& content) override { posts_.push_back(content); }

  const std::vector<ShareContent>& shares() const { return shares_; }
  const std::vector<ShareContent>& posts() const { return posts_; }
  void Clear() {
    shares_.clear();
    posts_.clear();
  }

 private:
  std::vector<ShareContent> shares_;
  std::vector<ShareContent> posts_;
};

}  // namespace engine
