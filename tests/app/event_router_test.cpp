// SDL events, made by hand, through the router into the stage and the device.
#include "app/event_router.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/container.h"

namespace vel {
namespace {

// A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks the mouse events that SDL
// makes from touches. Positions are window pixels.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Unlike the mouse's pixels, finger positions are fractions of the window, from 0 to 1.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// A stage with one button at stage (100, 100)..(200, 200), in a window that
// is twice as wide and half as high as the stage.
struct Rig {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  SdlDevice device;
  StageView view;
  RedrawGate redraw;
  // The router is built from the four members above, so it must stay declared after them.
  EventRouter router{*stage, device, view, redraw};
  Container* button;
  std::vector<std::string> log;

  Rig() {
    // The stage is 800 by 480, so a window x is halved and a window y doubled on the way to the
    // stage.
    view.resize(1600, 240, 1600, 240);
    auto b = std::make_shared<Container>();
    b->look.shape = Look::Shape::Rect;
    b->look.width = 100;
    b->look.height = 100;
    b->x = 100;
    b->y = 100;
    button = static_cast<Container*>(stage->addChild(b));
    for (auto [type, name] : {std::pair{EventType::Press, "press"}, {EventType::Click, "click"}}) {
      button->addEventListener(type, HandlerId{this, name}, [this, name = std::string(name)](Event& e) {
        // The casts cut off fractions, so a test position should map to whole stage units. The
        // finger position (0.1875, 0.3125) does: both fractions are exact in binary and give 800 *
        // 0.1875 = 150 and 480 * 0.3125 = 150.
        log.push_back(name + " " + std::to_string(int(e.stagePoint.x)) + "," + std::to_string(int(e.stagePoint.y)));
      });
    }
    device.setKeyListener([this](KeyPress& k) {
      // Indexed by the DeviceKey value, so the names must keep the order of that enum.
      static const char* names[] = {"back", "menu", "search", "other"};
      log.push_back(std::string("key ") + names[int(k.key)] + " " + std::to_string(k.code));
    });
    device.setLifecycleListener(
        [this](Lifecycle l) { log.push_back(l == Lifecycle::Activated ? "activated" : "deactivated"); });
  }
  // Hands over all the events first and then dispatches once, so the stage gets the whole batch as
  // queued input. The log is complete when this returns.
  void send(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) router.handle(e);
    stage->dispatchQueuedInput();
  }
};

TEST(EventRouterTest, MapsTheMouseThroughTheStretchedWindow) {
  Rig rig;
  // Window (300, 75) is stage (150, 150).
  rig.send({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 75), mouseButton(SDL_MOUSEBUTTONUP, 302, 76)});
  EXPECT_EQ(rig.log, (std::vector<std::string>{"press 150,150", "click 151,152"}));
}

TEST(EventRouterTest, ATapCountsOnceThoughSdlAlsoReportsItAsMouse) {
  Rig rig;
  // Finger (0.1875, 0.3125) is stage (150, 150).
  rig.send(
      {fingerEvent(SDL_FINGERDOWN, 7, 0.1875f, 0.3125f), mouseButton(SDL_MOUSEBUTTONDOWN, 300, 75, SDL_TOUCH_MOUSEID),
       fingerEvent(SDL_FINGERUP, 7, 0.1875f, 0.3125f), mouseButton(SDL_MOUSEBUTTONUP, 300, 75, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(rig.log, (std::vector<std::string>{"press 150,150", "click 150,150"}));
}

TEST(EventRouterTest, FingersAfterTheFirstAreNotThePointer) {
  Rig rig;
  // The first finger goes down off the button; a second taps the button.
  rig.send({fingerEvent(SDL_FINGERDOWN, 1, 0.9f, 0.9f), fingerEvent(SDL_FINGERDOWN, 2, 0.1875f, 0.3125f),
            fingerEvent(SDL_FINGERUP, 2, 0.1875f, 0.3125f), fingerEvent(SDL_FINGERUP, 1, 0.9f, 0.9f)});
  // The message is evaluated only when the check fails, and then the log has a front to read.
  EXPECT_TRUE(rig.log.empty()) << rig.log.front();
  // Once the first has lifted, a new finger is the pointer.
  rig.send({fingerEvent(SDL_FINGERDOWN, 2, 0.1875f, 0.3125f), fingerEvent(SDL_FINGERUP, 2, 0.1875f, 0.3125f)});
  EXPECT_EQ(rig.log, (std::vector<std::string>{"press 150,150", "click 150,150"}));
}

TEST(EventRouterTest, MapsKeysToTheDeviceAndBackQuitsUnlessPrevented) {
  struct Case {
    SDL_Keycode key;
    DeviceKey expected;
  };
  for (Case c : {Case{SDLK_ESCAPE, DeviceKey::Back},
                 {SDLK_MENU, DeviceKey::Menu},
                 {SDLK_APPLICATION, DeviceKey::Menu},
                 {SDLK_F3, DeviceKey::Search},
                 {SDLK_a, DeviceKey::Other},
                 {SDLK_LALT, DeviceKey::Other},
                 {SDLK_LSHIFT, DeviceKey::Other}}) {
    EXPECT_EQ(deviceKeyOf(c.key), c.expected) << SDL_GetKeyName(c.key);
  }

  Rig rig;
  // Three events but two log entries: the held key's repeat does not reach the listener. Neither
  // key is Back, so no quit is requested.
  rig.send({keyDown(SDLK_a), keyDown(SDLK_a, true), keyDown(SDLK_F3)});
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"key other " + std::to_string(SDLK_a), "key search " + std::to_string(SDLK_F3)}));
  EXPECT_FALSE(rig.device.quitRequested());

  // This replaces the logging listener. Preventing the default is what keeps Back from quitting.
  rig.device.setKeyListener([](KeyPress& k) { k.preventDefault(); });
  rig.send({keyDown(SDLK_ESCAPE)});
  EXPECT_FALSE(rig.device.quitRequested());

  // With no listener nothing can prevent the default, so the same key now requests the quit.
  rig.device.setKeyListener({});
  rig.send({keyDown(SDLK_ESCAPE)});
  EXPECT_TRUE(rig.device.quitRequested());
}

TEST(EventRouterTest, ReportsEachLifecycleChangeOnce) {
  Rig rig;
  // Minimized and hidden both mean the background but give one entry, as shown and restored do for
  // the way back. The two app events then form a second pair, which proves that the state follows
  // later changes too.
  rig.send({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN),
            windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_RESTORED),
            plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)});
  EXPECT_EQ(rig.log, (std::vector<std::string>{"deactivated", "activated", "deactivated", "activated"}));
}

// Another program taking the focus (the browser a link opened) deactivates the
// app as the background does, and the focus coming back activates it.
TEST(EventRouterTest, FocusLossAndGainAreADeactivateAndActivatePair) {
  Rig rig;
  // Minimizing adds nothing once the lost focus has deactivated the app. The log holds one
  // activation for the last two events and does not tell which of them caused it.
  rig.send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
            windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(rig.log, (std::vector<std::string>{"deactivated", "activated"}));
  EXPECT_TRUE(rig.device.shown());
  // Shown and active are separate states: losing the focus clears only the second.
  rig.send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(rig.device.shown()) << "an unfocused window is still drawn";
  EXPECT_FALSE(rig.device.active());
}

TEST(EventRouterTest, AnExposureOrAResizeRedrawsTheStage) {
  struct Case {
    Uint8 event;
    bool redraws;
  };
  for (Case c : {Case{SDL_WINDOWEVENT_EXPOSED, true}, {SDL_WINDOWEVENT_SIZE_CHANGED, true}, {SDL_WINDOWEVENT_MOVED, false}}) {
    SCOPED_TRACE(int(c.event));
    Rig rig;
    // A new gate asks for a first drawing and then settles. Both are asserted because a later true
    // means something only if the gate was quiet before the event.
    ASSERT_TRUE(rig.redraw.update(*rig.stage));
    ASSERT_FALSE(rig.redraw.update(*rig.stage));
    rig.send({windowEvent(c.event)});
    EXPECT_EQ(rig.redraw.update(*rig.stage), c.redraws);
  }
}

TEST(EventRouterTest, ClosingTheWindowOrQuittingEndsTheApp) {
  // Each event gets a fresh rig, so a request left by the first cannot pass for the second's.
  for (SDL_Event e : {windowEvent(SDL_WINDOWEVENT_CLOSE), plain(SDL_QUIT)}) {
    Rig rig;
    EXPECT_FALSE(rig.router.closeRequested());
    rig.send({e});
    EXPECT_TRUE(rig.router.closeRequested());
  }
}

}  // namespace
}  // namespace vel
