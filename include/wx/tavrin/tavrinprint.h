/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinprint.h
// Purpose:     Printing: the shared print settings, wxTavrinPrintout and the
//              print options dialog
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINPRINT_H_
#define _WX_TAVRIN_TAVRINPRINT_H_

#include <wx/tavrin/tavrindefs.h>

#if wxUSE_PRINTING_ARCHITECTURE

#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/prntbase.h>

class WXDLLIMPEXP_FWD_CORE wxChoice;
class WXDLLIMPEXP_FWD_CORE wxCheckBox;
class WXDLLIMPEXP_FWD_CORE wxSpinCtrl;
class WXDLLIMPEXP_FWD_CORE wxPrintData;
class WXDLLIMPEXP_FWD_CORE wxPageSetupDialogData;

// ----------------------------------------------------------------------------
// wxTavrinPrintout: the pages of an editor's document, laid out and drawn by
// the control's own page formatter. While the document prints, the editor's
// long-line edge is off and its margins are those of the printout; both are
// given back at the end.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrintout : public wxPrintout
{
public:
    wxTavrinPrintout(wxTavrin* editor, const wxString& title = wxEmptyString);

    virtual bool OnBeginDocument(int startPage, int endPage) wxOVERRIDE;
    virtual void OnEndDocument() wxOVERRIDE;
    virtual bool HasPage(int page) wxOVERRIDE;
    virtual bool OnPrintPage(int page) wxOVERRIDE;
    virtual void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) wxOVERRIDE;

    // The print settings of the process: paper, printer and margins persist
    // for the run of the program. A get with create makes them on first use
    // (US letter, margins of 20 millimetres); a set deletes the previous
    // object unless it was given as static (then the caller owns it). The
    // library's module releases both at exit.
    static wxPrintData* GetGlobalPrintData(bool create);
    static void SetGlobalPrintData(wxPrintData* data, bool is_static);
    static wxPageSetupDialogData* GetGlobalPageSetupData(bool create);
    static void SetGlobalPageSetupData(wxPageSetupDialogData* data, bool is_static);

    wxTavrin* GetEditor() const { return m_editor; }
    // The start position of each page found by GetPageInfo (index 0 is page 1).
    const wxArrayInt& GetPageStarts() const { return m_pages; }
    // The printable area inside the page margins, in screen pixels, as the
    // last page layout set it up.
    const wxRect& GetPageRect() const { return m_pageRect; }
    const wxRect& GetPrintRect() const { return m_printRect; }

    // Whether printouts check that the editor's font scales (on until the
    // user turns the warning off for the run).
    static bool GetWarnUnscalableFont() { return ms_warnUnscalableFont; }
    static void SetWarnUnscalableFont(bool warn) { ms_warnUnscalableFont = warn; }
    // Measures the editor's font at two scales and, when it does not shrink,
    // shows the warning; false when the user chose to see it no more.
    static bool CheckFontScales(wxTavrin* editor);

protected:
    // Scales the DC so the control draws in screen pixels and works out the
    // print and page rectangles; false without a DC.
    bool SetupDC();
    // The width margin 0 gets on paper, from the line-number preference.
    int GetPrintLineNumberWidth() const;
    // Switch the editor's edge off and give it the printout's margins, and
    // give back what it had; measuring and printing both use them.
    void ApplyPrintLayout();
    void RestoreLayout();

    // Finds the start of every page, from the start of the text.
    void Paginate();

    // What the pages found depend on.
    struct Layout
    {
        wxRect pageRect, printRect;
        int length = -1, caret = -1, magnification = 0, wrapMode = 0, numberWidth = 0;
        bool operator==(const Layout& o) const
        {
            return pageRect == o.pageRect && printRect == o.printRect && length == o.length &&
                   caret == o.caret && magnification == o.magnification && wrapMode == o.wrapMode &&
                   numberWidth == o.numberWidth;
        }
    };

    wxTavrin* m_editor; // not owned
    Layout m_layout;
    int m_marginWidths[3];
    int m_edgeMode;
    int m_wrapMode; // the editor's print wrap mode while the layout is applied
    wxArrayInt m_pages;
    wxRect m_printRect;
    wxRect m_pageRect;

    static bool ms_warnUnscalableFont;

private:
    wxDECLARE_NO_COPY_CLASS(wxTavrinPrintout);
};

// ----------------------------------------------------------------------------
// wxTavrinPrintOptionsDialog: colour mode, font scale, wrapping and line
// numbers of printouts
// ----------------------------------------------------------------------------

enum
{
    ID_TAVRINDLG_PRINT_COLOURMODE_CHOICE = 20071,
    ID_TAVRINDLG_PRINT_MAGNIFICATION_SPINCTRL,
    ID_TAVRINDLG_PRINT_WRAP_CHECKBOX,
    ID_TAVRINDLG_PRINT_LINENUMBERS_CHOICE
};

class WXDLLIMPEXP_TAVRIN wxTavrinPrintOptionsDialog : public wxDialog
{
public:
    wxTavrinPrintOptionsDialog(wxWindow* parent);

    int GetPrintColourMode() const;
    void SetPrintColourMode(int mode);
    int GetPrintMagnification() const;
    void SetPrintMagnification(int mag);
    bool GetPrintWrapMode() const;
    void SetPrintWrapMode(bool wrap);
    int GetPrintLinenumbers() const;
    void SetPrintLinenumbers(int mode);

protected:
    wxChoice* m_colourModeChoice;
    wxSpinCtrl* m_magnificationSpin;
    wxCheckBox* m_wrapCheckBox;
    wxChoice* m_linenumbersChoice;

private:
    wxDECLARE_NO_COPY_CLASS(wxTavrinPrintOptionsDialog);
};

#endif // wxUSE_PRINTING_ARCHITECTURE

#endif // _WX_TAVRIN_TAVRINPRINT_H_
