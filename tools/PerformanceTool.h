// The processor-load button: the button of the "KOVPERF" item, which paints the load as a number
// or a gauge and opens its configuration in place of the item properties.
#pragma once
#include <windows.h>

#include <functional>

#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/MessageTable.h"
#include "shell/HelpRouter.h"

namespace tools {

class ToolWindows;

class PerformanceTool : public items::ItemButton {
public:
    // `tools` samples the load and runs the timer this tool shows.
    PerformanceTool(shell::BarView& bar, app::Settings& settings, items::ItemList& items, const shell::Palette& palette,
                    shell::HelpRouter& help, items::ButtonHost& host, ToolWindows& tools, const app::BarItem& item);
    ~PerformanceTool() override;

    // A new figure: the number's whole window, or the gauge's strip.
    void RepaintFigure();
    // The configuration dialog, modal, owned by the tool.
    void OpenProperties() override;
    // Where the last paint drew the "Usage" or "Throttle" label; empty when it drew none.
    RECT LabelArea() const { return labelArea_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;
    void OnPaint(kit::PaintDC& dc) override;
    bool PaintsWholeCell() const override { return false; }
    void OnMouseMove(POINT at, UINT keys) override;

private:
    void StopTimerIfMine();

    ToolWindows& tools_;
    RECT labelArea_{};
};

// "Performance Tool Configuration": the load type, the display, every group, the period.
class PerfConfigDialog : public kit::Dialog {
public:
    explicit PerfConfigDialog(shell::HelpRouter& help);
    ~PerfConfigDialog() override;

    int loadType = 0;  // 0 usage, 1 throttle
    int display = 0;   // 0 numerical, 1 graph
    bool allGroups = true;
    unsigned period = 2000;

protected:
    void DoDataExchange(kit::DataExchange& dx) override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnHelp();
    shell::HelpRouter& help_;
    shell::HelpGuard helpContext_;
    static const kit::MessageTable<PerfConfigDialog> messages_;
};

// The box that says the performance data could not be read and the tool has been closed.
class PerfErrorDialog : public kit::Dialog {
public:
    explicit PerfErrorDialog(shell::HelpRouter& help);
    ~PerfErrorDialog() override;

protected:
    bool OnInitDialog() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnHelp();
    shell::HelpRouter& help_;
    shell::HelpGuard helpContext_;
    static const kit::MessageTable<PerfErrorDialog> messages_;
};

}  // namespace tools
