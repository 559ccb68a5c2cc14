/*
 * Sends one bar group to Program Manager as a prepared list of commands. The plan is complete
 * before the question is asked, so a group name that cannot be carried ends the export with
 * nothing sent.
 */
#include "progman/ProgmanExport.h"

#include "kit/MessageBox.h"
#include "kit/Resources.h"
#include "progman/ExportPlan.h"
#include "resource.h"

namespace progman {

void ExportGroup(const app::BarItem& groupItem, const std::vector<app::BarItem>& barItems, const std::string& service) {
    // The conversation hands DDE messages over between commands; a second export must not start
    // inside the first.
    static bool running = false;
    if (running) return;
    running = true;
    // Clears the flag on every return below; a missed reset would block all later exports.
    struct Done {
        ~Done() { running = false; }
    } done;

    const ExportPlan plan = PlanExport(groupItem.title, groupItem.groupNumber, barItems);
    if (!plan.groupNameCarried) {
        kit::ShowMessage(nullptr, GroupNameNotCarriedText(groupItem.title), "KovDOK Export", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string question =
        kit::LoadText(IDS_EXPORT_QUESTION) + groupItem.title + kit::LoadText(IDS_EXPORT_QUESTION_END);
    if (kit::ShowMessage(nullptr, question, "KovDOK Export", MB_YESNO | MB_ICONINFORMATION) != IDYES) return;

    ProgmanLink link(service);
    // An unconnected link still opens; its first Execute then fails and the abort message appears.
    if (!link.Open()) return;
    for (const std::string& command : plan.commands) {
        if (!link.Execute(command)) {
            kit::ShowMessage(nullptr, kit::LoadText(IDS_EXPORT_ABORTED), "KovDOK Warning", MB_OK);
            return;
        }
    }
    // Ends the conversation before the notice waits for the user; the early returns leave this to
    // the destructor.
    link.Close();
    if (plan.LeftOutAny()) kit::ShowMessage(nullptr, LeftOutText(plan), "KovDOK Export", MB_OK | MB_ICONINFORMATION);
}

}  // namespace progman
