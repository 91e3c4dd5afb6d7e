#pragma once

#include <functional>
#include <string>

namespace vel {

enum class AdKind { Banner, Interstitial };
enum class AdEvent { Loaded, Failed, Opened, Closed, LeftApp };

const char* adKindName(AdKind kind);
const char* adEventName(AdEvent event);

// The advertising extension as the shell uses it: one banner and one
// interstitial, each initialised with its unit, loaded with a fresh empty
// request and disposed; answers arrive later as events for the listener.
class AdService {
 public:
  using Listener = std::function<void(AdKind, AdEvent)>;

  virtual ~AdService() = default;

  virtual void initialise(const std::string& applicationId) = 0;

  // An adaptive-size banner for the unit; loads nothing yet.
  virtual void initBanner(const std::string& unitId) = 0;
  virtual void loadBanner() = 0;
  virtual void disposeBanner() = 0;
  // In stage units; 0 while no banner is shown.
  virtual double bannerHeight() const = 0;
  virtual void setBannerPosition(double x, double y) = 0;

  virtual void initInterstitial(const std::string& unitId) = 0;
  virtual void loadInterstitial() = 0;
  // Shows the loaded interstitial, if one has loaded; the caller does not ask first.
  virtual void showInterstitial() = 0;
  virtual void disposeInterstitial() = 0;

  // One listener; setting another replaces it.
  void setListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void deliver(AdKind kind, AdEvent event) {
    if (listener_) listener_(kind, event);
  }

 private:
  Listener listener_;
};

// Where no advertising exists: no request is ever answered and a show shows nothing.
class DesktopAds : public AdService {
 public:
  void initialise(const std::string&) override {}
  void initBanner(const std::string&) override {}
  void loadBanner() override {}
  void disposeBanner() override {}
  double bannerHeight() const override { return 0; }
  void setBannerPosition(double, double) override {}
  void initInterstitial(const std::string&) override {}
  void loadInterstitial() override {}
  void showInterstitial() override {}
  void disposeInterstitial() override {}
};

}  // namespace vel
