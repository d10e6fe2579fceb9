/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfindr.cpp
// Purpose:     wxTavrinFindReplaceData
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinfindr.h>

wxTavrinFindReplaceData& wxTavrinFindReplaceData::GetGlobalFindReplaceData()
{
    static wxTavrinFindReplaceData s_data;
    return s_data;
}
