#pragma once

#include <string>
#include <vector>

namespace vel {

// Collects load errors that share a prefix ("assets/level1.json: symbol L1Door: ")
// and puts the field in front of each message.
class Problems {
 public:
  Problems(std::string prefix, std::vector<std::string>& out) : prefix_(std::move(prefix)), out_(out) {}

  // An empty field reports against the whole object the prefix names.
  void add(const std::string& field, const std::string& message);
  int count() const { return count_; }

 private:
  std::string prefix_;
  std::vector<std::string>& out_;
  int count_ = 0;
};

}  // namespace vel
