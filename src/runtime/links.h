#pragma once

#include <string>
#include <vector>

namespace vel {

// Opens an external link in the system browser.
class Links {
 public:
  virtual ~Links() = default;
  virtual void open(const std::string& url) = 0;
};

// Opens nothing; lists the urls asked for, in order.
class RecordingLinks : public Links {
 public:
  void open(const std::string& url) override { urls_.push_back(url); }
  const std::vector<std::string>& urls() const { return urls_; }
  void clear() { urls_.clear(); }

 private:
  std::vector<std::string> urls_;
};

}  // namespace vel
