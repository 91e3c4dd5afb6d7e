#pragma once

#include <string>
#include <vector>

#include "runtime/ads.h"

namespace vel {

// An AdService for tests: records every call in order and lets the test answer with events.
class FakeAds : public AdService {
 public:
  enum class Op {
    Initialise,
    InitBanner,
    LoadBanner,
    DisposeBanner,
    SetBannerPosition,
    InitInterstitial,
    LoadInterstitial,
    ShowInterstitial,
    DisposeInterstitial,
  };
  struct Call {
    Op op;
    std::string id;  // the identifier passed to the initialise operations
    double x = 0, y = 0;  // the banner position
    bool operator==(const Call&) const = default;
  };

  void initialise(const std::string& applicationId) override { record(Op::Initialise, applicationId); }
  void initBanner(const std::string& unitId) override { record(Op::InitBanner, unitId); }
  void loadBanner() override {
    record(Op::LoadBanner);
    if (failLoads_) answer(AdKind::Banner, AdEvent::Failed);
  }
  void disposeBanner() override { record(Op::DisposeBanner); }
  double bannerHeight() const override { return bannerHeight_; }
  void setBannerPosition(double x, double y) override { record(Op::SetBannerPosition, {}, x, y); }
  void initInterstitial(const std::string& unitId) override { record(Op::InitInterstitial, unitId); }
  void loadInterstitial() override {
    record(Op::LoadInterstitial);
    if (failLoads_) answer(AdKind::Interstitial, AdEvent::Failed);
  }
  void showInterstitial() override { record(Op::ShowInterstitial); }
  void disposeInterstitial() override { record(Op::DisposeInterstitial); }

  // Answers as the extension would; the listener runs inside the call.
  void answer(AdKind kind, AdEvent event) { deliver(kind, event); }
  void setBannerHeight(double height) { bannerHeight_ = height; }
  // Every load fails inside its own call, as a service without a network may answer.
  void failLoadsAtOnce(bool fail) { failLoads_ = fail; }

  const std::vector<Call>& calls() const { return calls_; }
  int count(Op op) const;
  // The calls as text, one line each, e.g. "setBannerPosition 0 430".
  std::vector<std::string> log() const;
  void clearCalls() { calls_.clear(); }

 private:
  void record(Op op, std::string id = {}, double x = 0, double y = 0) {
    calls_.push_back({op, std::move(id), x, y});
  }

  std::vector<Call> calls_;
  double bannerHeight_ = 50;
  bool failLoads_ = false;
};

const char* fakeAdsOpName(FakeAds::Op op);

}  // namespace vel
