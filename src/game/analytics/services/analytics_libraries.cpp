/*
 * Turns calls meant for two outside analytics libraries into lines of the local record, so a call
 * here ends in text and not in network traffic. The recording methods share one path: open a line
 * under `service_`, the name given at construction, add the arguments in call order, and finish
 * with Write. They are const and keep nothing between calls. The tracking notice is the one piece
 * of shared state, and it is held outside the objects. No method checks that Initialize ran, so
 * the setup line comes first only if the owner calls it first.
 */
#include "game/analytics/services/analytics_libraries.h"

#include "game/analytics/record/analytics_record.h"

namespace qz {

namespace {

// The tables are indexed by the enum's number, so each must keep the order and length of its enum
// in the header. With a new value put between Start and Complete there but not here, Complete
// would become 3 and print as "Fail".
constexpr const char* kProgressionStatus[] = {"Undefined", "Start", "Complete", "Fail"};
constexpr const char* kFlowType[] = {"Source", "Sink"};
constexpr const char* kAdAction[] = {"Show", "RewardReceived"};
constexpr const char* kAdType[] = {"Interstitial", "RewardedVideo"};

// `value` must be one of the declared enumerators: N only lets the array bind by reference and
// does not limit the index.
template <class E, size_t N>
const char* NameOf(const char* const (&names)[N], E value) {
  return names[static_cast<size_t>(value)];
}

}  // namespace

void GameAnalyticsLibrary::Initialize() const {
  AnalyticsRecord::Line(service_, "setup").Text("library", "GameAnalytics").Write();
}

void GameAnalyticsLibrary::Progression(ProgressionStatus status, std::string_view progression01,
                                       std::optional<std::string_view> progression02,
                                       std::optional<std::string_view> progression03, std::optional<int> score) const {
  // The line has a name here, in place of one chain, because an absent optional is left out
  // altogether. A score of 0 is present and gets written; no score leaves no key.
  AnalyticsRecord::Line line(service_, "progression");
  line.Text("status", NameOf(kProgressionStatus, status)).Text("progression01", progression01);
  if (progression02) line.Text("progression02", *progression02);
  if (progression03) line.Text("progression03", *progression03);
  if (score) line.Int("score", *score);
  line.Write();
}

void GameAnalyticsLibrary::Design(std::string_view eventId, std::optional<float> value) const {
  AnalyticsRecord::Line line(service_, "design");
  line.Text("eventId", eventId);
  // This tests presence and not size, so an event with the value 0 still differs from one without
  // a value.
  if (value) line.Number("value", *value);
  line.Write();
}

void GameAnalyticsLibrary::Resource(FlowType flowType, std::string_view currency, float amount,
                                    std::string_view itemType, std::string_view itemId) const {
  AnalyticsRecord::Line(service_, "resource")
      .Text("flowType", NameOf(kFlowType, flowType))
      .Text("currency", currency)
      .Number("amount", amount)
      .Text("itemType", itemType)
      .Text("itemId", itemId)
      .Write();
}

void GameAnalyticsLibrary::Ad(AdAction adAction, AdType adType, std::string_view adSdkName,
                              std::string_view adPlacement) const {
  AnalyticsRecord::Line(service_, "ad")
      .Text("adAction", NameOf(kAdAction, adAction))
      .Text("adType", NameOf(kAdType, adType))
      .Text("adSdkName", adSdkName)
      .Text("adPlacement", adPlacement)
      .Write();
}

void GameAnalyticsLibrary::Business(std::string_view currency, int amount, std::string_view itemType,
                                    std::string_view itemId, std::string_view cartType) const {
  AnalyticsRecord::Line(service_, "business")
      .Text("currency", currency)
      .Int("amount", amount)
      .Text("itemType", itemType)
      .Text("itemId", itemId)
      .Text("cartType", cartType)
      .Write();
}

namespace {
struct Notices {
  Event<bool> tracking;
};
}  // namespace

// Static and returned by reference, so listeners and whoever raises the notice meet on one event,
// whatever service name their library objects carry.
Event<bool>& PublisherLibrary::TrackingNotice() { return PerRun<Notices>().tracking; }

void PublisherLibrary::Initialize() const {
  AnalyticsRecord::Line(service_, "setup").Text("library", "Publisher").Write();
}

void PublisherLibrary::RequestTracking() const { AnalyticsRecord::Line(service_, "tracking prompt").Write(); }

void PublisherLibrary::LogEvent(std::string_view eventName, const AnalyticsParameters* parameters, bool timed,
                                bool sdkInternal) const {
  // A null `parameters` keeps its place in the line as null, unlike the absent parts of a
  // progression, which lose their key.
  AnalyticsRecord::Line(service_, "named")
      .Text("eventName", eventName)
      .Parameters("parameters", parameters)
      .Flag("timed", timed)
      .Flag("sdkInternal", sdkInternal)
      .Write();
}

// Only the start carries the mission's number. The complete and failed lines must be matched to it
// by their order in the record.
void PublisherLibrary::MissionStarted(int missionID, const AnalyticsParameters& parameters) const {
  AnalyticsRecord::Line(service_, "mission")
      .Text("status", "Started")
      .Int("missionID", missionID)
      .Parameters("parameters", &parameters)
      .Write();
}

void PublisherLibrary::MissionComplete(const AnalyticsParameters& parameters) const {
  AnalyticsRecord::Line(service_, "mission").Text("status", "Complete").Parameters("parameters", &parameters).Write();
}

void PublisherLibrary::MissionFailed(const AnalyticsParameters& parameters) const {
  AnalyticsRecord::Line(service_, "mission").Text("status", "Failed").Parameters("parameters", &parameters).Write();
}

void PublisherLibrary::MiniLevelStarted(int miniLevel, const AnalyticsParameters& parameters) const {
  AnalyticsRecord::Line(service_, "mini level")
      .Text("status", "Started")
      .Int("miniLevel", miniLevel)
      .Parameters("parameters", &parameters)
      .Write();
}

void PublisherLibrary::MiniLevelCompleted() const {
  AnalyticsRecord::Line(service_, "mini level").Text("status", "Complete").Write();
}

void PublisherLibrary::MiniLevelFailed() const {
  AnalyticsRecord::Line(service_, "mini level").Text("status", "Failed").Write();
}

}  // namespace qz
