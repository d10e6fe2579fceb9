/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrin_private.h
// Purpose:     Helpers shared by the source files of wxTavrin
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TAVRIN_PRIVATE_H_
#define _TAVRIN_TAVRIN_PRIVATE_H_

#include <wx/tavrin/tavrin.h>

class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;

// Every bit that the state holds.
const int TAVRIN_STATE_BITS = TAVRIN_MODIFIED | TAVRIN_CANCUT | TAVRIN_CANCOPY | TAVRIN_CANPASTE |
                              TAVRIN_CANUNDO | TAVRIN_CANREDO | TAVRIN_CANSAVE | TAVRIN_CANFIND |
                              TAVRIN_EDITABLE;

// The state bits as the editor is now.
int wxTavrinGetCurrentState(const wxTavrin& editor);

// Enables the items that follow the state bits among bits, each by its bit
// in state.
void wxTavrinEnableStateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int bits,
                              int state);

// The fold level of a line, counted from the base level.
inline int wxTavrinGetFoldLevelNumber(const wxStyledTextCtrl& ctrl, int line)
{
    return (ctrl.GetFoldLevel(line) & wxSTC_FOLDLEVELNUMBERMASK) - wxSTC_FOLDLEVELBASE;
}

// Sets the bookmark (marker 0) on a line, or clears the one it has.
inline void wxTavrinToggleBookmark(wxStyledTextCtrl& ctrl, int line)
{
    if (ctrl.MarkerGet(line) & 1)
        ctrl.MarkerDelete(line, 0);
    else
        ctrl.MarkerAdd(line, 0);
}

#endif // _TAVRIN_TAVRIN_PRIVATE_H_
