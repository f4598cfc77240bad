/*
 * Brings adverts up in steps and then stands between the game and the network handlers. After the
 * start it waits for a connection, finds the location if consent depends on it, and asks for
 * consent if that is unknown; the answer comes back through `SetConsentStatus`, which resumes at
 * `InitializeAds`. That creates one handler for each network in use and subscribes to its signals.
 * From then on requests go down through `HandlerForRequest`, and signals come back up through
 * `Forward`, which runs the stored callbacks, plans retries and raises the manager's own events.
 */
#include "foundation/ads/mobile_ads_manager.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "foundation/ads/ad_provider.h"
#include "foundation/ads/ad_state_file.h"
#include "foundation/ads/networks/ad_mob_network_handler.h"
#include "foundation/ads/networks/custom_mediation_handler.h"
#include "foundation/ads/networks/engine_ads_network_handler.h"
#include "foundation/ads/networks/yandex_ads_network_handler.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {
namespace {

// Counted from the failure, not from the start of the check, so a check that times out after 5
// seconds is repeated about 15 seconds after it began.
constexpr float kConnectionRetrySeconds = 10;

const MobileAdsSettings& Settings() { return MobileAdsSettings::Instance(); }

AdProvider& Provider() {
  AdProvider* provider = Services::Find<AdProvider>();
  if (!provider) Log::Fatal("Adverts are switched on, but the platform has provided no AdProvider");
  return *provider;
}

void Note(std::string_view message) { ToolsManager::Log(MobileAdsManager::LogTag, message); }

// Returns at once; the routines poll the result each frame.
Pending<WebReply> Get(const std::string& url) {
  return Provider().Web().Get(url, std::chrono::seconds(Settings().internetCheckTimeOut));
}

UserLocation ReadLocation(const WebReply& reply) {
  if (!reply.Ok()) {
    Note("Error when checking users location, error: " + reply.error);
    return UserLocation::Unknown;
  }
  const Json json = ParseJson(reply.body);
  const auto answer = json.find("is_request_in_eea_or_unknown");
  // `find` also gives `end` for JSON that is not an object, so a body such as `[]` is reported
  // here as well.
  if (answer == json.end() || !answer->is_boolean()) {
    Note("Could not parse response, invalid or unexpected format");
    return UserLocation::Unknown;
  }
  // The service answers true for a place it does not know, so only a plain false leads to
  // `NotInEEA`.
  return answer->get<bool>() ? UserLocation::InEEA : UserLocation::NotInEEA;
}

}  // namespace

// Defined here, as the header only declares `AdNetworkHandler`, and destroying a `unique_ptr` to
// it needs the full type.
MobileAdsManager::MobileAdsManager() = default;
MobileAdsManager::~MobileAdsManager() = default;

void MobileAdsManager::SetAgeWithConsent(int age, ConsentType consent) {
  // Set before the consent, so that the one save below stores both and the networks are told the
  // new age.
  Age = age;
  SetConsentStatus(consent);
}

void MobileAdsManager::SetConsentStatus(ConsentType consent) {
  Note(fmt::format("Setting consent status to: {}", Name(consent)));
  ConsentStatus = consent;
  // Must come before `Save`, which writes nothing while the consent is merely assumed.
  consent_assumed_ = false;
  Save();
  OnChangedUserConsent(consent);
  // An answer before the initialisation starts it. There are no handlers to tell yet; they get the
  // consent when they are created.
  if (!is_ads_initialized_) return InitializeAds();
  for (const Network& network : network_handlers_) {
    network.handler->SetAge(Age);
    network.handler->SetConsentStatus(ConsentStatus);
  }
}

void MobileAdsManager::AssumeConsent(ConsentType consent) {
  // A real answer, stored or given in this run, is never replaced.
  if (ConsentStatus != ConsentType::Unknown) return;
  ConsentStatus = consent;
  consent_assumed_ = true;
}

bool MobileAdsManager::UserConsentRequired() const {
  // A location not yet looked up, or not found, counts as requiring consent.
  if (Settings().consentSetting == ConsentSetting::RequireOnlyInEEA) return user_location_ != UserLocation::NotInEEA;
  return Settings().consentSetting == ConsentSetting::RequireAll;
}

bool MobileAdsManager::AreAdsEnabled() const { return Settings().adsEnabled; }

bool MobileAdsManager::AreAdsEnabled(AdFormat format) const {
  // Looks at the settings alone: a format whose network could not be created still counts as
  // enabled here, but has no handler.
  return AreAdsEnabled() && Settings().networkIds[format] != MobileAdsSettings::DisabledNetworkId;
}

bool MobileAdsManager::UseAgeLimit() const { return Settings().useAgeLimit; }

bool MobileAdsManager::IsAdvertOnScreen() {
  const MobileAdsManager* manager = Registered();
  // Banners do not count, as they share the screen with the game.
  return manager && (IsOnScreen(manager->InterstitialAdState()) || IsOnScreen(manager->RewardAdState()));
}

bool MobileAdsManager::ShowInterstitialAd(Callback<> onFinished) {
  AdNetworkHandler* handler = HandlerForRequest(AdFormat::Interstitial);
  if (!handler) return false;
  const std::chrono::duration<float> delay(Settings().interstitialDelayTime);
  // The time runs from when the last interstitial was shown, not from its close. With a delay of
  // 60 seconds and one shown at 12:00:00, a request at 12:00:45 is refused and one at 12:01:00
  // goes through.
  if (Settings().interstitialDelay && interstitial_shown_time_ &&
      Clock::Current().UtcNow() - *interstitial_shown_time_ < delay) {
    ToolsManager::LogWarning(LogTag, "Interstitial ads have time out delay!");
    return false;
  }
  // The callback is stored only after the handler has accepted, so a refused request leaves the
  // callback of an earlier advert in place.
  if (!handler->ShowAd(AdFormat::Interstitial)) return false;
  on_interstitial_ad_closed_ = std::move(onFinished);
  return true;
}

bool MobileAdsManager::ShowRewardAd(Callback<> onClosed, Callback<> onGranted) {
  AdNetworkHandler* handler = HandlerForRequest(AdFormat::Reward);
  if (!handler || !handler->ShowAd(AdFormat::Reward)) return false;
  on_reward_ad_closed_ = std::move(onClosed);
  on_reward_granted_ = std::move(onGranted);
  return true;
}

void MobileAdsManager::LoadAd(AdFormat format) {
  AdNetworkHandler* handler = HandlerForRequest(format);
  if (!handler) return;
  // This load takes the place of a planned retry, which would otherwise come on top of it.
  retries_[format].Cancel();
  handler->LoadAd(format);
}

void MobileAdsManager::ShowBannerAd() {
  if (AdNetworkHandler* handler = HandlerForRequest(AdFormat::Banner)) handler->ShowAd(AdFormat::Banner);
}

void MobileAdsManager::HideBannerAd() {
  if (AdNetworkHandler* handler = HandlerForRequest(AdFormat::Banner)) handler->HideBannerAd();
}

float MobileAdsManager::GetBannerHeightInPixels() const {
  AdNetworkHandler* handler = Handler(AdFormat::Banner);
  return handler ? handler->GetBannerHeightInPixels() : 0;
}

BannerPosition MobileAdsManager::GetBannerPosition() const {
  const AdNetworkHandler* handler = Handler(AdFormat::Banner);
  return handler ? handler->GetBannerPosition() : BannerPosition::Bottom;
}

void MobileAdsManager::OnInitialize() {
  Self().KeepAcrossScenes();
  LoadSave();
}

void MobileAdsManager::OnStart() {
  // A duplicate was never initialised and must not start a second round. An early answer to the
  // consent question may also have done the work already.
  if (!WasInitialized() || is_ads_initialized_) return;
  if (AreAdsEnabled()) {
    StartRoutine(BeginAdsInitialization());
  } else {
    Note("Ads are not enabled in settings, ads will not be initialized or requested");
    OnRequestEscape();
  }
}

void MobileAdsManager::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without further notice, so this can be the last chance to
  // write.
  if (paused) Save();
}

void MobileAdsManager::OnDestroyed() {
  Save();
  SingletonComponent::OnDestroyed();
}

Routine MobileAdsManager::BeginAdsInitialization() {
  Note("Waiting for internet connection...");
  for (;;) {
    const Pending<WebReply> check = Get(Settings().connectionCheckUrl);
    // Waits at least one frame, even if the reply is there at once.
    do co_await NextFrame();
    while (!check->IsGiven());
    if (check->Value().Ok()) break;
    ToolsManager::LogError(LogTag, "Google Network error: " + check->Value().error);
    // Raised after every failed check, so the game can go on without adverts while the loop keeps
    // trying. Listeners must cope with more than one call.
    OnRequestEscape();
    co_await Wait(kConnectionRetrySeconds);
  }
  // With a stored answer or another setting the location makes no difference to the question, so
  // the request is spared and `InEEA` keeps its stored value.
  if (ConsentStatus == ConsentType::Unknown && Settings().consentSetting == ConsentSetting::RequireOnlyInEEA) {
    Note(
        R"(User consent is unknown and the consent setting is "require only in EEA", checking is user is in EEA now...)");
    co_await CheckIsInEEA();
  }
  // Does nothing if the player answered while this routine was waiting.
  InitializeAds();
}

Routine MobileAdsManager::CheckIsInEEA() {
  const Pending<WebReply> query = Get(Settings().locationUrl);
  while (!query->IsGiven()) co_await NextFrame();
  user_location_ = ReadLocation(query->Value());
  // A place that could not be found counts as inside: the consent question is asked, so the settings must offer to
  // change the answer, in this run and the next.
  InEEA = user_location_ != UserLocation::NotInEEA;
  Note(fmt::format("User location: {}", Name(user_location_)));
}

void MobileAdsManager::InitializeAds() {
  if (is_ads_initialized_) return;
  if (!AreAdsEnabled()) return OnRequestEscape();
  // Stops here until `SetConsentStatus` brings an answer and calls this method again.
  if (ConsentStatus == ConsentType::Unknown) return UserConsentRequired() ? OnRequestConsent() : OnRequestPrivacy();
  // Set first, as a listener may answer again.
  is_ads_initialized_ = true;
  // No handler exists yet at this point. Should a listener change the consent now, the new value
  // is passed on when the handlers are created.
  OnRequestEscape();
  CreateAdNetworkHandlers();
  OnInitialized();
}

void MobileAdsManager::CreateAdNetworkHandlers() {
  for (AdFormat format : kAdFormats) {
    if (!AreAdsEnabled(format)) continue;
    // An unknown id costs only the format that names it: `selected_` stays null there, and the
    // other formats carry on.
    try {
      selected_[format] = &CreateAdNetworkHandler(Settings().networkIds[format]);
    } catch (const std::invalid_argument& failure) {
      ToolsManager::LogError(
          LogTag, fmt::format("Could not create {} AdNetworkHandler: {}", LowerName(format), failure.what()));
      continue;
    }
    selected_[format]->adsEnabled[format] = true;
    for (AdSignal signal : kAdSignals) {
      // Subscribes only for the format this handler was selected for. A network that serves
      // another format inside the mediation is not forwarded from here.
      if (Event<>* event = selected_[format]->FindEvent(format, signal)) {
        event->Subscribe(*this, [this, format, signal] { Forward(format, signal); });
      }
    }
  }
  // The mediation loads as it initialises, so it goes last.
  std::ranges::stable_partition(
      network_handlers_, [](const Network& network) { return network.id != MobileAdsSettings::CustomMediationId; });
  for (const Network& network : network_handlers_) {
    // Consent and age go in before `Initialize`, so that a handler has them before its first
    // request.
    network.handler->SetConsentStatus(ConsentStatus);
    if (UseAgeLimit()) network.handler->SetAge(Age);
    network.handler->Initialize();
  }
}

AdNetworkHandler& MobileAdsManager::CreateAdNetworkHandler(const std::string& id) {
  // Formats that name the same network share one handler, as does the mediation: with banners on
  // "AdMob" and a mediation that lists "AdMob", there is still one.
  const auto known = std::ranges::find(network_handlers_, id, &Network::id);
  if (known != network_handlers_.end()) return *known->handler;

  std::unique_ptr<AdNetworkHandler> handler;
  if (id == MobileAdsSettings::AdMobNetworkId) {
    handler = std::make_unique<AdMobNetworkHandler>(Provider().AdMob());
  } else if (id == MobileAdsSettings::EngineAdsNetworkId) {
    handler = std::make_unique<EngineAdsNetworkHandler>(Provider().EngineAds());
  } else if (id == MobileAdsSettings::YandexAdsNetworkId) {
    handler = std::make_unique<YandexAdsNetworkHandler>();
  } else if (id == MobileAdsSettings::CustomMediationId) {
    handler = CreateCustomMediationHandler();
  } else {
    throw std::invalid_argument("Unknown ad network id: " + id);
  }
  // The list holds pointers, so references handed out earlier stay valid when it grows or is
  // reordered.
  network_handlers_.push_back({id, std::move(handler)});
  return *network_handlers_.back().handler;
}

std::unique_ptr<AdNetworkHandler> MobileAdsManager::CreateCustomMediationHandler() {
  CustomMediationHandler::Networks networks;
  for (AdFormat format : kAdFormats) {
    for (const std::string& id : Settings().customMediationConfig.selectedNetworks[format]) {
      // The mediation joins the list only once it is built, so without this check it would go on
      // creating itself without end.
      if (id == MobileAdsSettings::CustomMediationId) throw std::invalid_argument("The mediation lists itself");
      networks[format].push_back(&CreateAdNetworkHandler(id));
    }
  }
  return std::make_unique<CustomMediationHandler>(std::move(networks));
}

AdState MobileAdsManager::State(AdFormat format) const {
  return Handler(format) ? Handler(format)->State(format) : AdState::None;
}

AdNetworkHandler* MobileAdsManager::HandlerForRequest(AdFormat format) const {
  if (!is_ads_initialized_ || !AreAdsEnabled(format)) return nullptr;
  // Silent before the initialisation and for formats switched off; the warning is for a format
  // that is on but got no handler.
  if (!Handler(format)) ToolsManager::LogWarning(LogTag, fmt::format("{} ads are not enabled", Name(format)));
  return Handler(format);
}

void MobileAdsManager::Forward(AdFormat format, AdSignal signal) {
  if (format == AdFormat::Interstitial) {
    if (signal == AdSignal::Shown) interstitial_shown_time_ = Clock::Current().UtcNow();
    // An advert that failed to show does not hold back the next one.
    if (signal == AdSignal::FailedToShown) interstitial_shown_time_.reset();
    if (signal == AdSignal::Closed) on_interstitial_ad_closed_();
  } else if (format == AdFormat::Reward) {
    if (signal == AdSignal::Closed) on_reward_ad_closed_();
    if (signal == AdSignal::Granted) on_reward_granted_();
  }
  // Planned before the event is raised, so a listener that calls `LoadAd` at once cancels the
  // retry.
  if (IsFailure(signal)) ScheduleRetry(format);
  (*FindEvent(format, signal))();
}

void MobileAdsManager::ScheduleRetry(AdFormat format) {
  if (!Settings().retryLoadIfFailed) return;
  // At most one retry is pending for each format; a second failure starts the wait anew.
  retries_[format].Cancel();
  retries_[format] = CallAfter(Settings().retryWaitTime, [this, format] {
    // Checked when the time is up, as the format may have moved on to another state by then.
    if (State(format) == AdState::None) LoadAd(format);
  });
}

void MobileAdsManager::Save() const {
  // A duplicate has not read the file, and would wipe the answer.
  if (WasInitialized() && !consent_assumed_) AdStateFile{ConsentStatus, Age, InEEA}.Save();
}

void MobileAdsManager::LoadSave() {
  const AdStateFile stored = AdStateFile::Load();
  ConsentStatus = stored.consent;
  Age = stored.age;
  InEEA = stored.inEEA;
}

}  // namespace tumbrelin
