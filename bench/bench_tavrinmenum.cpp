// Times the menu manager: building a frame's menu bar, tool bar and pop-up
// menus, the accelerator table from them, and switching the editor
// commands on and off.

#include <wx/tavrin/tavrinmenum.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stopwatch.h>
#include <wx/toolbar.h>

#include <cstdio>
#include <functional>

namespace
{

// Runs func rounds times under one stopwatch and prints the mean, so whatever the callback creates
// and frees is part of the figure. rounds must be above zero, as it is the divisor.
void Measure(const char* what, int rounds, const std::function<void()>& func)
{
    wxStopWatch watch;
    for (int n = 0; n < rounds; n++)
        func();
    const double ms = watch.TimeInMicro().ToDouble() / 1000.0;
    std::printf("%-44s %8.3f ms per round (%d rounds)\n", what, ms / rounds, rounds);
}

class BenchApp : public wxApp
{
public:
    virtual bool OnInit() wxOVERRIDE { return true; }

    // The whole benchmark runs here in place of the event loop, and the return value becomes the
    // exit code.
    virtual int OnRun() wxOVERRIDE
    {
        wxTavrinMenuManager manager;
        manager.InitForNotebook();
        manager.InitAcceleratorEntries();
        wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("bench"));

        Measure("menu bar for a frame", 50,
                [&]()
                {
                    // The bar lives on the stack and is never attached to the frame, so each round
                    // also pays for its destruction.
                    wxMenuBar bar;
                    manager.CreateMenuBar(&bar, true);
                });
        Measure("editor, splitter and notebook pop-ups", 50,
                [&]()
                {
                    delete manager.CreateEditorPopupMenu();
                    delete manager.CreateSplitterPopupMenu();
                    delete manager.CreateNotebookPopupMenu();
                });
        Measure("tool bar", 50,
                [&]()
                {
                    wxToolBar* toolBar = new wxToolBar(frame, wxID_ANY);
                    manager.CreateToolBar(toolBar);
                    // Without this the frame would gather 50 tool bars.
                    toolBar->Destroy();
                });

        wxMenuBar* menuBar = new wxMenuBar;
        manager.CreateMenuBar(menuBar, true);
        frame->SetMenuBar(menuBar);
        wxMenu* popup = manager.CreateEditorPopupMenu();
        wxToolBar* toolBar = frame->CreateToolBar();
        manager.CreateToolBar(toolBar);

        // CreateAcceleratorTable is static and gets only the two menus, so they must carry the
        // accelerators before it is timed.
        wxSetMenuBarAccelText(menuBar, manager.GetAcceleratorEntries());
        wxSetMenuAccelText(popup, manager.GetAcceleratorEntries());
        Measure("accelerator table from pop-up and menu bar", 50,
                [&]() { wxTavrinMenuManager::CreateAcceleratorTable(popup, menuBar); });
        // A round is two calls, and ends with the items enabled so that the next one has something
        // to switch off.
        Measure("editor items off and on", 50,
                [&]()
                {
                    manager.EnableEditorItems(false, popup, menuBar, toolBar);
                    manager.EnableEditorItems(true, popup, menuBar, toolBar);
                });

        // The pop-up was never attached to a window and has to be deleted here, while the menu bar
        // and tool bar go with the frame.
        delete popup;
        frame->Destroy();
        return 0;
    }
};

} // namespace

wxIMPLEMENT_APP(BenchApp);
