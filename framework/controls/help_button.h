#pragma once
// The help button: a picture button that opens a page of the program's help, named by its
// topic, from the local help files or from the online help site.
#include "foundation/core/lstring.h"
#include "framework/controls/picture_buttons.h"
#include <string>
#include <string_view>

// Where help pages come from; read from the resource file's texts on first use.
struct HelpSettings {
    bool online = true;
    std::string onlineTemplate;
    std::string localTemplate;
    std::string pageSuffix;
};
HelpSettings& ProgramHelpSettings();

// The sub-folder of the program folder that holds the local help pages.
inline constexpr std::string_view kHelpFolderName = "Help\\";

// The address of a page: the template with the first "_1_" replaced by the folder, the first
// "_2_" by the page number and the first "*" by the page; cut at 255 characters.
std::string BuildHelpAddress(std::string_view addressTemplate, std::string_view folder, int32_t pageNumber,
                             std::string_view page);

// Only web pages and the program's own help files may be opened: an http or https address,
// or a .htm/.html file that, its full path resolved, lies inside the help folder (a full
// path ending with a separator).
bool IsAllowedHelpTarget(std::string_view address, std::string_view helpFolder);

// Test seam: receives the address in place of the shell; false when it was refused.
using HelpLauncher = bool (*)(const std::string& address);
void SetHelpLauncher(HelpLauncher launcher);

// Opens an allowed address in the browser; a disallowed one, or one the shell refuses, is
// told in an alert.
void OpenHelpAddress(const std::string& address);

class THelpButton : public LButton {
public:
    explicit THelpButton(LStream* stream);

    void OnPartClicked(int16_t part) override;

    const LStr255& GetHelpTopic() const { return mHelpTopic; }
    void SetHelpTopic(const LString& topic) { mHelpTopic = topic; }
    void SetPageNumber(int32_t number) { mPageNumber = number; }

private:
    LStr255 mHelpTopic;
    int32_t mPageNumber = 0;
};
