/////////////////////////////////////////////////////////////////////////////
// Name:        src/containers/tavrinscroll.cpp
// Purpose:     wxTavrinScrollBar, the splitter's scroll bars that hide
//              themselves when there is nothing to scroll
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinsplit.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinScrollBar, wxScrollBar);

void wxTavrinScrollBar::SetScrollbar(int position, int thumbSize, int range, int pageSize,
                                     bool refresh)
{
    wxScrollBar::SetScrollbar(position, thumbSize, range, pageSize, refresh);

    const bool show = range > thumbSize;
    if (show == IsShown())
        return;
    Show(show);
    wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(GetParent());
    if (splitter)
        splitter->DoSize();
}
