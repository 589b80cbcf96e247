/*
 * Sets the captions' visibility anew each frame from the game logic, and hides them when there is
 * none.
 */
#include "game/tutorials/tutorial_captions.h"

#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TutorialCaptions) { VF_FIELDS(captionsGo); }

void TutorialCaptions::FrameStep() {
    captionsGo->SetActive(CoreGameLogic::coreIns && CoreGameLogic::coreIns->GetIsGame());
}

}  // namespace vf
