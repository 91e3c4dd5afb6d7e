/*
 * Recorded ad calls are counted by operation or turned into readable lines, in the order they were
 * made, without changing the record. Operation names match the AdService methods, so a log line
 * reads like the call.
 */
#include "runtime/fake_ads.h"

#include <algorithm>
#include <sstream>

namespace vel {

const char* fakeAdsOpName(FakeAds::Op op) {
  using Op = FakeAds::Op;
  switch (op) {
    case Op::Initialise: return "initialise";
    case Op::InitBanner: return "initBanner";
    case Op::LoadBanner: return "loadBanner";
    case Op::DisposeBanner: return "disposeBanner";
    case Op::SetBannerPosition: return "setBannerPosition";
    case Op::InitInterstitial: return "initInterstitial";
    case Op::LoadInterstitial: return "loadInterstitial";
    case Op::ShowInterstitial: return "showInterstitial";
    case Op::DisposeInterstitial: return "disposeInterstitial";
  }
  return "?";
}

int FakeAds::count(Op op) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [op](const Call& c) { return c.op == op; }));
}

std::vector<std::string> FakeAds::log() const {
  std::vector<std::string> lines;
  for (const Call& call : calls_) {
    std::ostringstream line;
    line << fakeAdsOpName(call.op);
    // An empty identifier leaves no trailing space.
    if (!call.id.empty()) line << ' ' << call.id;
    // The coordinates are printed even at 0 0, since the operation decides and not the values.
    if (call.op == Op::SetBannerPosition) line << ' ' << call.x << ' ' << call.y;
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace vel
