#pragma once

#include <deque>

#include "core/save/save_system.h"
#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Panel;
class Texture;

/// Tells the player, over every scene, when their progress cannot be kept, when it can be again, and when a
/// damaged save was put aside. One notice at a time drops in from the top and leaves by itself.
class SaveNoticeUI : public Component {
    VF_TYPE(SaveNoticeUI, Component)
public:
    Ref<Node> panelGo;  ///< Plays its animation when switched on, and switches itself off at the end.
    Ref<Panel> plateIm;
    Ref<Image> iconIm;
    Ref<Label> headerTextUI;
    Ref<Label> infoTextUI;
    Color troubleCol, fineCol;
    Ref<Texture> troubleSp, fineSp;
    std::string cannotReadText, cannotWriteText, writingAgainText, setAsideText;  ///< The headers.

private:
    void FrameStep() override;
    void Show(const SaveNotice& notice);

    std::deque<SaveNotice> waiting_;
};

}  // namespace vf
