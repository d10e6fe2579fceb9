/////////////////////////////////////////////////////////////////////////////
// Name:        samples/tavrin/main.cpp
// Purpose:     The entry point of Orbek
/////////////////////////////////////////////////////////////////////////////

#include "wxtavrin.h"

wxIMPLEMENT_APP_NO_MAIN(wxTavrinApp);

int main(int argc, char** argv)
{
    // "--help" and "--version" answer on the terminal, without a display.
    int status = 0;
    if (wxTavrinApp::RunInfoSwitches(argc, argv, &status))
        return status;
    return wxEntry(argc, argv);
}
