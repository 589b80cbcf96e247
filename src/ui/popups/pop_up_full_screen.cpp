/*
 * Shows a popup with a header and two buttons, each with a handler that is used up by its first
 * click. Closing hides the node and runs a third handler.
 */
#include "ui/popups/pop_up_full_screen.h"

#include "core/sound/button_feedback.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

void RunOnce(PopUpFullScreen::Handler& stored) {
    if (const auto handler = std::exchange(stored, {})) handler();
}

}  // namespace

VF_DESCRIBE(PopUpFullScreen) {
    VF_FIELDS(headerTextUI, button1TextUI, button2TextUI);
    VF_OPERATIONS(Deactive, DeactiveAction, ClickButton1, ClickButton2, Destroy);
}

void PopUpFullScreen::Active(const std::string& headerText, const std::string& button1Text,
                             const std::string& button2Text, Handler onButton1, Handler onButton2, Handler onClosed) {
    headerTextUI->text = headerText;
    button1TextUI->text = button1Text;
    button2TextUI->text = button2Text;
    // An empty handler leaves the stored one in place, even one unused since an earlier showing.
    if (onButton1) OnClickButton1Handler = std::move(onButton1);
    if (onButton2) OnClickButton2Handler = std::move(onButton2);
    if (onClosed) OnDeactiveHandler = std::move(onClosed);
    node().SetActive(true);
}

void PopUpFullScreen::DeactiveAction() {
    node().SetActive(false);
    // Runs after hiding, so a handler that calls Active again leaves the popup visible.
    RunOnce(OnDeactiveHandler);
}

void PopUpFullScreen::ClickButton1() {
    // Sounds on every click, even once the handler is spent.
    ClickFeedback();
    RunOnce(OnClickButton1Handler);
}

void PopUpFullScreen::ClickButton2() {
    ClickFeedback();
    RunOnce(OnClickButton2Handler);
}

}  // namespace vf
