/*
 * Checks a sound double that records calls instead of playing them, then the asset files behind
 * the real names. A call with an unknown name is left out of the record and traced on the "sound"
 * channel instead. The views played() and looping() are compared with the same sequence of calls.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/recording_sound.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace vel {
namespace {

using Action = RecordingSound::Action;
using testing::TraceCapture;

TEST(RecordingSound, ListsKnownSoundsAndTracesUnknownOnes) {
  RecordingSound sound;
  TraceCapture trace("sound");
  sound.loop(kMusicLoop);
  sound.play("object");
  sound.play("Object");  // names are exact
  sound.play("click");
  sound.loop("music");
  sound.stopAll();
  sound.play("object");
  EXPECT_EQ(sound.calls(), (std::vector<RecordingSound::Call>{{Action::Loop, "bgSound"},
                                                              {Action::Play, "object"},
                                                              {Action::Play, "click"},
                                                              {Action::StopAll, ""},
                                                              {Action::Play, "object"}}));
  EXPECT_EQ(sound.played(), (std::vector<std::string>{"object", "click", "object"}));
  // One line for "Object", which differs from "object" in case only, and one for "music", as the
  // music loop goes by the name "bgSound".
  EXPECT_EQ(trace.lines().size(), 2u);
  EXPECT_TRUE(trace.any("\"Object\""));
  EXPECT_TRUE(trace.any("\"music\""));
}

TEST(RecordingSound, LoopingIsWhatStartedSinceTheLastStop) {
  RecordingSound sound;
  // Makes the two short names known; unknown ones would not be recorded.
  sound.setKnownNames({"a", "b"});
  sound.loop("a");
  sound.stopAll();
  sound.loop("b");
  sound.play("a");
  // "a" was looped before the stop and merely played after it, so "b" alone is left.
  EXPECT_EQ(sound.looping(), (std::vector<std::string>{"b"}));
  sound.stopAll();
  EXPECT_TRUE(sound.looping().empty());
}

// Every name the game plays has its asset, and each asset is a WAV file.
TEST(SoundAssets, EveryNameHasAWaveFile) {
  // Not found from __FILE__: a compiler cache may make that path relative.
  const std::filesystem::path sounds = std::filesystem::path(VELLORAN_ASSETS_DIR) / "sounds";
  for (const std::string& name : soundAssetNames()) {
    SCOPED_TRACE(name);
    std::string bytes = testing::readFile(sounds / (name + ".wav"));
    // The usual PCM header of a WAV file takes 44 bytes, so a bigger file has something after it.
    // A missing file reads as empty and stops here, before substr(8, 4) could throw on a short
    // string.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  }
}

}  // namespace
}  // namespace vel
