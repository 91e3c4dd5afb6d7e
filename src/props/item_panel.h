#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "props/spot_closeup.h"

namespace vel {

class BehaviourRegistry;

// Where the panel's close button `btn` lies. A panel parked off the stage when
// closed may show it on every frame; one that stays where it stands must not
// leave it on its closed frame 1.
enum class PanelCloseButton { EveryFrame, ContentFrames, None };

// The level's item close-up panel: frame 1 closed, one frame per examinable
// item, each holding its close-up as the child `content`. The level document
// opens, chooses the frame and closes; the panel only stops on the frame it is
// sent to, and some frames set a progress flag each time they show.
struct PanelTable {
  std::vector<int> contentFrames{};                     // frames whose child `content` is a close-up
  std::vector<std::pair<int, bool*>> setOnShow{};       // frame, flag
  PanelCloseButton closeButton = PanelCloseButton::EveryFrame;
  // The symbol of the clip `dismiss` shown beside each content, which puts the
  // examined item away (a PanelDismissClip); empty for none.
  std::string dismissSymbol{};
};

// A content that is a staged close-up: the panel's binding binds it too.
struct PanelContent {
  int frame = 0;  // the panel frame that holds it: its item's, from the level's item list
  std::string symbol;
  CloseupStages stages;
};

class ItemPanel : public Clip {
 public:
  static constexpr const char* kContent = "content";
  static constexpr const char* kCloseButton = "btn";
  static constexpr const char* kDismiss = "dismiss";

  ItemPanel(std::shared_ptr<const Timeline> timeline, PanelTable table);
  const PanelTable& table() const { return table_; }

 private:
  void shown(int frame);

  PanelTable table_;
};

// Beside a content: a tap puts the examined item away (no selection, no
// caption) and sends the panel to its frame 1 where it stands.
class PanelDismissClip : public Clip {
 public:
  explicit PanelDismissClip(std::shared_ptr<const Timeline> timeline);
  void dismiss_fun(Event& e);
};

// The panel back on frame 1 where it stands, as the dismiss clip and a
// product that closes the panel leave it: nothing selected, no caption; the
// content leaves the display with the frame. The caller keeps itself alive.
void putPanelAway(const DisplayObject& inside);

// How a fading content's layers change, as a FadeStep's do; the fade ends on
// the content's "open" frame.
struct PanelFade {
  std::string layer = "lock";
  std::vector<std::pair<std::string, double>> others{};
};

// The two commonest contents, whose art labels their frames: a tap on
// `control` (with `item` used there; 0 for a plain tap) on "shut" sets `flag`
// and opens the content onto its next frame, where it stops offering `prize`,
// if any: by a fade onto "open", or by playing frames from "opening" with
// input off onto `opened`.
CloseupStages fadesOpen(bool* flag, std::string control, int item, PanelFade fade, std::vector<PickupRow> prize = {});
CloseupStages playsOpen(bool* flag, std::string control, int item, FrameRef opened, std::vector<PickupRow> prize = {});
// Binds the panel's symbol, its staged contents and its dismiss clip, and
// declares its close button, each frame's content and dismiss clip. Frame 0
// (an item the level's item list gives no panel frame) is a problem.
void bindItemPanel(BehaviourRegistry& registry, const std::string& symbol, PanelTable table,
                   std::vector<PanelContent> contents = {});

}  // namespace vel
