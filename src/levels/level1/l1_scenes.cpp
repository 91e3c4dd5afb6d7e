// Level 1's six scenes ("main", "f1" .. "f5"): wrapper K holding hub K, each
// hub a table of its spots' finishing flags and the items lying in the open,
// and the item panel that every scene shows over them. The spots' own props
// are bound in each hub's file.
#include <vector>

#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

std::vector<HubTable> hubs() {
  return {
      // Hub 1.
      {.spots =
           {
               {&V::clue1_taken},               // m1 the bookshelf
               {&V::lighter_taken},             // m2 the pot
               {&V::obj1_taken},                // m3 the mat
               {&V::key_hit},                   // m4 the exit door
               {&V::piece1_taken, &V::puzzle},  // m5 the heart lock
           },
       .pickups = {{.name = "spoon", .item = 3, .taken = &V::spoon_taken}}},
      // Hub 2.
      {.spots =
           {
               {&V::spary_taken},                // m1 the colour lock
               {&V::obj2_taken},                 // m2 the chair
               {&V::obj3_taken, &V::tap_taken},  // m3 the cupboard
               {&V::fus_taken},                  // m4 the screwed panel
               {&V::tape_taken},                 // m5 the parcel
               {&V::banana_taken},               // m6 the high shelf
           },
       .pickups =
           {
               {.name = "broom", .item = 27, .taken = &V::broom_taken},
               {.name = "buget", .item = 8, .taken = &V::buget_taken},
           }},
      // Hub 3.
      {.spots =
           {
               {&V::piece2_taken},                    // m1 the tile puzzle
               {&V::blade_taken},                     // m2 the broom cupboard
               {&V::buget1_taken},                    // m3 the sink
               {&V::wood1_taken},                     // m4 the bowl and candle table
               {&V::handle_taken, &V::opener_taken},  // m5 the trunk
               {&V::powder_taken},                    // m6 the powder box
           },
       .pickups =
           {
               {.name = "bowl", .item = 22, .taken = &V::bowl_taken},
               {.name = "shavel", .item = 23, .taken = &V::shavel_taken},
               {.name = "founal", .item = 21, .taken = &V::founal_taken},
           }},
      // Hub 4: nothing lies loose in the scene.
      {.spots =
           {
               {&V::wood_taken},    // m1 the blade target
               {&V::coffee_taken},  // m2 the knife and coffee
               {&V::cutter_taken},  // m3 the cutter box
               {&V::nut_taken},     // m4 the four-dial lock
               {&V::light_taken},   // m5 the covered light
           }},
      // Hub 5; its passage door stands beside the spots, unnamed here.
      {.spots =
           {
               {&V::letter_taken},                      // m1 the first patch of earth
               {&V::candle1_taken, &V::candle2_taken},  // m2 the candle lock
               {&V::lock_taken},                        // m3 the second patch of earth
               {&V::scrub_taken},                       // m4 the scrub cabinet
               {&V::knifes_taken},                      // m5 the knife box
               {&V::brush_taken},                       // m6 the brush nook
           },
       .pickups = {{.name = "axe", .item = 45, .taken = &V::axe_taken}}},
      // Hub 6: the flaps open only once the wall panel is done.
      {.spots =
           {
               {&V::wood2_taken, &V::gan_taken},  // m1 the log
               {&V::colordone},                   // m2 the flaps, until hub 2's colour lock opens
               {&V::click2},                      // m3 the wall panel
               {&V::stamp_taken},                 // m4 the stamp lock
               {&V::soapbox_taken},               // m5 the cabinet
               {&V::num6497},                     // m6 the torch bracket, until hub 5's candle lock opens
           },
       .pickups = {{.name = "plate", .item = 31, .taken = &V::plate_taken}},
       .gates = {{}, {&V::click2}}},
  };
}

}  // namespace

void registerL1Scenes(BehaviourRegistry& registry) {
  bindScenes(registry, "L1", {&V::TopCount, &V::HitClip}, hubs());
}

}  // namespace vel
