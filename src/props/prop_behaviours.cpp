/*
 * Binds level symbols to the prop classes and, beside each binding, declares the frames and
 * children that the prop's table makes it look up. Tables are mostly moved into the binding, so
 * whatever the declarations need is copied or worked out first. Close-ups and locks can also have
 * their spot's view table derived from their own table, which keeps both on the same flags.
 * Pick-ups go through one shared helper, whichever prop holds them.
 */
#include "props/prop_behaviours.h"

#include <map>
#include <memory>

#include "props/frame_refs.h"
#include "props/numbered.h"

namespace vel {
namespace {

// Each pick-up row as a row of the prop's table: its child on that frame, and
// whatever in it makes no sense.
void needPickups(BehaviourRegistry::Binding& binding, const FrameRef& frame, const std::vector<PickupRow>& rows) {
  for (const PickupRow& row : rows) {
    binding.row("pick-up " + row.name).childrenOn(frame, {row.name});
    // Only advanceTo is declared here: advanceParentTo names a frame of the clip around the
    // holder, not of this symbol.
    if (const TakenOnce* once = std::get_if<TakenOnce>(&row.kind); once && once->advanceTo) {
      binding.frames({*once->advanceTo});
    }
    if (std::string problem = pickupRowProblem(row); !problem.empty()) binding.problem(problem);
  }
  // Ends the last pick-up's row, so that what the caller declares next does not go under its name.
  binding.row({});
}

// The first stage's flag becomes the view's done flag and its own pick-ups are left out. With
// stages on frames 1, 2 and 3, flags a, b and c, each leading to the next, done is a; a pick-up of
// frame 2 gets no uncovering flag, as done already covers it, and one of frame 3 gets b.
ViewTable viewOf(const CloseupStages& stages) {
  if (stages.empty()) return {};
  ViewTable view{.done = stages.front().flag};
  for (const CloseupStage& stage : stages) {
    if (&stage == &stages.front()) continue;
    bool* uncoveredBy = nullptr;
    for (const CloseupStage& before : stages) {
      // A stage without a next frame matches nothing. If several later stages lead to the same
      // frame, the last in the table gives the flag.
      if (nextOf(before) == stage.frame && &before != &stages.front()) uncoveredBy = before.flag;
    }
    for (const PickupRow& row : stage.pickups) view.copies.push_back({row.name, row.taken, uncoveredBy});
  }
  return view;
}

}  // namespace

// An empty table gives a hub without spots, pick-ups or shared state.
void registerPropBehaviours(BehaviourRegistry& registry) { bindSceneHub(registry, "EmptySceneHub", HubTable{}); }

void bindSceneWrapper(BehaviourRegistry& registry, const std::string& symbol, WrapperTable table) {
  registry.bindWith<SceneWrapper>(symbol, std::move(table)).children({"Down_btn", "dor"});
}

void bindSceneHub(BehaviourRegistry& registry, const std::string& symbol, HubTable table) {
  std::vector<std::string> spots = numberedNames("m", static_cast<int>(table.spots.size()));
  // Copied because the table is moved into the binding on the next line, while the pick-ups are
  // declared after it.
  std::vector<PickupRow> pickups = table.pickups;
  auto binding = registry.bindWith<SceneHub>(symbol, std::move(table));
  binding.children(spots);
  needPickups(binding, 1, pickups);
}

void bindScenes(BehaviourRegistry& registry, const std::string& level, HubState state, std::vector<HubTable> hubs) {
  for (std::size_t k = 0; k < hubs.size(); ++k) {
    const std::string scene = std::to_string(k + 1);
    // Scenes count from 1 while the vector counts from 0: for level "A", hubs[0] is bound as
    // "ASceneHub1" inside "ASceneWrapper1".
    bindSceneWrapper(registry, level + "SceneWrapper" + scene);
    // Replaces whatever state the hub's table came with, so the hubs of a level share one set of
    // statics.
    hubs[k].state = state;
    bindSceneHub(registry, level + "SceneHub" + scene, std::move(hubs[k]));
  }
}

void bindListedSceneHub(BehaviourRegistry& registry, const std::string& symbol, ListedHubTable table) {
  std::vector<std::string> needs;
  // Two spots need d1, m1, d2 and m2: each hotspot goes with its zoom clip.
  for (int s = 1; s <= table.spots; ++s) {
    needs.push_back("d" + std::to_string(s));
    needs.push_back("m" + std::to_string(s));
  }
  registry.bindWith<ListedSceneHub>(symbol, table).children(needs);
}

namespace {

// The children a stage looks up on its frame: its control, its fade's layers,
// its counted copies.
std::vector<std::string> childrenOf(const CloseupStage& stage) {
  std::vector<std::string> on;
  // A stage may have no control, and an empty name must not be declared as a child.
  if (const std::string& control = controlOf(stage); !control.empty()) on.push_back(control);
  if (const FadeStep* fade = std::get_if<FadeStep>(&stage.move)) {
    on.push_back(fade->layer);
    for (const auto& other : fade->others) on.push_back(other.first);
  }
  if (const CountedUse* counted = std::get_if<CountedUse>(&stage.need)) {
    on.insert(on.end(), counted->copies.begin(), counted->copies.end());
  }
  return on;
}

}  // namespace

void bindSpotCloseup(BehaviourRegistry& registry, const std::string& symbol, CloseupStages stages) {
  // The loop below still reads the stages after they have been moved into the binding.
  const CloseupStages table = stages;
  auto binding = registry.bindWith<SpotCloseup>(symbol, std::move(stages));
  for (const CloseupStage& stage : table) {
    const FrameRef& frame = stage.frame;
    binding.row("stage " + frameText(frame)).frames({frame});
    binding.childrenOn(frame, childrenOf(stage));
    if (std::optional<FrameRef> next = nextOf(stage)) binding.frames({*next});
    if (const Stretch* stretch = std::get_if<Stretch>(&stage.move)) binding.frames({stretch->from});
    if (const ClosesZoom* close = std::get_if<ClosesZoom>(&stage.move)) {
      binding.frames({close->from, close->closesOn});
      // A frame keeps one script, so closing there would drop that stage's entry.
      for (const CloseupStage& entered : table) {
        // The search covers the whole table, the closing stage included. Closing on frame 5 while
        // a stage is entered on frame 5 is reported as a problem.
        if (entered.frame == close->closesOn) {
          binding.problem("closes on frame " + frameText(close->closesOn) + ", where stage " +
                          frameText(entered.frame) + " is entered (a frame keeps one script)");
        }
      }
    }
    if (stage.skipTo) binding.frames({*stage.skipTo});
    binding.row({});
    needPickups(binding, frame, stage.pickups);
  }
}

void bindSpotView(BehaviourRegistry& registry, const std::string& symbol, ViewTable table) {
  std::vector<std::string> copies;
  for (const ViewCopy& copy : table.copies) copies.push_back(copy.name);
  // Taken out before the move; the copies are looked for on this finished frame alone.
  const FrameRef frame = table.doneFrame;
  registry.bindWith<SpotView>(symbol, std::move(table)).frames({frame}).childrenOn(frame, copies);
}

void bindSpotCloseupWithView(BehaviourRegistry& registry, const std::string& closeup, const std::string& view,
                             CloseupStages stages) {
  // The view must be derived first, since the next line moves the stages away.
  bindSpotView(registry, view, viewOf(stages));
  bindSpotCloseup(registry, closeup, std::move(stages));
}

void bindFlagView(BehaviourRegistry& registry, const std::string& symbol, FlagViewTable table) {
  const FlagViewTable rows = table;
  auto binding = registry.bindWith<FlagView>(symbol, std::move(table));
  // When a child is named, its presence is all that is declared; frames and parts are declared
  // only for a view without one.
  if (!rows.child.empty()) binding.children({rows.child});
  for (const FlagFrame& row : rows.frames) {
    binding.row("frame " + frameText(row.frame));
    std::vector<std::string> parts;
    for (const ShownPart& part : row.parts) parts.push_back(rows.child.empty() ? part.name : rows.child + "." + part.name);
    // A child's frame is its own: only the view's own frames are checked here.
    if (rows.child.empty()) {
      binding.frames({row.frame});
      binding.childrenOn(row.frame, parts);
    }
  }
  binding.row({});
}

void bindItemPickup(BehaviourRegistry& registry, const std::string& symbol, std::vector<PickupRow> rows) {
  std::vector<PickupRow> table = rows;
  auto binding = registry.bindWith<ItemPickup>(symbol, std::move(rows));
  needPickups(binding, 1, table);
}

void bindCodeLock(BehaviourRegistry& registry, const std::string& symbol, LockTable table) {
  // The declarations below read this copy, because the table itself is moved into the binding.
  const LockTable rows = table;
  std::vector<std::string> digits = numberedNames("d", digitCount(rows));
  const Cover* cover = coverOf(rows);
  // A cover with its own back button adds that button to what the digits' frame must hold.
  if (cover && cover->ownBack) digits.push_back("Down_btn");
  const LockOpening& opening = rows.opening;
  auto binding = registry.bindWith<CodeLock>(symbol, std::move(table));
  if (cover) binding.row("cover").childrenOn(CodeLock::kCoverFrame, {cover->control});
  binding.row("digits").childrenOn(CodeLock::faceFrame(rows), digits);
  binding.row("open").frames({opening.look});
  if (opening.played) {
    // The frame that gives input back is declared only when the opening holds input off until a
    // frame.
    binding.row("opening").frames({opening.played->from});
    if (const auto* until = std::get_if<InputOffUntil>(&opening.played->input)) binding.frames({until->frame});
  }
  if (!opening.fade.empty()) {
    std::vector<std::string> overlays;
    for (const FadeOverlay& o : opening.fade) overlays.push_back(o.name);
    // Overlays are looked for on the lock's fixed open frame, whereas the prizes further down are
    // looked for on the frame the opening names as its look.
    binding.row("fade").childrenOn(CodeLock::kOpenFrame, overlays);
  }
  binding.row({});
  needPickups(binding, opening.look, rows.prize);
}

void bindCodeLockWithView(BehaviourRegistry& registry, const std::string& closeup, const std::string& view,
                          LockTable table) {
  ViewTable look{.done = table.solved};
  // Prizes get no uncovering flag: the finished look they lie on already waits for the solved
  // flag.
  for (const PickupRow& prize : table.prize) look.copies.push_back({.name = prize.name, .taken = prize.taken});
  bindSpotView(registry, view, std::move(look));
  bindCodeLock(registry, closeup, std::move(table));
}

// The frames a row names, less those it leaves out with 0.
std::vector<FrameRef> namedFrames(std::vector<FrameRef> frames) {
  // For example, frames 12, 0 and 30 become 12 and 30, so an unused step is not checked as a
  // frame.
  std::erase(frames, FrameRef{0});
  return frames;
}

void bindExitDoor(BehaviourRegistry& registry, const std::string& symbol, DoorTable table) {
  // The frames are gathered before the table is moved into the binding.
  std::vector<FrameRef> frames = table.rightArrowFrames;
  frames.insert(frames.end(), {table.openingFrame, table.openFrame, table.teardownFrame, table.keyholeFrame,
                               table.inputOnFrame, table.endPageFrame});
  registry.bindWith<ExitDoor>(symbol, std::move(table)).frames(namedFrames(std::move(frames)));
}

void bindExitKeyhole(BehaviourRegistry& registry, const std::string& symbol, KeyholeTable table) {
  const std::vector<FrameRef> frames = namedFrames({table.turnFrom, table.turnedFrame});
  // A covered keyhole needs cc on frame 1 and w1 on frame 2; an uncovered one needs w1 without a
  // frame being named.
  if (table.covered) {
    registry.bindWith<ExitKeyhole>(symbol, table).childrenOn(1, {"cc"}).childrenOn(2, {"w1"}).frames(frames);
    return;
  }
  registry.bindWith<ExitKeyhole>(symbol, table).children({"w1"}).frames(frames);
}

void bindPassageDoor(BehaviourRegistry& registry, const std::string& symbol, PassageTable table) {
  // Read before the move. Without the flag the shut frame wires nothing, so cc and lock are not
  // required there; the open frame needs cc either way.
  const bool tapsOpen = table.opened != nullptr;
  auto binding = registry.bindWith<PassageDoor>(symbol, std::move(table));
  if (tapsOpen) binding.childrenOn(PassageDoor::kShutFrame, {"cc", "lock"});
  binding.childrenOn(PassageDoor::kOpenFrame, {"cc"});
}

void bindClueMarker(BehaviourRegistry& registry, const std::string& symbol, ClueTable table) {
  // The table goes in by copy because markerFrame is still read from it later in the same
  // statement.
  registry.bindWith<ClueMarker>(symbol, table).frames({table.markerFrame});
}

}  // namespace vel
