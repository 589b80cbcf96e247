/*
 * Makes a strip of pips from a template and colours them by progress. Initialize has to run before
 * SetProgress, which only recolours the pips that exist.
 */
#include "ui/upgrades/upgrade_item_progress.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(UpgradeItemProgressUnit) {
    VF_FIELDS(im);
    VF_OPERATIONS(SetPanelColor, Destroy);
}

VF_DESCRIBE(UpgradeItemProgress) {
    VF_FIELDS(unitParent, unitOrigin, selectCol, unselectCol);
    VF_OPERATIONS(Initialize, SetProgress, Destroy);
}

void UpgradeItemProgressUnit::SetPanelColor(Color color) { im->color = color; }

void UpgradeItemProgress::Initialize(int countUnit) {
    // The nodes go before the list is cleared, as the list is how they are reached.
    for (const Ref<UpgradeItemProgressUnit>& pip : createUnits) pip->Destroy();
    createUnits.clear();
    for (int pip = 0; pip < countUnit; ++pip) createUnits.emplace_back(Instantiate(unitOrigin, unitParent));
}

void UpgradeItemProgress::SetProgress(int progress) {
    for (int pip = 0; pip < std::ssize(createUnits); ++pip) {
        // Progress is an index, not a count: 1 lights two pips, and -1 lights none.
        createUnits[pip]->SetPanelColor(pip <= progress ? selectCol : unselectCol);
    }
}

}  // namespace vf
