// The font-backed text metrics and the SDL_mixer player, without a window.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/deferred_sound.h"
#include "app/font_cache.h"
#include "app/mixer_sound.h"
#include "app/ttf_metrics.h"
#include "runtime/trace.h"
#include "services/temp_dir.h"

namespace vel {
namespace {

TEST(TtfMetricsTest, MeasuresWithTheFontItDrawsWith) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    TtfMetrics metrics(std::make_shared<FontCache>());
    Point one = metrics.measure("Wm", 20);
    EXPECT_GT(one.x, 20);
    EXPECT_GT(one.y, 20);
    // Lines stack; the widest sets the width.
    Point two = metrics.measure("Wm\nWmWm", 20);
    EXPECT_NEAR(two.x, metrics.measure("WmWm", 20).x, 0.01);
    EXPECT_NEAR(two.y, 2 * one.y, 0.01);
    // Proportional, unlike the fixed-width stand-in: an i is narrower than a W.
    EXPECT_LT(metrics.measure("iiii", 20).x, metrics.measure("WWWW", 20).x / 2);
    // Twice the size, about twice the extent.
    EXPECT_NEAR(metrics.measure("Wm", 40).x / one.x, 2, 0.15);
    EXPECT_EQ(metrics.measure("", 20), (Point{0, 0}));
  }
  TTF_Quit();
}

TEST(FontCacheTest, AMissingFontIsAClearError) {
  ASSERT_EQ(TTF_Init(), 0);
  try {
    FontCache fonts("/nonexistent/font.ttf");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
  }
  TTF_Quit();
}

// Sound lines traced while it lives.
struct SoundTrace {
  std::vector<std::string> lines;
  int id = Trace::addListener([this](const std::string& channel, const std::string& message) {
    if (channel == "sound") lines.push_back(message);
  });
  ~SoundTrace() { Trace::removeListener(id); }
};

void withAudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

TEST(MixerSoundTest, PlaysEveryGameSoundAndTracesAMissingOneOnce) {
  withAudioDriver("dummy");  // a device that plays into nothing
  SoundTrace trace;
  {
    MixerSound sound(VELLORAN_ASSETS_DIR "/sounds");
    ASSERT_TRUE(sound.audible()) << (trace.lines.empty() ? "" : trace.lines.front());
    for (const std::string& name : soundAssetNames()) sound.play(name);
    sound.loop(kMusicLoop);
    EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
    sound.play("noSuchSound");
    sound.play("noSuchSound");
    EXPECT_EQ(trace.lines.size(), 1u);
    sound.stopAll();
  }
}

TEST(MixerSoundTest, ADamagedSoundFileIsTracedWithTheDecodersReason) {
  withAudioDriver("dummy");
  testing::TempDir sounds;
  testing::writeFile(sounds / "torn.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
  SoundTrace trace;
  MixerSound sound(sounds.path().string());
  ASSERT_TRUE(sound.audible());
  sound.play("torn");
  ASSERT_EQ(trace.lines.size(), 1u);
  // What the decoder makes of the same file.
  ASSERT_EQ(Mix_LoadWAV((sounds / "torn.wav").c_str()), nullptr);
  const std::string reason = Mix_GetError();
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(trace.lines[0].find((sounds / "torn.wav").string()), std::string::npos) << trace.lines[0];
  EXPECT_NE(trace.lines[0].find(reason), std::string::npos) << trace.lines[0];
}

TEST(MixerSoundTest, WithoutAnAudioDeviceStaysSilentAndWorks) {
  withAudioDriver("no-such-driver");
  SoundTrace trace;
  {
    MixerSound sound(VELLORAN_ASSETS_DIR "/sounds");
    EXPECT_FALSE(sound.audible());
    sound.play("button");
    sound.loop(kMusicLoop);
    sound.stopAll();
    sound.play("noSuchSound");
  }
  // Why it is silent, and the missing name.
  EXPECT_EQ(trace.lines.size(), 2u);
}

TEST(DeferredSoundTest, TheLoopAskedForWhileTheDeviceOpensPlaysOnceItIsUpUnlessStopped) {
  withAudioDriver("dummy");
  for (bool stoppedMeanwhile : {false, true}) {
    SCOPED_TRACE(stoppedMeanwhile ? "stopped before it was up" : "left playing");
    // Whether the worker is done before the loop is asked for or after, the
    // outcome is the same.
    DeferredSound sound(VELLORAN_ASSETS_DIR "/sounds");
    sound.loop(kMusicLoop);
    if (stoppedMeanwhile) sound.stopAll();
    sound.waitUntilUp();
    ASSERT_NE(sound.player(), nullptr);
    ASSERT_TRUE(sound.player()->audible());
    EXPECT_EQ(Mix_Playing(-1), stoppedMeanwhile ? 0 : 1);
    sound.play("button");
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
}

TEST(DeferredSoundTest, WithoutAnAudioDeviceComesUpSilent) {
  withAudioDriver("no-such-driver");
  DeferredSound sound(VELLORAN_ASSETS_DIR "/sounds");
  sound.loop(kMusicLoop);
  sound.waitUntilUp();
  EXPECT_TRUE(sound.update());
  EXPECT_FALSE(sound.player()->audible());
  sound.play("button");
  sound.stopAll();
}

}  // namespace
}  // namespace vel
