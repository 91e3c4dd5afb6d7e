#pragma once

namespace vel {

class DisplayObject;

// A used item leaves level 3's bar: its icon back to plain, out of the held
// list ("Button" plays), and the selection cleared.
void dropUsedItem(const DisplayObject& prop, int item);

}  // namespace vel
