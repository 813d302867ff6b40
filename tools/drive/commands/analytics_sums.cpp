// The analytics record's currency sums, checked against the balances and the per-mission totals.
#include <cmath>

#include "drive/command.h"
#include "engine/core/reflection/data_node.h"
#include "game/analytics/record/analytics_record.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_type.h"

namespace qz::drive {
namespace {

/// The record's lines since `mark balances`, and every currency's balance then.
class BalanceMarks : public Watcher {
 public:
  // Holds the lines written since the watcher began listening, not just those after the mark. They
  // stay in written order and are not cleared, so an index into them keeps its meaning.
  std::vector<std::string> lines;
  size_t mark = 0;
  std::map<CurrencyType, double> balances;

 private:
  void OnRunBegan(Driver&) override {
    // `emplace` destroys the owner of the previous run's subscription and makes a new one for this
    // run.
    AnalyticsRecord::onWritten().Add(&owner_.emplace(), [this](std::string_view written) {
      while (!written.empty()) {
        const size_t end = written.find('\n');
        // Empty lines are dropped, and a last piece without a newline is kept whole. "a\n\nb"
        // gives end 1 and stores "a", then end 0 and stores nothing, then `npos` and stores "b".
        if (end != 0) lines.emplace_back(written.substr(0, end));
        written.remove_prefix(end == std::string_view::npos ? written.size() : end + 1);
      }
    });
  }

  std::optional<Object> owner_;
};

DRIVE_WATCHER(BalanceMarks);

double Balance(CurrencyType currency) {
  const auto manager = CurrencyManager::Instance();
  if (!manager) Fail("there is no currency manager");
  return manager->GetCurrencySO(currency)->value();
}

/// The currency that the economy emitter names in a resource line ("Money", "Gem", else the member's name).
std::optional<CurrencyType> EconomyCurrency(std::string_view name) {
  // An empty result matters to the caller: it marks a line whose currency field is no balance
  // currency, which is then read as one of the match emitter's.
  if (name == "Money") return CurrencyType::Standard;
  if (name == "Gem") return CurrencyType::Premium;
  return ParseEnum<CurrencyType>(name);
}

}  // namespace

DRIVE_COMMAND("mark balances", "notes every currency's balance and the record's place, for `expect record sums`") {
  driver.Game();
  // The flush comes before the size is read, so that lines it writes out fall before the mark and
  // not into the next comparison.
  AnalyticsRecord::Flush();
  BalanceMarks& marks = driver.Get<BalanceMarks>();
  marks.mark = marks.lines.size();
  // A second `mark balances` overwrites each entry, so the latest mark counts.
  for (const CurrencyType currency : EnumValues<CurrencyType>()) marks.balances[currency] = Balance(currency);
}

DRIVE_COMMAND("expect record sums [CURRENCY...]",
              "since `mark balances`, each currency's (or each named one's) sources minus sinks in the record equal "
              "its balance's change; from an empty data folder, what the match emitter books for each mission equals "
              "its lines") {
  driver.Game();
  AnalyticsRecord::Flush();
  const BalanceMarks& marks = driver.Get<BalanceMarks>();
  if (marks.balances.empty()) Fail("there is no `mark balances`");
  std::map<CurrencyType, double> net;
  // [source or sink][mission][currency]: the whole amounts that the match emitter adds up.
  std::map<std::tuple<bool, int, CurrencyType>, int> booked;
  // Lines before the first "Started" line are booked under mission 1.
  int mission = 1;
  // The loop starts at the first line, not at the mark: the mission number and the booked totals
  // build up from the beginning, and only `net` is limited to lines from the mark on.
  for (size_t i = 0; i < marks.lines.size(); ++i) {
    const DataNode line = DataNode::ParseJson(marks.lines[i], "analytics/events.jsonl");
    const std::string& call = line.At("call").AsText();
    if (call == "mission" && line.At("status").AsText() == "Started")
      mission = static_cast<int>(line.At("missionID").AsInteger());
    if (call != "resource") continue;
    const bool source = line.At("flowType").AsText() == "Source";
    const double amount = line.At("amount").AsNumber();
    if (const auto currency = EconomyCurrency(line.At("currency").AsText())) {
      // With a source of 50 and a sink of 20 after the mark, the net is 30, so a balance of 100 at
      // the mark has to be 130 now.
      if (i >= marks.mark && *currency != CurrencyType::SkillCard) net[*currency] += source ? amount : -amount;
    } else if (const auto booking = ParseEnum<CurrencyType>(line.At("itemType").AsText());
               booking && *booking != CurrencyType::SkillCard) {
      // Each amount is cut to a whole number before it is added, not the sum afterwards: 10.6 and
      // 5.6 make 15, not 16.
      booked[{source, mission, *booking}] += static_cast<int>(amount);
    }
  }
  // Left empty when no currency is named, which the loops below take to mean every currency.
  std::set<CurrencyType> checked;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const auto currency = ParseEnum<CurrencyType>(arguments.Text(i));
    if (!currency) Fail("{} is no currency", arguments.Text(i));
    checked.insert(*currency);
  }
  std::string wrong;
  for (const auto& [currency, before] : marks.balances) {
    if (currency == CurrencyType::SkillCard) continue;  // skill cards are counted as cards, not as a balance
    if (!checked.empty() && !checked.contains(currency)) continue;
    const double change = Balance(currency) - before;
    // `net[currency]` is 0 for a currency without lines, so its balance must not have moved. The
    // tolerance absorbs rounding in the sums of doubles.
    if (std::abs(change - net[currency]) > 1e-3) {
      wrong += fmt::format("; {} changed by {}, the record makes {}", EnumName(currency), change, net[currency]);
    }
  }
  if (!wrong.empty()) Fail("the record's sources minus sinks are not the balances' changes{}", wrong);
  // Goes by the keys that the lines produced, so a stored total without lines is not looked at.
  // Unlike the balances, which are gathered into one message, the first mismatch here ends the
  // command.
  for (const auto& [key, total] : booked) {
    const auto& [source, number, currency] = key;
    if (!checked.empty() && !checked.contains(currency)) continue;
    // A source in mission 3 booked as Premium is looked up as "SaveSource-3-Premium".
    const std::string pref = fmt::format("{}-{}-{}", source ? "SaveSource" : "SaveSink", number, EnumName(currency));
    const int kept = Preferences::GetInt(pref);
    if (kept != total) Fail("{} holds {}, but the record's lines of that mission make {}", pref, kept, total);
  }
}

}  // namespace qz::drive
