/*
 * Shows the no-internet panel of the latest alarm manager, and does nothing when there is none.
 */
#include "services/adverts/alarm_ui_manager.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AlarmUIManager) {
    VF_FIELDS(noInternetAlarmGo);
    type.Operation("ActiveNoInternetAlarm", [](Self&) { ActiveNoInternetAlarm(); });
}

void AlarmUIManager::ActiveNoInternetAlarm() {
    if (ins) ins->noInternetAlarmGo->SetActive(true);
}

}  // namespace vf
