// The item panel's binding checks the close button where the panel keeps it
// (every frame, its content frames only, or nowhere), the dismiss clip beside
// each content, and a content whose item the level's item list gives no frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../content/content_test_support.h"
#include "content/behaviour_needs.h"
#include "props/item_panel.h"

namespace vel {
namespace {

// A closed frame 1 that holds nothing, and one content frame with its close
// button and dismiss clip.
const char* const kPanel = R"(
  "Panel": {"totalFrames": 2, "children": [
    {"name": "content", "look": {}, "frames": {"first": 2, "last": 2}},
    {"name": "btn", "look": {}, "frames": {"first": 2, "last": 2}},
    {"name": "dismiss", "look": {}, "frames": {"first": 2, "last": 2}}
  ]}
)";

TEST(ItemPanelBinding, ChecksTheCloseButtonWhereThePanelKeepsIt) {
  struct Case {
    const char* what;
    PanelTable table;
    std::vector<std::string> unmet;
  };
  const Case cases[] = {
      {"on every frame, it is missing on the closed frame",
       {.contentFrames = {2}},
       {"panel.json: symbol Panel: needs child btn on frame 1: Panel has no child btn on frame 1"}},
      {"on the content frames only", {.contentFrames = {2}, .closeButton = PanelCloseButton::ContentFrames}, {}},
      {"none, beside a dismiss clip",
       {.contentFrames = {2}, .closeButton = PanelCloseButton::None, .dismissSymbol = "Dismiss"},
       {}},
      {"a dismiss clip on a frame without one",
       {.contentFrames = {1}, .closeButton = PanelCloseButton::None, .dismissSymbol = "Dismiss"},
       {"panel.json: symbol Panel: needs child content on frame 1: Panel has no child content on frame 1",
        "panel.json: symbol Panel: needs child dismiss on frame 1: Panel has no child dismiss on frame 1"}},
      {"a content on no frame", {.contentFrames = {0}, .closeButton = PanelCloseButton::ContentFrames},
       {"panel.json: symbol Panel: a content on no frame: its item has no panelFrame in the item list"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymbolLibrary library;
    ASSERT_TRUE(library.loadSources({{"panel.json", withSymbols(kPanel)}}).ok());
    BehaviourRegistry registry;
    bindItemPanel(registry, "Panel", c.table);
    EXPECT_EQ(checkLoadedBehaviourNeeds(library, registry), c.unmet);
    EXPECT_EQ(registry.find("Dismiss") != nullptr, !c.table.dismissSymbol.empty());
  }
}

}  // namespace
}  // namespace vel
