// The shared buttons that every level's art places and the shell handles.
#include "display/buttons.h"
#include "engine/level_document.h"
#include "shell/ads.h"
#include "shell/level_hosting.h"

namespace vel {
namespace {

enum class When {
  Present,
  ResumeOffered,  // the start page shows, with the resume button on its active frame
  EndPage,        // the level is on its end page
};

struct SharedButton {
  const char* member;
  When when;
  EventType event;
  void (Ads::*handler)(Event&);
};

// Applied in this order.
constexpr SharedButton kSharedButtons[] = {
    {"play_btn", When::Present, EventType::Click, &Ads::play_fun},
    {"more_btn", When::Present, EventType::Click, &Ads::morebtn_fun},
    {"mute_btn", When::Present, EventType::Click, &Ads::muteFun},
    {"rateBtn", When::Present, EventType::Click, &Ads::rtnpage},
    {"hm_btn", When::Present, EventType::Click, &Ads::nc_Fun},
    {"next_btns", When::Present, EventType::Click, &Ads::nxtpage},
    {"walk_btn", When::Present, EventType::Click, &Ads::walk_fun},
    {"nxtset", When::Present, EventType::Click, &Ads::NextLev_fun},
    {"loadbtn", When::ResumeOffered, EventType::Click, &Ads::loadbtn_fun},
    {"again_btn", When::EndPage, EventType::Press, &Ads::playNow},
};

bool applies(When when, const LevelDocument& level, DisplayObject& button) {
  switch (when) {
    case When::Present:
      return true;
    case When::ResumeOffered: {
      const Clip* look = button.asClip();
      return level.currentFrame() == 2 && look && look->currentFrame() == 1;
    }
    case When::EndPage:
      return level.currentLabel() == "finalpages";
  }
  return false;
}

}  // namespace

void LevelHosting::ListenerFun() {
  if (!currentLevel_) return;
  LevelDocument& level = *currentLevel_;
  for (const SharedButton& row : kSharedButtons) {
    DisplayObject* button = level.getChildByName(row.member);
    if (!button || !applies(row.when, level, *button)) continue;
    wireButton(button, &shell_, row.handler, row.event);
  }
}

}  // namespace vel
