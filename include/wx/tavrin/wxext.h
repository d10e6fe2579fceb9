/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/wxext.h
// Purpose:     Shared helpers: clipboard, accelerators and labels, file name
//              arrays, locale, window placement, text encodings, string lists
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_WXEXT_H_
#define _WX_TAVRIN_WXEXT_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/accel.h>
#include <wx/buffer.h>
#include <wx/dataobj.h>
#include <wx/dynarray.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/prntbase.h>
#include <wx/stockitem.h>

#include <functional>

class WXDLLIMPEXP_FWD_BASE wxOutputStream;
class WXDLLIMPEXP_FWD_CORE wxDialog;
class WXDLLIMPEXP_FWD_CORE wxFrame;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxMenuItem;
class WXDLLIMPEXP_FWD_CORE wxTopLevelWindow;

// A list of accelerator entries, not owned by the array.
WX_DEFINE_USER_EXPORTED_ARRAY_PTR(wxAcceleratorEntry*, wxTavrinAcceleratorArray,
                                  class WXDLLIMPEXP_TAVRIN);

// ----------------------------------------------------------------------------
// Clipboard
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxClipboardHelper
{
public:
    enum Clipboard_Type
    {
        Clipboard = 1, // the normal clipboard
        Primary = 2,   // the primary selection, where the platform has one
        Both = 3       // both of them; only for writing
    };

    static bool IsFormatAvailable(const enum wxDataFormatId* formats, size_t formats_count,
                                  Clipboard_Type clip_type = Clipboard);
    // IsFormatAvailable and IsTextAvailable ask the clipboard's owner and
    // wait for its answer: for when a paste is chosen.
    static bool IsTextAvailable(Clipboard_Type clip_type = Clipboard);
    // Whether the clipboard holds text, as last heard when it changed hands:
    // never waits, so painting and enabling Paste use it.
    static bool HoldsText();
    // Asks the clipboard again without waiting; HoldsText follows once the
    // owner answers.
    static void RefreshHoldsText();
    static bool GetText(wxString* str, Clipboard_Type clip_type = Clipboard);
    static bool SetText(const wxString& str, Clipboard_Type clip_type = Clipboard);
    static bool SetHtmlText(const wxString& htmldata);
};

// ----------------------------------------------------------------------------
// Accelerators and labels
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxAcceleratorHelper
{
public:
    static wxAcceleratorEntry GetStockAccelerator(wxWindowID id);
};

WXDLLIMPEXP_TAVRIN wxString wxGetAccelText(int flags, int keyCode);
WXDLLIMPEXP_TAVRIN wxString wxGetAccelText(const wxAcceleratorEntry& accel);
WXDLLIMPEXP_TAVRIN wxString wxGetLabelAccelText(const wxString& label,
                                                const wxTavrinAcceleratorArray& accelEntries,
                                                int id);
WXDLLIMPEXP_TAVRIN void wxSetMenuItemAccelText(wxMenuItem* menuItem, const wxString& accelText,
                                               bool append = true);
WXDLLIMPEXP_TAVRIN void wxSetMenuAccelText(wxMenu* menu,
                                           const wxTavrinAcceleratorArray& accelEntries);
WXDLLIMPEXP_TAVRIN void wxSetMenuBarAccelText(wxMenuBar* menuBar,
                                              const wxTavrinAcceleratorArray& accelEntries);
WXDLLIMPEXP_TAVRIN void wxSetFrameAccelTable(wxFrame* frame,
                                             const wxTavrinAcceleratorArray& accelEntries);
WXDLLIMPEXP_TAVRIN wxString wxGetStockLabelEx(wxWindowID id, long flags = wxSTOCK_WITH_MNEMONIC);

// ----------------------------------------------------------------------------
// FileNameArray: an array of owned wxFileName objects
// ----------------------------------------------------------------------------

WX_DECLARE_USER_EXPORTED_OBJARRAY(wxFileName, wxTavrinFileNameArrayBase, WXDLLIMPEXP_TAVRIN);

class WXDLLIMPEXP_TAVRIN FileNameArray : public wxTavrinFileNameArrayBase
{
public:
    // Removes and deletes count file names; a range outside the array
    // asserts and removes nothing.
    void RemoveAt(size_t index, size_t count = 1);
};

// ----------------------------------------------------------------------------
// String list: most recent first
// ----------------------------------------------------------------------------

WXDLLIMPEXP_TAVRIN void wxArrayStringPrependUnique(const wxString& str, wxArrayString& array,
                                                   int max_count = -1);

// ----------------------------------------------------------------------------
// Locale and language
// ----------------------------------------------------------------------------

WXDLLIMPEXP_TAVRIN bool wxGetExecutableFolder(wxFileName* fileName);
WXDLLIMPEXP_TAVRIN bool wxInitLocaleCatalog(wxLocale* locale, const wxString& exename,
                                            wxLanguage lang = wxLANGUAGE_DEFAULT);
WXDLLIMPEXP_TAVRIN bool wxLanguageFromCatalogName(const wxString& name, wxLanguage* lang);
WXDLLIMPEXP_TAVRIN bool wxGetCatalogLanguages(wxArrayInt& langs);
WXDLLIMPEXP_TAVRIN bool wxChooseLanguage(const wxArrayInt& langs, wxLanguage* lang);

// ----------------------------------------------------------------------------
// Windows
// ----------------------------------------------------------------------------

WXDLLIMPEXP_TAVRIN void wxShowCommandLineUsage(wxWindow* parent);

// Gives the list of a choice dialog the height of all its entries (fifteen
// at most, the rest scrolled): the toolkit sizes it for fewer rows than it
// draws, so the last entries were hidden.
WXDLLIMPEXP_TAVRIN void wxFitChoiceDialog(wxDialog* dlg);
// Lets a button be smaller than the theme's padding and borders (a grip of
// a few pixels), which the toolkit would otherwise warn about at each size.
WXDLLIMPEXP_TAVRIN void wxLetButtonShrink(wxWindow* button);
// A single choice asked with such a list: the index chosen, or wxNOT_FOUND.
WXDLLIMPEXP_TAVRIN int wxAskSingleChoiceIndex(const wxString& message, const wxString& caption,
                                              const wxArrayString& choices, int initial,
                                              wxWindow* parent);
WXDLLIMPEXP_TAVRIN void wxPlaceTopLevelWindow(wxTopLevelWindow* win,
                                              const wxPoint& pos = wxDefaultPosition,
                                              const wxSize& size = wxDefaultSize,
                                              int margin_percent = 10);
WXDLLIMPEXP_TAVRIN void wxPlaceOverParent(wxTopLevelWindow* win, wxWindow* parent = NULL);

#if wxUSE_PRINTING_ARCHITECTURE
// A print preview frame that brings its parent to the front when it closes.
class WXDLLIMPEXP_TAVRIN wxPreviewFrameEx : public wxPreviewFrame
{
public:
    wxPreviewFrameEx(wxPrintPreviewBase* preview, wxWindow* parent,
                     const wxString& title = wxGetTranslation(wxT("Print Preview")),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT,
                     const wxString& name = wxFrameNameStr);

    virtual bool Destroy() wxOVERRIDE;

private:
    wxDECLARE_CLASS(wxPreviewFrameEx);
    wxDECLARE_NO_COPY_CLASS(wxPreviewFrameEx);
};
#endif // wxUSE_PRINTING_ARCHITECTURE

// ----------------------------------------------------------------------------
// Text encodings: 0 "UTF-8", 1 "Unicode" (UTF-16), 2 "ISO-8859-1", 3 "OEM";
// -1 is the current locale's conversion.
// ----------------------------------------------------------------------------

enum
{
    wxTAVRIN_ENCODING_LOCALE = -1,
    wxTAVRIN_ENCODING_UTF8 = 0,
    wxTAVRIN_ENCODING_UNICODE = 1,
    wxTAVRIN_ENCODING_ISO8859_1 = 2,
    wxTAVRIN_ENCODING_OEM = 3
};

WXDLLIMPEXP_TAVRIN int wxGetEncodingIndex(const wxString& name);
WXDLLIMPEXP_TAVRIN wxString wxGetEncodingName(int index);
// The byte order mark an encoding is saved with when asked (wxBOM_UTF8 for
// UTF-8, wxBOM_UTF16LE for "Unicode"); wxBOM_None for one that has none.
WXDLLIMPEXP_TAVRIN int wxGetEncodingBOM(int index);
// Whether the bytes are well-formed UTF-8; is_ascii tells whether all of them
// are below 0x80.
WXDLLIMPEXP_TAVRIN bool wxIsValidUTF8(const char* buf, size_t buf_len, bool* is_ascii = NULL);

// Direct transcoding between the bytes of an encoding and UTF-8, the text of
// the control, handed piece by piece to a sink, with no copy of the whole
// text in wide characters. The sink returns false to stop, which fails the
// call; what it was given before stays given.
typedef std::function<bool(const char* bytes, size_t len)> wxTavrinByteSink;
// Bytes in an encoding to UTF-8, skipping the mark bom (a wxBOM value) when
// the bytes begin with it; "Unicode" without a mark takes its byte order from
// a mark at the start. False when the bytes are no text in the encoding.
WXDLLIMPEXP_TAVRIN bool wxTranscodeToUTF8(const char* buf, size_t buf_len, int encoding, int bom,
                                          const wxTavrinByteSink& sink);
// UTF-8 to an encoding ("Unicode" is UTF-16 little-endian), without a mark.
// False when the bytes are not UTF-8 or hold a character the encoding cannot
// represent.
WXDLLIMPEXP_TAVRIN bool wxTranscodeFromUTF8(const char* utf8, size_t len, int encoding,
                                            const wxTavrinByteSink& sink);
// bom is a wxBOM value (wxBOM_Unknown, wxBOM_None, wxBOM_UTF8, ...).
WXDLLIMPEXP_TAVRIN bool wxDecodeBuffer(wxString* str, const char* buf, size_t buf_len, int encoding,
                                       int bom);
// A null buffer (data() is NULL) when the text cannot be represented.
WXDLLIMPEXP_TAVRIN wxCharBuffer wxEncodeText(const wxString& str, int encoding);
WXDLLIMPEXP_TAVRIN bool wxWriteEncodedText(const wxString& str, wxOutputStream& stream,
                                           int encoding, bool write_mark);

#endif // _WX_TAVRIN_WXEXT_H_
