/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinsplit.h
// Purpose:     wxTavrinSplitter, one editor or two views of one document,
//              and wxTavrinScrollBar, its scroll bars with split buttons
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINSPLIT_H_
#define _WX_TAVRIN_TAVRINSPLIT_H_

#include <wx/tavrin/tavrin.h>
#include <wx/scrolbar.h>
#include <wx/splitter.h>

class WXDLLIMPEXP_FWD_CORE wxButton;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;

// Window ids of the splitter's own scroll bars and split buttons.
enum
{
    ID_TAVRIN_SPLIT_VSCROLLBAR = 2254,
    ID_TAVRIN_SPLIT_HSCROLLBAR = 2255,
    ID_TAVRIN_SPLIT_VERTICAL_BUTTON = 2256,  // at the right end of the horizontal bar
    ID_TAVRIN_SPLIT_HORIZONTAL_BUTTON = 2257 // at the top of the vertical bar
};

// ----------------------------------------------------------------------------
// wxTavrinScrollBar: a scroll bar that shows itself only while there is
// something to scroll and then asks its splitter to lay out again.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinScrollBar : public wxScrollBar
{
public:
    wxTavrinScrollBar() {}
    wxTavrinScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxT("scrollBar"))
        : wxScrollBar(parent, id, pos, size, style, validator, name)
    {
    }

    virtual void SetScrollbar(int position, int thumbSize, int range, int pageSize,
                              bool refresh = true) wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinScrollBar);
};

// ----------------------------------------------------------------------------
// wxTavrinSplitter
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinSplitter : public wxSplitterWindow
{
public:
    wxTavrinSplitter() { Init(); }
    wxTavrinSplitter(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxSP_3D, const wxString& name = wxT("wxTavrinSplitter"))
    {
        Init();
        Create(parent, id, pos, size, style, name);
    }
    virtual ~wxTavrinSplitter();

    // Creates the window and tells the parent (wxEVT_TAVRINSPLITTER_CREATED).
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSP_3D,
                const wxString& name = wxT("wxTavrinSplitter"));
    virtual bool Destroy() wxOVERRIDE;
    // Stops both editors from sending their events, as Destroy does first;
    // the containers call it for their splitters before they go.
    void StopEditorEvents();

    // Take the option set and make the first editor (unless the options say
    // TAVRIN_SPLITTER_NO_EDITOR).
    virtual void CreateOptions(const wxTavrinOptions& options);
    wxTavrinOptions& GetOptions() { return m_options; }
    const wxTavrinOptions& GetOptions() const { return m_options; }

    // The editor that had the focus last; the first one when not split.
    wxTavrin* GetEditor() const;
    wxTavrin* GetEditor1() const { return m_editor1; }
    wxTavrin* GetEditor2() const { return m_editor2; }

    // A new editor, a child of this splitter. The parents are offered
    // wxEVT_TAVRINSPLITTER_CREATE_EDITOR first: a handler may create its own
    // editor (parent this splitter) and put it in the event as its object.
    virtual wxTavrin* CreateEditor(wxWindowID id = wxID_ANY);
    // Make a child editor the only view; the editor shown before is destroyed.
    void Initialize(wxTavrin* editor);

    // Show a second view of the document beside (vertically) or below
    // (horizontally) the first one; a split the other way only turns it.
    virtual bool SplitVertically(int sashPosition = 0);
    virtual bool SplitHorizontally(int sashPosition = 0);
    // Remove the second view.
    virtual bool Unsplit();
    // mode is wxSPLIT_HORIZONTAL or wxSPLIT_VERTICAL.
    bool DoSplit(int mode, int sashPosition);

    // Lay out the first editor with the split scroll bars and buttons.
    void DoSize();
    // Use the splitter's scroll bars with split buttons (when the options
    // hold TAVRIN_SPLITTER_SPLIT_SCROLLBARS) or the editor's own.
    virtual void SetUseSplitScrollbars(bool use_scrollbars);
    wxTavrinScrollBar* GetVertSplitScrollBar() const { return m_vertScrollBar; }
    wxTavrinScrollBar* GetHorizSplitScrollBar() const { return m_horizScrollBar; }
    // The buttons that are dragged to split vertically or horizontally.
    wxButton* GetVertSplitButton() const { return m_vertSplitButton; }
    wxButton* GetHorizSplitButton() const { return m_horizSplitButton; }
    // The split mode being dragged from a button, 0 when none.
    int GetPendingSplitMode() const { return m_pendingSplitMode; }
    // Where the drag line is drawn, (-10, -10) when it is not.
    wxPoint GetTrackerPosition() const { return m_trackerPos; }

    // Enable and check the three split commands.
    virtual void UpdateAllItems();
    virtual void UpdateItems(wxMenu* menu = NULL, wxMenuBar* menuBar = NULL,
                             wxToolBar* toolBar = NULL);
    // The split commands; false for every other id.
    virtual bool HandleMenuEvent(wxCommandEvent& event);

    virtual void OnUnsplit(wxWindow* removed) wxOVERRIDE;
    virtual void SizeWindows() wxOVERRIDE;

protected:
    void OnRightUp(wxMouseEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnTavrinSetFocus(wxTavrinEvent& event);
    void OnSplitBegin(wxCommandEvent& event);
    void OnSplitButtonLeftDown(wxMouseEvent& event);
    void OnFindDialog(wxFindDialogEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

    // Fill the corner between the two split scroll bars.
    void PaintCorner(wxDC& dc);
    // The line that shows where a dragged split button would split.
    void MoveTracker(const wxPoint& pos);
    // End a drag from a split button: caret blinks again, line hidden.
    void EndSplitDrag();
    // Hide a view that is no longer shown and destroy it once the events
    // being handled (perhaps its own) are done.
    void RetireEditor(wxTavrin* editor);

    wxTavrinOptions m_options;
    bool m_is_resplitting;
    bool m_editor1_focused;
    wxTavrin* m_editor1;
    wxTavrin* m_editor2;
    wxTavrinScrollBar* m_vertScrollBar;
    wxTavrinScrollBar* m_horizScrollBar;
    wxButton* m_vertSplitButton;
    wxButton* m_horizSplitButton;
    int m_pendingSplitMode;
    wxPoint m_trackerPos;
    wxWindow* m_tracker;
    int m_savedCaretPeriod;
    wxTavrinRecursionGuardFlag m_rGuard_OnMenu;
    wxTavrinRecursionGuardFlag m_rGuard_HandleMenuEvent;
    wxTavrinRecursionGuardFlag m_rGuard_OnFindDialog;
    wxTavrinRecursionGuardFlag m_rGuard_OnScroll;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinSplitter);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINSPLIT_H_
