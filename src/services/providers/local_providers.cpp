#include "services/providers/local_providers.h"

#include "engine/scene/world.h"
#include "services/providers/event_journal.h"
#include "services/providers/local_mediation.h"
#include "services/providers/local_provider_settings.h"
#include "services/providers/local_remote_config.h"
#include "services/providers/pending_answers.h"

namespace vf::Quillo {
namespace {

// Nested as an object of their own, the parameters cannot clash with the fields of the journal
// entry around them.
Json ToJson(const TextParameters& parameters) { return Json::Object(parameters.begin(), parameters.end()); }

class LocalAnalytics : public AnalyticsService {
    void LogEvent(const std::string& name) override { EventJournal::Write("analytics", name); }

    void LogAdImpression(const AdImpression& impression) override {
        EventJournal::Write("analytics", "ad_impression",
                            {{"platform", impression.platform},
                             {"unit", impression.unitName},
                             {"format", impression.format},
                             {"source", impression.source},
                             {"currency", impression.currency},
                             {"value", impression.value}});
    }
};

class LocalDesignAnalytics : public DesignAnalyticsService {
    void Initialize() override { EventJournal::Write("design", "session_start"); }
    void SendDesignEvent(const std::string& name) override { EventJournal::Write("design", name); }

    // The name alone does not tell the stages of a progression apart; the status field does.
    void SendProgressionEvent(ProgressionStatus status, const std::string& name) override {
        EventJournal::Write("design", name, {{"status", ToText(status)}});
    }
};

class LocalAttribution : public AttributionService {
    // The token takes the place of the event name in the journal.
    void SendEvent(const std::string& token, const TextParameters& parameters) override {
        EventJournal::Write("attribution", token, {{"parameters", ToJson(parameters)}});
    }

    void ReportAdRevenue(const AdRevenueReport& report) override {
        EventJournal::Write("attribution", "ad_revenue",
                            {{"source", report.source},
                             {"revenue", report.revenue},
                             {"currency", report.currency},
                             {"network", report.network},
                             {"unit", report.unit},
                             {"placement", report.placement},
                             {"parameters", ToJson(report.parameters)}});
    }

    std::string MediationSource() const override { return "local_mediation"; }
    // The optional is always filled: an organic install gives an empty text, not nullopt.
    std::optional<std::string> InstallCampaign() const override { return LocalProviderSettings::Get().campaign; }
};

/// It has no dialogs, so it never hides the game.
class LocalSocial : public SocialService {
    void Initialize(std::function<void()> onDone, std::function<void(bool)>) override {
        // The queued answer holds a bare this, so the service must live until the answer has run
        // or the queue has been cleared. The same goes for LocalMessaging.
        PendingAnswers::Send([this, onDone = std::move(onDone)] {
            // The fault is read when the answer is due. Since onDone is called either way, the
            // caller has to ask IsInitialized whether it worked.
            isInitialized_ = !LocalProviderSettings::Get().socialFails;
            onDone();
        });
    }

    bool IsInitialized() const override { return isInitialized_; }
    void ActivateApp() override { EventJournal::Write("social", "activate_app"); }

    void LogAppEvent(const std::string& name, double value) override {
        EventJournal::Write("social", name, {{"value", value}});
    }

    bool isInitialized_ = false;
};

/// Hands out a token, and answers a subscription with one message.
class LocalMessaging : public MessagingService {
    void Listen(Listener onToken, Listener onMessage) override {
        // Stored at once, not with the delayed token, so a Subscribe that follows directly already
        // finds it.
        onMessage_ = std::move(onMessage);
        PendingAnswers::Send([onToken = std::move(onToken)] { onToken("local"); });
    }

    void Subscribe(const std::string& topic) override {
        // Without a message listener at this moment the subscription gets no answer, so Listen has
        // to come first.
        if (onMessage_) PendingAnswers::Send([this, topic] { onMessage_("subscribed to " + topic); });
    }

    Listener onMessage_;
};

// Answers each request with an error until Initialize has been called.
class LocalPreBid : public PreBidService {
    void Initialize(const std::string&, const std::string&) override { isInitialized_ = true; }

    void RequestBid(const std::string& slot, BidSize size, std::function<void(const BidOutcome&)> onDone) override {
        // Settled at the time of the request: switching bidsFail while the answer waits does not
        // change it.
        const bool hasBid = isInitialized_ && !LocalProviderSettings::Get().bidsFail;
        // A slot named top with a size of 320 by 50 gives the text "top 320x50".
        const BidOutcome outcome = hasBid ? BidOutcome{"bid_response", Concat(slot, " ", size.width, "x", size.height)}
                                          : BidOutcome{"bid_error", "no bid"};
        PendingAnswers::Send([outcome, onDone = std::move(onDone)] { onDone(outcome); });
    }

    bool isInitialized_ = false;
};

}  // namespace

std::shared_ptr<OutsideServices> MakeLocalProviders(World& world) {
    // The braces build a temporary that make_shared moves from, as designated initializers cannot
    // be passed through make_shared itself.
    return std::make_shared<OutsideServices>(OutsideServices{
        .analytics = std::make_unique<LocalAnalytics>(),
        .designAnalytics = std::make_unique<LocalDesignAnalytics>(),
        .attribution = std::make_unique<LocalAttribution>(),
        .social = std::make_unique<LocalSocial>(),
        .messaging = std::make_unique<LocalMessaging>(),
        .remoteConfig = std::make_unique<LocalRemoteConfig>(world),
        .mediation = std::make_unique<LocalMediation>(),
        .preBid = std::make_unique<LocalPreBid>(),
    });
}

}  // namespace vf::Quillo
