/*
 * Keeps the installation date in a preference and copies it into per-run state, from which the
 * static getters answer.
 */
#include "game/analytics/analytics_support.h"

namespace qz {

ENGINE_DESCRIBE(DateTimeUtils) { REQUIRED(pprefAppInstalledTime); }

namespace {

struct InstallTime {
  DateTime installed = DateTime::Min();
};

}  // namespace

DateTime DateTimeUtils::appInstalledTime() { return PerRun<InstallTime>().installed; }

int DateTimeUtils::DaysSinceInstalled() { return (DateTime::Now() - appInstalledTime()).Days(); }

void DateTimeUtils::OnCreate() {
  // Without this check every new run would restart the day count.
  if (!pprefAppInstalledTime->hasKey()) pprefAppInstalledTime->SetValue(DateTime::Now());
  PerRun<InstallTime>().installed = pprefAppInstalledTime->value();
}

}  // namespace qz
