/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrin_private.h
// Purpose:     Helpers shared by the source files of wxTavrin
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TAVRIN_PRIVATE_H_
#define _TAVRIN_TAVRIN_PRIVATE_H_

#include <wx/tavrin/tavrin.h>

#include <string>
#include <vector>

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

// Shared by the text tools.
namespace tavrin_tools
{

// The line range of a text tool: 0 with -1 is the whole document; otherwise
// a negative top or bottom is the line of the selection start or end.
void GetLineRange(const wxStyledTextCtrl& ctrl, int* top, int* bottom);

// One change within a line: the bytes from start to end become text.
struct LineChange
{
    int line;
    int start;
    int end;
    std::string text;
};
typedef std::vector<LineChange> LineChanges;

// Make the changes, in document order, as one undo action and keep the view:
// the selection, moved with the text or left where it was, and the scroll
// position.
void ReplaceLines(wxTavrin& ctrl, const LineChanges& changes, bool move_selection);

} // namespace tavrin_tools

#endif // _TAVRIN_TAVRIN_PRIVATE_H_
