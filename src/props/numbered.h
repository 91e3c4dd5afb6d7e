#pragma once

#include <string>
#include <vector>

namespace vel {

class DisplayObject;

// Children named by a stem and a number from 1 ("m1" .. "m33", "hit25").
std::string numbered(const std::string& stem, int k);
// The names of children 1..count.
std::vector<std::string> numberedNames(const std::string& stem, int count);
// The number (1..count) of the child that a tap reached; 0 when it is none of them.
int numberOf(const DisplayObject* target, const std::string& stem, int count);

}  // namespace vel
