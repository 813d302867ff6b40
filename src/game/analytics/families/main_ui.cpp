/*
 * Forwards main-screen events to the services that implement MainUI::ILogger. Each method passes
 * its arguments to Deliver unchanged and in the interface's order, without checks, stored state or
 * filtering of repeats, so calling twice asks for two deliveries.
 */
#include "game/analytics/families/main_ui.h"

namespace qz::QZAnalyticsEvents {

void MainUI::LogOpenBox(const Ref<QZAnalyticsManager>& manager, int arenaIndex, int boxNumber,
                        const std::string& openStatus, const std::string& location) {
  // The arena number is not converted here. A caller holding a zero-based index has to add one
  // first, so index 0 is passed as 1.
  Deliver(manager, &ILogger::LogOpenBox, arenaIndex, boxNumber, openStatus, location);
}

void MainUI::LogPopupStarterPack(const Ref<QZAnalyticsManager>& manager, const std::string& popupName,
                                 const std::string& operation, const std::string& status) {
  Deliver(manager, &ILogger::LogPopupStarterPack, popupName, operation, status);
}

// With no arguments to forward, Deliver gets just the manager and the method.
void MainUI::LogFullBoxSlot(const Ref<QZAnalyticsManager>& manager) { Deliver(manager, &ILogger::LogFullBoxSlot); }

void MainUI::LogCollectBox(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& mode,
                           const std::string& boxType, const std::string& slotState) {
  // Three strings stand side by side, so the compiler accepts them in any order; keep mode, box
  // type and slot state in step with the interface.
  Deliver(manager, &ILogger::LogCollectBox, arenaIndex, mode, boxType, slotState);
}

void MainUI::LogBossOutEnergy(const Ref<QZAnalyticsManager>& manager, const std::string& bossName) {
  Deliver(manager, &ILogger::LogBossOutEnergy, bossName);
}

void MainUI::LogBossOutEnergyAlert(const Ref<QZAnalyticsManager>& manager, const std::string& bossName,
                                   const std::string& status) {
  Deliver(manager, &ILogger::LogBossOutEnergyAlert, bossName, status);
}

void MainUI::LogPowerDilemma(const Ref<QZAnalyticsManager>& manager, const std::string& popupName,
                             const std::string& operation, const std::string& status) {
  // Has the same parameter list as LogPopupStarterPack, so only the method pointer decides which
  // event a service receives.
  Deliver(manager, &ILogger::LogPowerDilemma, popupName, operation, status);
}

void MainUI::LogPopupGroup(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& popupName,
                           const std::string& operation, const std::string& status) {
  Deliver(manager, &ILogger::LogPopupGroup, arenaIndex, popupName, operation, status);
}

void MainUI::LogRVShow(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& rvName,
                       const std::string& location) {
  // Here the location comes last, after the video's name; both are strings, so a swap would still
  // compile.
  Deliver(manager, &ILogger::LogRVShow, arenaIndex, rvName, location);
}

}  // namespace qz::QZAnalyticsEvents
