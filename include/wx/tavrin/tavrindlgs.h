/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrindlgs.h
// Purpose:     The library's dialogs
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINDLGS_H_
#define _WX_TAVRIN_TAVRINDLGS_H_

#include <wx/tavrin/tavrindefs.h>

#include <wx/dialog.h>
#include <wx/sizer.h>

// ===========================================================================
// Document dialogs: the standard button row, the document properties, the
// list of a notebook's windows and the file dialog with its encoding choice
// ===========================================================================

// Makes the button row of a library dialog on parent and adds it to the
// parent's sizer (or makes it the parent's sizer when it has none):
// wxOK | wxCANCEL gives OK and Cancel with OK the default; wxCANCEL alone
// gives a single default "Close" button with the id wxID_CANCEL; wxAPPLY adds
// "Apply" (wxID_APPLY).
WXDLLIMPEXP_TAVRIN wxStdDialogButtonSizer* wxTavrinStdDialogButtonSizer(wxWindow* parent,
                                                                        long flags);

#endif // _WX_TAVRIN_TAVRINDLGS_H_
