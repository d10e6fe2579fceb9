/////////////////////////////////////////////////////////////////////////////
// Name:        src/containers/tavrinsplit.cpp
// Purpose:     wxTavrinSplitter, one editor or two views of one document
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinsplit.h>
#include <wx/tavrin/tavrinmenum.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/weakref.h>

namespace
{
// No tracker line is drawn.
const wxPoint NO_TRACKER(-10, -10);
// Thickness of the split buttons.
const int SPLIT_BUTTON_SIZE = 6;
// A split button released this close to an edge does not split.
const int SPLIT_DROP_MARGIN = 10;
// Width of the tracker line.
const int TRACKER_WIDTH = 3;

// DoSize can run again while it is still laying out, because a wxTavrinScrollBar that shows or
// hides itself calls it. Leaving windows alone when they already have the right rectangle avoids
// needless size events and lets such nested layouts settle.
void SetRectIfChanged(wxWindow* win, const wxRect& rect)
{
    if (win->GetRect() != rect)
        win->SetSize(rect, wxSIZE_AUTO);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinSplitter, wxSplitterWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinSplitter, wxSplitterWindow)
    EVT_RIGHT_UP(wxTavrinSplitter::OnRightUp)
    EVT_MENU(ID_TAVRIN_UNSPLIT, wxTavrinSplitter::OnMenu)
    EVT_MENU(ID_TAVRIN_SPLIT_HORIZONTAL, wxTavrinSplitter::OnMenu)
    EVT_MENU(ID_TAVRIN_SPLIT_VERTICAL, wxTavrinSplitter::OnMenu)
    EVT_TAVRIN_SET_FOCUS(wxID_ANY, wxTavrinSplitter::OnTavrinSetFocus)
    EVT_TAVRINSPLITTER_SPLIT_BEGIN(wxID_ANY, wxTavrinSplitter::OnSplitBegin)
    EVT_FIND(wxID_ANY, wxTavrinSplitter::OnFindDialog)
    EVT_FIND_NEXT(wxID_ANY, wxTavrinSplitter::OnFindDialog)
    EVT_FIND_REPLACE(wxID_ANY, wxTavrinSplitter::OnFindDialog)
    EVT_FIND_REPLACE_ALL(wxID_ANY, wxTavrinSplitter::OnFindDialog)
    EVT_FIND_CLOSE(wxID_ANY, wxTavrinSplitter::OnFindDialog)
    EVT_SCROLL(wxTavrinSplitter::OnScroll)
    EVT_PAINT(wxTavrinSplitter::OnPaint)
    EVT_SIZE(wxTavrinSplitter::OnSize)
    EVT_MOUSE_EVENTS(wxTavrinSplitter::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(wxTavrinSplitter::OnMouseCaptureLost)
wxEND_EVENT_TABLE()
// clang-format on

void wxTavrinSplitter::Init()
{
    // These values must be in place before the first size event, since OnSize and SizeWindows read
    // the scroll bar and editor pointers to choose a layout.
    m_is_resplitting = false;
    // True also while there is no second view, so GetEditor falls back to the first one.
    m_editor1_focused = true;
    m_editor1 = NULL;
    m_editor2 = NULL;
    m_vertScrollBar = NULL;
    m_horizScrollBar = NULL;
    m_vertSplitButton = NULL;
    m_horizSplitButton = NULL;
    // Zero means that no split button is being dragged; otherwise this holds wxSPLIT_VERTICAL or
    // wxSPLIT_HORIZONTAL.
    m_pendingSplitMode = 0;
    m_trackerPos = NO_TRACKER;
    m_tracker = NULL;
    // A negative value means that no caret period is saved; zero could not serve, as it is a valid
    // period for a caret that does not blink.
    m_savedCaretPeriod = -1;
    m_rGuard_OnMenu = 0;
    m_rGuard_HandleMenuEvent = 0;
    m_rGuard_OnFindDialog = 0;
    m_rGuard_OnScroll = 0;
}

bool wxTavrinSplitter::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                              const wxSize& size, long style, const wxString& name)
{
    if (!wxSplitterWindow::Create(parent, id, pos, size, style, name))
        return false;

    // The parent handles this event before Create returns, so it can set up the splitter at that
    // moment. If the base Create fails, no event is sent.
    wxCommandEvent event(wxEVT_TAVRINSPLITTER_CREATED, GetId());
    event.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
    return true;
}

wxTavrinSplitter::~wxTavrinSplitter()
{
    // wxWidgets requires a window to give up the mouse capture before it goes away, and a split
    // drag may still be holding it.
    if (HasCapture())
        ReleaseMouse();
}

bool wxTavrinSplitter::Destroy()
{
    // The views are silenced first, while the splitter is still whole, so that they do not report
    // to it during its teardown.
    StopEditorEvents();
    return wxSplitterWindow::Destroy();
}

void wxTavrinSplitter::StopEditorEvents()
{
    if (m_editor1)
        m_editor1->SetSendTavrinEvents(false);
    if (m_editor2)
        m_editor2->SetSendTavrinEvents(false);
}

void wxTavrinSplitter::CreateOptions(const wxTavrinOptions& options)
{
    // The options are stored before any editor is made, because CreateEditor passes m_options to
    // the first one. With TAVRIN_SPLITTER_NO_EDITOR set, m_editor1 stays NULL until someone calls
    // Initialize.
    m_options = options;
    if (!m_options.HasOptionBit(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_NO_EDITOR))
        Initialize(CreateEditor(wxID_ANY));

    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
    if (menuManager && m_options.HasOptionBit(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_POPUPMENU) &&
        !m_options.GetSplitterPopupMenu())
        m_options.SetSplitterPopupMenu(menuManager->CreateSplitterPopupMenu(), false);
}

wxTavrin* wxTavrinSplitter::GetEditor() const
{
    // Both conditions matter: the second view is returned only if it exists and the first one is
    // not marked as focused. The result is NULL before Initialize.
    if (m_editor2 && !m_editor1_focused)
        return m_editor2;
    return m_editor1;
}

wxTavrin* wxTavrinSplitter::CreateEditor(wxWindowID id)
{
    // A handler can supply its own editor by putting it in the event in place of the splitter,
    // which is the event object at first. If nobody does, the cast below gives NULL and a default
    // editor is made. The wanted window id travels in the event's int.
    wxCommandEvent event(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, GetId());
    event.SetInt(id);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);

    wxTavrin* supplied = dynamic_cast<wxTavrin*>(event.GetEventObject());
    if (supplied)
    {
        wxCHECK_MSG(supplied->GetParent() == this, NULL,
                    wxT("Invalid parent of editor in splitter"));
        return supplied;
    }

    // The first editor is built from the stored options; a later one is cloned from m_editor1.
    if (!m_editor1)
    {
        wxTavrin* editor =
            new wxTavrin(this, id, wxDefaultPosition, wxDefaultSize, 0, wxT("wxTavrin"));
        editor->CreateOptions(m_options);
        return editor;
    }
    return m_editor1->Clone(this, id, wxDefaultPosition, wxDefaultSize, 0, wxT("wxTavrin"));
}

void wxTavrinSplitter::Initialize(wxTavrin* editor)
{
    wxCHECK_RET(editor && (editor->GetParent() == this), wxT("Invalid editor"));

    // Unsplitting first lets OnUnsplit retire the second view, so a single editor is left to
    // replace.
    if (IsSplit())
        Unsplit();
    if (m_editor1 && m_editor1 != editor)
    {
        // The bars must be detached while m_editor1 still points to the old editor, because
        // SetUseSplitScrollbars works on that member.
        SetUseSplitScrollbars(false);
        RetireEditor(m_editor1);
    }
    // Set before the base call and the scroll bar setup, as both SizeWindows and
    // SetUseSplitScrollbars look at m_editor1.
    m_editor1 = editor;
    m_editor1_focused = true;
    wxSplitterWindow::Initialize(editor);
    SetUseSplitScrollbars(true);
    DoSize();
}

bool wxTavrinSplitter::SplitVertically(int sashPosition)
{
    return DoSplit(wxSPLIT_VERTICAL, sashPosition);
}

bool wxTavrinSplitter::SplitHorizontally(int sashPosition)
{
    return DoSplit(wxSPLIT_HORIZONTAL, sashPosition);
}

bool wxTavrinSplitter::Unsplit()
{
    // The second view is the one removed here. The base class then calls OnUnsplit, which does the
    // bookkeeping; dragging the sash shut reaches OnUnsplit without passing through here.
    if (!IsSplit() || !m_editor2)
        return false;
    return wxSplitterWindow::Unsplit(m_editor2);
}

bool wxTavrinSplitter::DoSplit(int mode, int sashPosition)
{
    wxCHECK_MSG(m_editor1, false, wxT("Splitter has no children"));
    wxCHECK_MSG(mode == wxSPLIT_HORIZONTAL || mode == wxSPLIT_VERTICAL, false,
                wxT("Invalid split mode"));

    if (IsSplit())
    {
        // Turning the split: the second view is only hidden, then shown again.
        m_is_resplitting = true;
        // While the flag is set, OnUnsplit returns early and keeps both editors. It must cover
        // just this call, or a real unsplit would leave the removed view in place.
        Unsplit();
        m_is_resplitting = false;
        if (m_editor2)
            m_editor2->Show();
    }

    // A second view exists already when the split is merely being turned; otherwise one is created
    // and tied to the first through RefEditor.
    if (!m_editor2)
    {
        wxTavrin* editor = CreateEditor(wxID_ANY);
        wxCHECK_MSG(editor, false, wxT("Invalid editor in wxTavrinSplitter::DoSplit"));
        if (editor->GetParent() != this)
        {
            editor->Destroy();
            wxFAIL_MSG(wxT("Incorrect parent window for wxTavrin, should be wxTavrinSplitter"));
            return false;
        }
        m_editor2 = editor;
        m_editor2->RefEditor(m_editor1);
    }

    // Read before the scroll bars go and the panes are resized, since either can change which line
    // is on top.
    const int firstLine = m_editor1->GetFirstVisibleLine();
    // The bars serve a single view. If they stayed, SizeWindows would pick DoSize, which stretches
    // the first editor over the whole area instead of laying out two panes.
    SetUseSplitScrollbars(false);

    const bool done =
        wxSplitterWindow::DoSplit((wxSplitMode)mode, m_editor1, m_editor2, sashPosition);
    UpdateAllItems();

    // GotoPos scrolls to make the caret visible, so the top line is restored after it. In the
    // other order the views could end up at different lines.
    m_editor2->GotoPos(m_editor1->GetCurrentPos());
    m_editor1->ScrollToLine(firstLine);
    m_editor2->ScrollToLine(firstLine);
    return done;
}

void wxTavrinSplitter::OnUnsplit(wxWindow* removed)
{
    // The caret position is taken from the focused view before the pointers change. If the user
    // was at position 120 in the second view and that view is removed, the first one moves to 120.
    wxTavrin* focused = GetEditor();
    const int pos = focused ? focused->GetCurrentPos() : 0;

    wxSplitterWindow::OnUnsplit(removed);
    if (m_is_resplitting)
        return;

    if (removed == m_editor1)
    {
        // The sash was dragged over the first view: the second one stays.
        RetireEditor(m_editor1);
        m_editor1 = m_editor2;
        m_editor2 = NULL;
    }
    else if (removed == m_editor2)
    {
        RetireEditor(m_editor2);
        m_editor2 = NULL;
    }
    // One view is left at this point, and m_editor1 always names it, whichever pane was closed.
    m_editor1_focused = true;
    if (!m_editor1)
        return;

    // Skipped when the caret is already there, so that the view does not scroll without need.
    if (m_editor1->GetCurrentPos() != pos)
        m_editor1->GotoPos(pos);
    m_editor1->SetSTCFocus(true);
    // Must follow the pointer changes above, because the new bars are attached to whatever
    // m_editor1 is now.
    SetUseSplitScrollbars(true);
    DoSize();
    UpdateAllItems();
}

void wxTavrinSplitter::RetireEditor(wxTavrin* editor)
{
    // The editor lives on until the queued call runs, so it is silenced and hidden at once.
    editor->SetSendTavrinEvents(false);
    editor->Hide();
    // The command that removes a view may come from that view's own menu,
    // so it is destroyed only after the current events are handled. A view
    // still waiting when the splitter goes is destroyed with it.
    wxWeakRef<wxTavrin> weak(editor);
    // The weak reference turns null if the editor is destroyed earlier by other means, and the
    // queued call then does nothing.
    CallAfter(
        [weak]()
        {
            if (weak)
                weak->Destroy();
        });
}

void wxTavrinSplitter::SetUseSplitScrollbars(bool use_scrollbars)
{
    wxCHECK_RET(GetEditor1(), wxT("Invalid editor"));

    // A request for the bars without the option bit falls through to the removal below, which does
    // nothing if there is nothing to remove.
    if (use_scrollbars &&
        m_options.HasOptionBit(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_SPLIT_SCROLLBARS))
    {
        // Bars that already exist are kept, whether they belong to the splitter or were given to
        // the editor by someone else.
        if (m_vertScrollBar || m_horizScrollBar || m_editor1->GetVScrollBar() ||
            m_editor1->GetHScrollBar())
            return;

        m_vertScrollBar = new wxTavrinScrollBar(this, ID_TAVRIN_SPLIT_VSCROLLBAR, wxDefaultPosition,
                                                wxDefaultSize, wxSB_VERTICAL, wxDefaultValidator,
                                                wxT("scrollBar"));
        m_horizScrollBar = new wxTavrinScrollBar(this, ID_TAVRIN_SPLIT_HSCROLLBAR,
                                                 wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL,
                                                 wxDefaultValidator, wxT("scrollBar"));
        m_editor1->SetVScrollBar(m_vertScrollBar);
        m_editor1->SetHScrollBar(m_horizScrollBar);

        m_horizSplitButton =
            new wxButton(this, ID_TAVRIN_SPLIT_HORIZONTAL_BUTTON, wxEmptyString, wxDefaultPosition,
                         wxDefaultSize, 0, wxDefaultValidator, wxT("button"));
        m_horizSplitButton->SetCursor(wxCursor(wxCURSOR_SIZENS));
        m_vertSplitButton =
            new wxButton(this, ID_TAVRIN_SPLIT_VERTICAL_BUTTON, wxEmptyString, wxDefaultPosition,
                         wxDefaultSize, 0, wxDefaultValidator, wxT("button"));
        m_vertSplitButton->SetCursor(wxCursor(wxCURSOR_SIZEWE));
        // The buttons are grips of a few pixels.
        wxLetButtonShrink(m_horizSplitButton);
        wxLetButtonShrink(m_vertSplitButton);
        // The press is bound rather than the click, because the drag has to start while the button
        // is still held down.
        m_horizSplitButton->Bind(wxEVT_LEFT_DOWN, &wxTavrinSplitter::OnSplitButtonLeftDown, this);
        m_vertSplitButton->Bind(wxEVT_LEFT_DOWN, &wxTavrinSplitter::OnSplitButtonLeftDown, this);
        return;
    }

    if (m_horizScrollBar)
    {
        // The editor lets go of the bar before it is destroyed, so it keeps no pointer to a dead
        // window. A different bar set on the editor meanwhile is left alone.
        if (m_editor1->GetHScrollBar() == m_horizScrollBar)
            m_editor1->SetHScrollBar(NULL);
        m_horizScrollBar->Destroy();
        // The layout code tests these pointers to decide between DoSize and the base class, so
        // they must not outlive the windows.
        m_horizScrollBar = NULL;
    }
    if (m_vertScrollBar)
    {
        if (m_editor1->GetVScrollBar() == m_vertScrollBar)
            m_editor1->SetVScrollBar(NULL);
        m_vertScrollBar->Destroy();
        m_vertScrollBar = NULL;
    }
    // The array holds the addresses of the members, so the loop can reset the members themselves
    // to NULL.
    wxButton** buttons[] = {&m_horizSplitButton, &m_vertSplitButton};
    for (wxButton** button : buttons)
    {
        if (!*button)
            continue;
        (*button)->Unbind(wxEVT_LEFT_DOWN, &wxTavrinSplitter::OnSplitButtonLeftDown, this);
        (*button)->Destroy();
        *button = NULL;
    }
}

// Lays out the unsplit state: one editor, the bars at the right and bottom, and a split button at
// the top of the vertical bar and at the right end of the horizontal one. It does not place a
// second view.
void wxTavrinSplitter::DoSize()
{
    wxCHECK_RET(GetEditor1(), wxT("Invalid Editor"));

    const wxSize client = GetClientSize();
    const int W = client.x, H = client.y;
    const int b = GetBorderSize();
    // A hidden bar counts as zero pixels wide, which gives its space to the editor.
    const int vw =
        (m_vertScrollBar && m_vertScrollBar->IsShown()) ? m_vertScrollBar->GetBestSize().x : 0;
    const int hh =
        (m_horizScrollBar && m_horizScrollBar->IsShown()) ? m_horizScrollBar->GetBestSize().y : 0;
    const int bv = m_horizSplitButton ? SPLIT_BUTTON_SIZE : 0;
    const int bh = m_vertSplitButton ? SPLIT_BUTTON_SIZE : 0;

    // With a 400 by 300 client, no border and bars 16 thick, the vertical bar gets x 384, y 6,
    // height 278, below its 6 pixel button. The horizontal bar gets y 284 and width 378, and the
    // editor 384 by 284.
    if (vw)
        SetRectIfChanged(m_vertScrollBar, wxRect(W - vw - b, b + bv, vw, H - 2 * b - bv - hh));
    if (hh)
        SetRectIfChanged(m_horizScrollBar, wxRect(b, H - hh - b, W - 2 * b - bh - vw, hh));
    if (m_horizSplitButton)
    {
        // Each button sits at the end of a bar, so it is hidden along with that bar.
        m_horizSplitButton->Show(vw != 0);
        if (vw)
            SetRectIfChanged(m_horizSplitButton, wxRect(W - vw - b, b, vw, bv));
    }
    if (m_vertSplitButton)
    {
        // In the same example this button starts at 0 + 378 - 1 = 377 and ends before column 383,
        // which is where PaintCorner starts filling.
        m_vertSplitButton->Show(hh != 0);
        if (hh)
            SetRectIfChanged(m_vertSplitButton,
                             wxRect(b + (W - 2 * b - bh - vw) - 1, H - hh - b, bh, hh));
    }
    SetRectIfChanged(m_editor1, wxRect(b, b, W - 2 * b - vw, H - 2 * b - hh));

    // The corner exists only when both bars are visible. It is drawn at once, as moving the bars
    // need not bring a paint event for it.
    if (vw && hh)
    {
        wxClientDC dc(this);
        PaintCorner(dc);
    }
}

void wxTavrinSplitter::PaintCorner(wxDC& dc)
{
    if (!m_vertScrollBar || !m_vertScrollBar->IsShown())
        return;
    // The corner is derived from the vertical bar. For a bar at x 384, y 6, height 278 in a 400 by
    // 300 client, the fill starts at 383, 283, one pixel before the corner on both axes.
    const wxRect r = m_vertScrollBar->GetRect();
    const wxSize client = GetClientSize();
    const int x = r.x - 1, y = r.y + r.height - 1;
    const int width = client.x - r.x + 1, height = client.y - y + 1;
    // A very small client area can leave nothing to fill.
    if (width <= 0 || height <= 0)
        return;
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(x, y, width, height);
}

void wxTavrinSplitter::SizeWindows()
{
    // Existing bars imply the unsplit layout, because DoSplit removes them first. Two panes, or
    // one editor without these bars, are left to the base class.
    if ((m_vertScrollBar || m_horizScrollBar) && m_editor1)
        DoSize();
    else
        wxSplitterWindow::SizeWindows();
}

void wxTavrinSplitter::UpdateAllItems()
{
    UpdateItems(m_options.GetEditorPopupMenu(), m_options.GetMenuBar(), m_options.GetToolBar());
    UpdateItems(m_options.GetNotebookPopupMenu());
    UpdateItems(m_options.GetSplitterPopupMenu());
}

void wxTavrinSplitter::UpdateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    // Callers pass whatever the options hold, so a call without a single menu or bar is normal.
    if (!menu && !menuBar && !toolBar)
        return;

    static const int ids[] = {ID_TAVRIN_UNSPLIT, ID_TAVRIN_SPLIT_HORIZONTAL,
                              ID_TAVRIN_SPLIT_VERTICAL};
    for (int id : ids)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, id, m_editor1 != NULL);
    if (!m_editor1)
        return;

    // IsSplit is asked before the mode, because OnMouse sets the split mode during a drag, when
    // there may be no split yet.
    int checked = ID_TAVRIN_UNSPLIT;
    if (IsSplit())
        checked = GetSplitMode() == wxSPLIT_VERTICAL ? ID_TAVRIN_SPLIT_VERTICAL
                                                     : ID_TAVRIN_SPLIT_HORIZONTAL;
    wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, checked, true);
}

bool wxTavrinSplitter::HandleMenuEvent(wxCommandEvent& event)
{
    // A nested call reports the event as not handled, which makes OnMenu pass it on.
    wxTavrinRecursionGuard guard(m_rGuard_HandleMenuEvent);
    if (guard.IsInside())
        return false;

    switch (event.GetId())
    {
        case ID_TAVRIN_UNSPLIT:
            // The result is ignored: the command counts as handled even if there was nothing to
            // unsplit.
            Unsplit();
            return true;
        case ID_TAVRIN_SPLIT_HORIZONTAL:
            // A sash position of 0 asks wxSplitterWindow to divide the area in halves. If the
            // window is split already, DoSplit turns or recentres it.
            SplitHorizontally(0);
            return true;
        case ID_TAVRIN_SPLIT_VERTICAL:
            SplitVertically(0);
            return true;
    }
    return false;
}

// ----------------------------------------------------------------------------
// Event handlers
// ----------------------------------------------------------------------------

void wxTavrinSplitter::OnRightUp(wxMouseEvent& event)
{
    wxMenu* menu = m_options.GetSplitterPopupMenu();
    if (!menu)
    {
        event.Skip();
        return;
    }
    // Brought up to date just before showing, so the items match the current split state.
    UpdateItems(menu);
    PopupMenu(menu, event.GetPosition());
}

void wxTavrinSplitter::OnMenu(wxCommandEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_OnMenu);
    if (guard.IsInside() || !HandleMenuEvent(event))
        event.Skip();
}

void wxTavrinSplitter::OnTavrinSetFocus(wxTavrinEvent& event)
{
    // Without a second view the flag stays true whichever window sent the event, as GetEditor
    // expects.
    m_editor1_focused = (event.GetEventObject() == m_editor1) || !m_editor2;
    UpdateAllItems();
    event.Skip();
}

void wxTavrinSplitter::OnSplitButtonLeftDown(wxMouseEvent& event)
{
    // Sent through the splitter's own event handler, so a pushed handler can intercept the start
    // of a drag before OnSplitBegin sees it.
    wxCommandEvent begin(wxEVT_TAVRINSPLITTER_SPLIT_BEGIN, GetId());
    begin.SetEventObject(this);
    begin.SetInt(event.GetEventObject() == m_vertSplitButton ? wxSPLIT_VERTICAL
                                                             : wxSPLIT_HORIZONTAL);
    GetEventHandler()->ProcessEvent(begin);
    // Not skipped: the button must not take the mouse for itself.
}

void wxTavrinSplitter::OnSplitBegin(wxCommandEvent& event)
{
    wxCHECK_RET(GetEditor1(), wxT("Invalid editor"));

    MoveTracker(NO_TRACKER);
    m_pendingSplitMode = event.GetInt();
    // Saved once per drag. If a second begin arrived before the drag ended, the period read here
    // would be the 0 set below, and the caret would never blink again.
    if (m_savedCaretPeriod < 0)
        m_savedCaretPeriod = m_editor1->GetCaretPeriod();
    m_editor1->SetCaretPeriod(0); // no blinking while dragging
    // With the capture, moves and the release reach OnMouse even while the pointer is over the
    // editor or outside the window.
    if (!HasCapture())
        CaptureMouse();
}

// Ends a drag however it came about: a drop, a lost capture, or a mouse event that finds the
// capture gone. It does not release the mouse, and a second call changes nothing.
void wxTavrinSplitter::EndSplitDrag()
{
    m_pendingSplitMode = 0;
    if (m_savedCaretPeriod >= 0 && m_editor1)
        m_editor1->SetCaretPeriod(m_savedCaretPeriod);
    m_savedCaretPeriod = -1;
    MoveTracker(NO_TRACKER);
}

void wxTavrinSplitter::MoveTracker(const wxPoint& pos)
{
    // The toolkit cannot draw an inverted line over child windows here, so
    // the line is a thin window of its own, above the editor.
    m_trackerPos = pos;
    if (pos == NO_TRACKER)
    {
        // The window is hidden rather than destroyed, and the next drag reuses it.
        if (m_tracker)
            m_tracker->Hide();
        return;
    }
    if (!m_tracker)
    {
        m_tracker = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE,
                                 wxT("splitTracker"));
        m_tracker->SetBackgroundColour(*wxBLACK);
    }
    const wxSize client = GetClientSize();
    // The line is centred on the pointer: 3 / 2 is 1, so at x 100 it covers columns 99 to 101.
    if (m_pendingSplitMode == wxSPLIT_VERTICAL)
        m_tracker->SetSize(pos.x - TRACKER_WIDTH / 2, 0, TRACKER_WIDTH, client.y);
    else
        m_tracker->SetSize(0, pos.y - TRACKER_WIDTH / 2, client.x, TRACKER_WIDTH);
    m_tracker->Show();
    // The editor is a sibling window and would otherwise cover the line.
    m_tracker->Raise();
}

void wxTavrinSplitter::OnMouse(wxMouseEvent& event)
{
    if (m_pendingSplitMode && HasCapture() && event.LeftUp())
    {
        wxCHECK_RET(GetEditor1(), wxT("Invalid editor"));
        ReleaseMouse();
        // Copied because EndSplitDrag clears the member. The drag is finished before splitting, so
        // the caret period is restored before a second view is cloned from the first.
        const int mode = m_pendingSplitMode;
        EndSplitDrag();

        const wxRect client(wxPoint(0, 0), GetClientSize());
        wxRect inner(client);
        // For a client 400 wide the deflated rectangle runs from 10 to 389, so a vertical split
        // needs a release at x 11 to 387. A release elsewhere ends the drag without splitting.
        inner.Deflate(SPLIT_DROP_MARGIN);
        const wxPoint pt = event.GetPosition();
        if (mode == wxSPLIT_VERTICAL && pt.x > inner.GetLeft() && pt.x < inner.GetRight() - 1)
            SplitVertically(pt.x);
        else if (mode == wxSPLIT_HORIZONTAL && pt.y > inner.GetTop() &&
                 pt.y < inner.GetBottom() - 1)
            SplitHorizontally(pt.y);
        return;
    }

    if (m_pendingSplitMode && HasCapture() && event.Dragging() && event.LeftIsDown())
    {
        wxCHECK_RET(GetEditor1(), wxT("Invalid editor"));
        SetSplitMode(m_pendingSplitMode);
        const wxRect client(wxPoint(0, 0), GetClientSize());
        // Leaving the client area only hides the line; the drag goes on and the line returns with
        // the pointer.
        MoveTracker(client.Contains(event.GetPosition()) ? event.GetPosition() : NO_TRACKER);
        return;
    }

    // The base class needs the remaining mouse events to move its sash.
    event.Skip();
    // A drag cannot finish without the capture, so its leftovers are cleared here.
    if (m_pendingSplitMode && !HasCapture())
        EndSplitDrag();
}

void wxTavrinSplitter::OnMouseCaptureLost(wxMouseCaptureLostEvent& event)
{
    // The capture is already gone, so only the drag state is reset. Skipping lets the base class
    // end a sash drag of its own.
    if (m_pendingSplitMode)
        EndSplitDrag();
    event.Skip();
}

void wxTavrinSplitter::OnFindDialog(wxFindDialogEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_OnFindDialog);
    if (guard.IsInside())
        return;
    // The notebook searches all its documents.
    if (event.GetFlags() & TAVRIN_FR_ALLDOCS)
    {
        event.Skip();
        return;
    }
    // The search runs in the view that had the focus last, since the find dialog itself holds it
    // now.
    wxTavrin* editor = GetEditor();
    if (editor)
        editor->HandleFindDialogEvent(event);
    else
        event.Skip();
}

void wxTavrinSplitter::OnScroll(wxScrollEvent& event)
{
    // Scroll events propagate to parent windows. One the editor leaves unhandled would come back
    // here and be forwarded again without end.
    wxTavrinRecursionGuard guard(m_rGuard_OnScroll);
    if (guard.IsInside())
        return;
    wxObject* source = event.GetEventObject();
    // The bars are children of the splitter, not of the editor, so their events arrive here and
    // have to be handed over.
    if (m_editor1 && source &&
        (source == (wxObject*)m_vertScrollBar || source == (wxObject*)m_horizScrollBar))
        m_editor1->GetEventHandler()->ProcessEvent(event);
    else
        event.Skip();
}

void wxTavrinSplitter::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    // This handler takes the place of the base class's painting, so it must draw the sash as well
    // as the corner.
    wxPaintDC dc(this);
    PaintCorner(dc);
    DrawSash(dc);
}

void wxTavrinSplitter::OnSize(wxSizeEvent& event)
{
    // Not skipped in this case, or the base class would apply its own layout over the one from
    // DoSize.
    if ((m_vertScrollBar || m_horizScrollBar) && m_editor1)
        DoSize();
    else
        event.Skip();
}
