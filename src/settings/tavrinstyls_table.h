/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinstyls_table.h
// Purpose:     The tables of the initial styles and the fold margin styles
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TAVRINSTYLS_TABLE_H_
#define _TAVRIN_TAVRINSTYLS_TABLE_H_

#include <wx/tavrin/tavrinstyls.h>

struct TavrinStyleInit
{
    int id;
    const wxChar* name;
    int fore_colour;
    int back_colour;
    const wxChar* faceName;
    int font_size;
    int font_style;
    int use_default;
    int style_uses;
};

extern const TavrinStyleInit wxTavrinStylesInitTable[];
extern const size_t wxTavrinStylesInitTableCount;

// The seven folder markers of one fold margin style.
struct TavrinFoldMarginInit
{
    int symbols[7];
    int fore_colours[7];
    int back_colours[7];
};

// Indexed by TAVRIN_FOLDMARGIN_STYLE_XXX.
extern const TavrinFoldMarginInit wxTavrinFoldMarginTable[TAVRIN_FOLDMARGIN_STYLE__MAX];
// The control's marker numbers of the seven entries.
extern const int wxTavrinFoldMarginMarkers[7];

#endif // _TAVRIN_TAVRINSTYLS_TABLE_H_
