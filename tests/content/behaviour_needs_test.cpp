/*
 * Checks that what behaviours say they need from their symbols is compared with the loaded
 * content, and that each unmet need is reported in exact words. Each case loads the same small
 * door symbol, binds behaviours to a fresh registry and compares the full list of messages. An
 * empty list means that all needs are met.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/behaviour_needs.h"
#include "content_test_support.h"

namespace vel {
namespace {

// The panel first appears on frame 3, which is also the frame labelled open, so needs can name
// either. The handle is a plain look and has no children to search.
const char* const kDoor = R"(
  "Door": {"totalFrames": 5, "labels": {"open": 3}, "children": [
    {"name": "handle", "look": {}},
    {"name": "panel", "symbol": "Panel", "frames": {"first": 3}},
    {"name": "caption", "text": {}}
  ]},
  "Panel": {"children": [{"name": "btn", "look": {}}]}
)";

// `what` becomes part of the test's name, so it may hold only letters, digits and underscores, and
// must differ between cases.
struct NeedsCase {
  const char* what;
  std::function<void(BehaviourRegistry&)> bind;
  std::vector<std::string> unmet;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of NeedsCase; failures
// then show the name, not raw bytes.
void PrintTo(const NeedsCase& c, std::ostream* os) { *os << c.what; }

class Needs : public ::testing::TestWithParam<NeedsCase> {};

TEST_P(Needs, AreCheckedAgainstTheContent) {
  SymbolLibrary library;
  // Stops here if the content does not load, since the messages would then say nothing about the
  // needs.
  ASSERT_TRUE(library.loadSources({{"door.json", withSymbols(kDoor)}}).ok());
  BehaviourRegistry registry;
  GetParam().bind(registry);
  // Compares whole vectors, so extra messages and a different order fail too.
  EXPECT_EQ(checkBehaviourNeeds(library, registry), GetParam().unmet);
}

// Returns the binding so that a case can chain its needs onto it.
BehaviourRegistry::Binding bindDoor(BehaviourRegistry& r) { return r.bind<Clip>("Door"); }

INSTANTIATE_TEST_SUITE_P(
    Content, Needs,
    ::testing::Values(
        NeedsCase{"AllMet",
                  [](BehaviourRegistry& r) {
                    bindDoor(r)
                        .children({"handle", "caption"})
                        .childrenOn(3, {"panel.btn"})
                        .childrenOn("open", {"panel"})
                        .labels({"open"});
                  },
                  {}},
        NeedsCase{"MissingChild", [](BehaviourRegistry& r) { bindDoor(r).children({"knob"}); },
                  {"door.json: symbol Door: needs child knob on frame 1: Door has no child knob on frame 1"}},
        NeedsCase{"ChildNotYetOnFrame", [](BehaviourRegistry& r) { bindDoor(r).childrenOn(2, {"panel"}); },
                  {"door.json: symbol Door: needs child panel on frame 2: Door has no child panel on frame 2"}},
        NeedsCase{"MissingNestedChild", [](BehaviourRegistry& r) { bindDoor(r).childrenOn("open", {"panel.knob"}); },
                  {"door.json: symbol Door: needs child panel.knob on frame open: Panel has no child knob on frame 1"}},
        NeedsCase{"PathThroughAPlainLook", [](BehaviourRegistry& r) { bindDoor(r).children({"handle.grip"}); },
                  {"door.json: symbol Door: needs child handle.grip on frame 1: handle in Door is a plain look, "
                   "not a clip"}},
        NeedsCase{"FrameLabelMissing", [](BehaviourRegistry& r) { bindDoor(r).childrenOn("shut", {"panel"}); },
                  {"door.json: symbol Door: needs child panel on frame shut: no label shut"}},
        NeedsCase{"MissingLabel", [](BehaviourRegistry& r) { bindDoor(r).labels({"open", "shut"}); },
                  {"door.json: symbol Door: needs label shut: missing"}},
        NeedsCase{"SymbolNotInContent", [](BehaviourRegistry& r) { r.bind<Clip>("Window"); },
                  {"symbol Window: has a behaviour, but no loaded content defines it"}},
        NeedsCase{"BoundTwice",
                  [](BehaviourRegistry& r) {
                    bindDoor(r);
                    bindDoor(r);
                  },
                  {"symbol Door: behaviour registered twice; the last one is used"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vel
