/*
 * Moves new save notices into its own queue each frame and shows the oldest whenever the panel is
 * off. The panel switching itself off is what lets the next one through.
 */
#include "ui/popups/save_notice_ui.h"

#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(SaveNoticeUI) {
    VF_FIELDS(panelGo, plateIm, iconIm, headerTextUI, infoTextUI, troubleCol, fineCol, troubleSp, fineSp,
              cannotReadText, cannotWriteText, writingAgainText, setAsideText);
}

void SaveNoticeUI::FrameStep() {
    if (!SaveSystem::ins) return;
    // Taken even while a notice is showing, so later ones queue up in order.
    std::ranges::move(SaveSystem::ins->TakeNotices(), std::back_inserter(waiting_));
    if (waiting_.empty() || panelGo->IsActive()) return;
    // Show gets a reference into the queue, so the notice may leave it only afterwards.
    Show(waiting_.front());
    waiting_.pop_front();
}

void SaveNoticeUI::Show(const SaveNotice& notice) {
    const bool isFine = notice.type == TypeSaveNotice::WritingAgain;
    plateIm->color = isFine ? fineCol : troubleCol;
    iconIm->sprite = isFine ? fineSp : troubleSp;
    switch (notice.type) {
        case TypeSaveNotice::CannotRead:
            headerTextUI->text = cannotReadText;
            break;
        case TypeSaveNotice::CannotWrite:
            headerTextUI->text = cannotWriteText;
            break;
        case TypeSaveNotice::WritingAgain:
            headerTextUI->text = writingAgainText;
            break;
        case TypeSaveNotice::SetAside:
            headerTextUI->text = setAsideText;
            break;
    }
    infoTextUI->text = notice.text;
    // Comes last, because switching on starts the animation with what is set above.
    panelGo->SetActive(true);
}

}  // namespace vf
