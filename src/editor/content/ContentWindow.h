#pragma once

#include "editor/content/DownloadProgress.h"
#include "editor/content/UpdateCheck.h"
#include "skin/LayoutHelperWrapper.h"
#include "uikit/dialogs/Modal.h"
#include "uikit/look/HWKLaF.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace zv
{
/** The body of the "Missing Factory Content" and "Update Factory Content" dialogs. Message thread.

    Destroying it stops a running check or install; an install that is stopped changes nothing.
*/
class ContentWindow final : public juce::Component
{
public:
    /** The dialog's OK button is disabled while an install runs. The dialog must outlive this window. */
    explicit ContentWindow (hwk::Modal& dialog);
    ~ContentWindow() override;

    /** Whether the content folder holds the factory content, of whatever version. */
    static bool isContentInstalled();

    /** Asks the server, if one is set, for its content version. When that is higher than the installed one the
        window offers the update and calls back on the message thread.
    */
    void checkForUpdate (std::function<void()> onUpdateFound);

    void resized() override;

private:
    void offerUpdate();
    void startDownload();
    void installEnded (bool succeeded);

    hwk::Modal& modal;
    std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    hwk::HWKLaF lookAndFeel;

    juce::TextButton openButton { "Open Factory Content Location" };
    juce::TextButton downloadButton { "Download Factory Content" };
    juce::Label updateLabel { "newContent", "An updated version of the factory content is available!" };
    DownloadProgress progress;
    std::unique_ptr<UpdateCheck> updateCheck;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentWindow)
};
} // namespace zv
