/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfind_private.h
// Purpose:     Helpers shared by the searches of one editor and of the
//              notebook's pages
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TAVRINFIND_PRIVATE_H_
#define _TAVRIN_TAVRINFIND_PRIVATE_H_

#include <wx/tavrin/tavrin.h>

// The number that stands for an editor in find-all lines.
inline long wxTavrinEditorIdentity(const wxTavrin* editor)
{
    return (long)(wxIntPtr)editor;
}

// Where a find or find next event starts in an editor. Over the whole
// document a new search starts at its top, or at its end when searching
// backwards. A search that starts at a selected match looks past it:
// downwards from its end, backwards from its start, so that an adjacent
// match is found next.
int wxTavrinFindStartPos(wxTavrin* editor, const wxEventType& type, const wxString& str, int flags);

#endif // _TAVRIN_TAVRINFIND_PRIVATE_H_
