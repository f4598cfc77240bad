/*
 * Stands in for both advert networks and the web, noting requests as short strings such as "load
 * i". Initializing completes at once, but loads and shows stay open until a test answers through
 * the stored listeners and callbacks. These are kept by format or placement, and a newer request
 * replaces the older one.
 */
#pragma once

#include <fmt/core.h>

#include "foundation/ads/ad_provider.h"
#include "foundation/net/fake_web_client.h"

namespace tumbrelin {

using Calls = std::vector<std::string>;

/// Notes what it is asked, and leaves the answers to the test.
class FakeAdMob : public AdMobSdk {
 public:
  Calls calls;
  RequestConfiguration configuration;
  PerFormat<Listener> listeners;

  // Reaches the advert created last for the format. One must have been created, or the entry is
  // still a default listener.
  void Signal(AdFormat format, AdSignal signal, std::string error = "") { listeners[format].onSignal(signal, error); }

  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void Configure(const RequestConfiguration& applied) override { configuration = applied; }
  std::unique_ptr<Advert> CreateBanner(const std::string& unitId, AdMobConfig::BannerSize, BannerPosition,
                                       Listener listener) override {
    // The size and position are not noted. Going through here also files the listener under
    // `Banner`.
    return CreateFullScreen(AdFormat::Banner, unitId, listener);
  }
  std::unique_ptr<Advert> CreateFullScreen(AdFormat format, const std::string& unitId, Listener listener) override {
    listeners[format] = listener;
    return std::make_unique<FakeAdvert>(calls, unitId);
  }

 private:
  struct FakeAdvert : Advert {
    FakeAdvert(Calls& calls, std::string id) : calls(calls), id(id) {}
    void Load(const RequestExtras& extras) override {
      // Only extras of exactly npa = 1 add the suffix, as in "load i npa". Others leave no trace
      // in the note.
      calls.push_back(fmt::format("load {}{}", id, extras == RequestExtras{{"npa", "1"}} ? " npa" : ""));
    }
    void Show() override { calls.push_back("show " + id); }
    void Hide() override { calls.push_back("hide " + id); }

    Calls& calls;
    std::string id;
  };
};

/// The same for the second network.
class FakeEngineAds : public EngineAdsSdk {
 public:
  Calls calls;
  // Set before the manager starts to make initialization fail; while empty, it succeeds.
  std::optional<Error> initializationError;
  std::map<std::string, std::string> metaData;
  std::map<std::string, Done> loads;
  ShowListener showing;

  void Initialize(const std::string&, bool, Done done) override { done(initializationError); }
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
    metaData[fmt::format("{}.{}", category, key)] = value;
  }
  void Load(const std::string& placement, Done done) override {
    calls.push_back("load " + placement);
    // The test ends the load by calling this, for example `loads["R"]`.
    loads[placement] = done;
  }
  void Show(const std::string& placement, ShowListener listener) override {
    calls.push_back("show " + placement);
    showing = listener;
  }
  void SetBannerPosition(BannerPosition) override {}
  void LoadBanner(const std::string& placement, Done done) override { Load(placement, done); }
  // Noted like a full-screen advert, and it replaces `showing` with an empty listener.
  void ShowBanner(const std::string& placement) override { Show(placement, {}); }
  void HideBanner() override { calls.push_back("hide"); }
  float ScreenDotsPerInch() const override { return 480; }
};

struct FakeAdProvider : AdProvider {
  // The manager gets references to these members, so the provider has to outlive its use of them.
  FakeAdMob adMob;
  FakeEngineAds engineAds;
  FakeWebClient web;

  AdMobSdk& AdMob() override { return adMob; }
  EngineAdsSdk& EngineAds() override { return engineAds; }
  WebClient& Web() override { return web; }
};

}  // namespace tumbrelin
