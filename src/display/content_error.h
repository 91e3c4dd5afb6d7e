#pragma once

#include <functional>
#include <string>

namespace vel {

// Bad use of content (a label, frame or child name the content lacks) is reported
// here and the call does nothing. The runtime's trace installs the sink; the test
// driver fails a test on any report.
using ContentErrorSink = std::function<void(const std::string& message)>;

void setContentErrorSink(ContentErrorSink sink);
void reportContentError(const std::string& message);

}  // namespace vel
