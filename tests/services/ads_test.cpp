#include <gtest/gtest.h>

#include "runtime/fake_ads.h"

namespace vel {
namespace {

using Op = FakeAds::Op;

TEST(FakeAds, RecordsEveryCallInOrder) {
  FakeAds ads;
  ads.initialise("app-id");
  ads.initBanner("banner-unit");
  ads.loadBanner();
  ads.setBannerPosition(0, 430);
  ads.initInterstitial("inter-unit");
  ads.loadInterstitial();
  ads.showInterstitial();
  ads.disposeInterstitial();
  ads.disposeBanner();
  EXPECT_EQ(ads.log(), (std::vector<std::string>{"initialise app-id", "initBanner banner-unit", "loadBanner",
                                                 "setBannerPosition 0 430", "initInterstitial inter-unit",
                                                 "loadInterstitial", "showInterstitial", "disposeInterstitial",
                                                 "disposeBanner"}));
  EXPECT_EQ(ads.count(Op::LoadBanner), 1);
  EXPECT_EQ(ads.count(Op::Initialise), 1);
  // Clearing resets the counts as well as the recorded calls.
  ads.clearCalls();
  EXPECT_EQ(ads.count(Op::LoadBanner), 0);
}

TEST(FakeAds, AnswersReachTheListenerWhichMayCallBack) {
  FakeAds ads;
  std::vector<std::string> heard;
  // As the shell does: a failed interstitial is requested again at once.
  ads.setListener([&](AdKind kind, AdEvent event) {
    heard.push_back(std::string(adKindName(kind)) + " " + adEventName(event));
    // Calls back into the same object while answer is still delivering the event, so the fake has
    // to allow re-entry.
    if (kind == AdKind::Interstitial && event == AdEvent::Failed) ads.loadInterstitial();
  });
  const std::pair<AdKind, AdEvent> answers[] = {
      {AdKind::Banner, AdEvent::Loaded},        {AdKind::Interstitial, AdEvent::Failed},
      {AdKind::Interstitial, AdEvent::Opened},  {AdKind::Interstitial, AdEvent::LeftApp},
      {AdKind::Interstitial, AdEvent::Closed},
  };
  for (auto [kind, event] : answers) ads.answer(kind, event);
  EXPECT_EQ(heard, (std::vector<std::string>{"banner loaded", "interstitial failed", "interstitial opened",
                                             "interstitial left-app", "interstitial closed"}));
  // The log holds requests only. The five answers leave no line, and the single load comes from
  // the listener's reply to the one failure.
  EXPECT_EQ(ads.log(), (std::vector<std::string>{"loadInterstitial"}));
}

TEST(DesktopAds, NeverAnswers) {
  DesktopAds ads;
  int events = 0;
  // Set before the first request, so that an event sent during any of the calls below would be
  // counted.
  ads.setListener([&](AdKind, AdEvent) { ++events; });
  ads.initialise("app");
  ads.initBanner("unit");
  ads.loadBanner();
  ads.initInterstitial("unit");
  ads.loadInterstitial();
  ads.showInterstitial();
  EXPECT_EQ(events, 0);
  // Still 0 after a banner was requested, so a layout that leaves room for the banner gives up no
  // space.
  EXPECT_EQ(ads.bannerHeight(), 0);
}

}  // namespace
}  // namespace vel
