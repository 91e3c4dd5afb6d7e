#pragma once

#include <string>
#include <vector>

namespace vel {

// Opens an external link in the system browser.
class Links {
 public:
  virtual ~Links() = default;
  // False when no browser could be handed the link; the front end says why.
  virtual bool open(const std::string& url) = 0;
};

// Opens nothing; lists the urls asked for, in order. With `refuse` set it
// answers as a machine without a web browser.
class RecordingLinks : public Links {
 public:
  bool open(const std::string& url) override {
    urls_.push_back(url);
    return !refuse;
  }
  const std::vector<std::string>& urls() const { return urls_; }
  void clear() { urls_.clear(); }
  bool refuse = false;

 private:
  std::vector<std::string> urls_;
};

}  // namespace vel
