/*
 * Shows a line of text by filling the label and then switching its node on, in that order so that
 * the previous text does not appear.
 */
#include "game/training/guide/task_info.h"

#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TaskInfo) {
    VF_FIELDS(textTextMp);
    VF_OPERATIONS(Active, Deactive);
}

void TaskInfo::Active(const std::string& text) {
    textTextMp->text = text;
    node().SetActive(true);
}

}  // namespace vf
