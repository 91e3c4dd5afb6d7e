#pragma once

#include <string>
#include <vector>

namespace vel {

// The outcome of loading content: each error is one line naming the file, the
// symbol and the field.
struct LoadResult {
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }
  std::string text() const {
    std::string all;
    for (const std::string& e : errors) all += e + '\n';
    return all;
  }
};

}  // namespace vel
