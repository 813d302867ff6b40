/*
 * Declares the events of the main screen, with a nested ILogger for services to implement and a
 * static method of the same name for game code to call. The static methods put the manager first
 * and otherwise mirror the interface, so the two lists have to change together. Statuses,
 * operations and locations are plain strings, which means that their spelling is agreed between
 * callers and services, not enforced by a type.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// What happens around the main screen: boxes, popups, boss energy, offers of videos. Arena numbers count from 1.
struct MainUI {
  // All methods are pure virtual: a service interested in one main-screen event still has to
  // override the others, if only with empty bodies.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // arenaIndex and boxNumber are both int and adjacent, so an override or a call with the two
    // exchanged compiles without complaint.
    virtual void LogOpenBox(int arenaIndex, int boxNumber, const std::string& openStatus,
                            const std::string& location) = 0;
    virtual void LogPopupStarterPack(const std::string& popupName, const std::string& operation,
                                     const std::string& status) = 0;
    // Carries no data, so a service learns only that it happened, not the arena or the boxes
    // involved.
    virtual void LogFullBoxSlot() = 0;
    virtual void LogCollectBox(int arenaIndex, const std::string& mode, const std::string& boxType,
                               const std::string& slotState) = 0;
    virtual void LogBossOutEnergy(const std::string& bossName) = 0;
    // Adds a status to what LogBossOutEnergy reports, so one boss name can come with several
    // outcomes of the alert.
    virtual void LogBossOutEnergyAlert(const std::string& bossName, const std::string& status) = 0;
    virtual void LogPowerDilemma(const std::string& popupName, const std::string& operation,
                                 const std::string& status) = 0;
    // Differs from the starter-pack and power-dilemma events by the arena number in front;
    // popupName tells the popups apart.
    virtual void LogPopupGroup(int arenaIndex, const std::string& popupName, const std::string& operation,
                               const std::string& status) = 0;
    virtual void LogRVShow(int arenaIndex, const std::string& rvName, const std::string& location) = 0;
  };
  // Needs no MainUI object: the methods are static and the struct has no data members.
  static void LogOpenBox(const Ref<QZAnalyticsManager>& manager, int arenaIndex, int boxNumber,
                         const std::string& openStatus, const std::string& location);
  static void LogPopupStarterPack(const Ref<QZAnalyticsManager>& manager, const std::string& popupName,
                                  const std::string& operation, const std::string& status);
  static void LogFullBoxSlot(const Ref<QZAnalyticsManager>& manager);
  static void LogCollectBox(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& mode,
                            const std::string& boxType, const std::string& slotState);
  static void LogBossOutEnergy(const Ref<QZAnalyticsManager>& manager, const std::string& bossName);
  static void LogBossOutEnergyAlert(const Ref<QZAnalyticsManager>& manager, const std::string& bossName,
                                    const std::string& status);
  static void LogPowerDilemma(const Ref<QZAnalyticsManager>& manager, const std::string& popupName,
                              const std::string& operation, const std::string& status);
  static void LogPopupGroup(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& popupName,
                            const std::string& operation, const std::string& status);
  // The arena comes before the two strings, as in the other methods here that take one.
  static void LogRVShow(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& rvName,
                        const std::string& location);
};

}  // namespace qz::QZAnalyticsEvents
