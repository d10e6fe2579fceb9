/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/clipboard.cpp
// Purpose:     Clipboard access: the clipboard, the primary selection and HTML
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/clipbrd.h>

#include <memory>
#include <string.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#if defined(__WXGTK__) || defined(__WXX11__) || defined(__WXMOTIF__)
#define wxTAVRIN_HAS_PRIMARY_SELECTION 1
#else
#define wxTAVRIN_HAS_PRIMARY_SELECTION 0
#endif

namespace
{

// Opens the clipboard unless it is already open, chooses between the
// clipboard and the primary selection, and undoes both on leaving the scope
// so that other users of wxTheClipboard find it as they left it.
class ClipboardOpener
{
public:
    explicit ClipboardOpener(bool usePrimary)
        : m_opened(false), m_wasPrimary(wxTheClipboard->IsUsingPrimarySelection())
    {
        if (!wxTheClipboard->IsOpened())
            m_opened = wxTheClipboard->Open();
        if (IsOk())
            wxTheClipboard->UsePrimarySelection(usePrimary);
    }
    ~ClipboardOpener()
    {
        if (IsOk())
            wxTheClipboard->UsePrimarySelection(m_wasPrimary);
        if (m_opened)
            wxTheClipboard->Close();
    }

    bool IsOk() const { return m_opened || wxTheClipboard->IsOpened(); }
    void UsePrimary(bool usePrimary) { wxTheClipboard->UsePrimarySelection(usePrimary); }

private:
    bool m_opened;
    bool m_wasPrimary;

    wxDECLARE_NO_COPY_CLASS(ClipboardOpener);
};

// The platform's own clipboard format for HTML: the registered "HTML Format"
// on MSW, the standard HTML type elsewhere (text/html on GTK).
const wxDataFormat& GetHtmlDataFormat()
{
#ifdef __WXMSW__
    static const wxDataFormat s_format(wxT("HTML Format"));
#else
    static const wxDataFormat s_format(wxDF_HTML);
#endif
    return s_format;
}

#ifndef __WXMSW__
// HTML as UTF-8 in the platform's HTML format, exactly as many bytes as it
// announces. The toolkit's own HTML data object writes a terminating NUL
// beyond the size it announces.
class HtmlDataObject : public wxDataObjectSimple
{
public:
    explicit HtmlDataObject(const wxString& html)
        : wxDataObjectSimple(GetHtmlDataFormat()), m_utf8(html.utf8_str())
    {
    }

    virtual size_t GetDataSize() const wxOVERRIDE { return m_utf8.length(); }
    virtual bool GetDataHere(void* buf) const wxOVERRIDE
    {
        memcpy(buf, m_utf8.data(), m_utf8.length());
        return true;
    }
    virtual bool SetData(size_t len, const void* buf) wxOVERRIDE
    {
        m_utf8 = wxCharBuffer(len);
        memcpy(m_utf8.data(), buf, len);
        return true;
    }

    virtual size_t GetDataSize(const wxDataFormat&) const wxOVERRIDE { return GetDataSize(); }
    virtual bool GetDataHere(const wxDataFormat&, void* buf) const wxOVERRIDE
    {
        return GetDataHere(buf);
    }
    virtual bool SetData(const wxDataFormat&, size_t len, const void* buf) wxOVERRIDE
    {
        return SetData(len, buf);
    }

private:
    wxCharBuffer m_utf8;
};
#else
// The toolkit adds the header that "HTML Format" needs.
typedef wxHTMLDataObject HtmlDataObject;
#endif

// What the clipboard holds, as last heard, for callers that must not wait:
// asking the owner of the clipboard waits for its answer inside a nested
// event loop, and an owner that answers slowly or never would freeze a paint
// or an update event. On GTK the toolkit tells when the clipboard changes
// hands, and the targets of the new owner are asked for without waiting; on
// the other platforms asking does not wait.
class ClipboardWatch
{
public:
    static ClipboardWatch& Get()
    {
        static ClipboardWatch s_watch;
        return s_watch;
    }

    bool HoldsText()
    {
#ifdef __WXGTK__
        if (!m_watching)
            Watch();
        return m_holdsText;
#else
        return wxClipboardHelper::IsTextAvailable();
#endif
    }

    // This program has just put text on the clipboard.
    void TextSet()
    {
#ifdef __WXGTK__
        m_request++; // an answer still on its way is older than this
        m_holdsText = true;
#endif
    }

    // Ask again, for when a change may have gone unannounced.
    void Refresh()
    {
#ifdef __WXGTK__
        if (m_watching)
            Request(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
        else
            Watch();
#endif
    }

private:
#ifdef __WXGTK__
    ClipboardWatch() : m_watching(false), m_holdsText(false), m_request(0) {}

    void Watch()
    {
        if (!gdk_display_get_default())
            return; // no display yet
        GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
        g_signal_connect(clipboard, "owner-change", G_CALLBACK(OnOwnerChange), this);
        m_watching = true;
        Request(clipboard);
    }

    void Request(GtkClipboard* clipboard)
    {
        // The request's number travels with it, so only the latest answer
        // counts.
        gtk_clipboard_request_targets(clipboard, OnTargets, GUINT_TO_POINTER(++m_request));
    }

    static void OnOwnerChange(GtkClipboard* clipboard, GdkEvent*, gpointer data)
    {
        static_cast<ClipboardWatch*>(data)->Request(clipboard);
    }

    static void OnTargets(GtkClipboard*, GdkAtom* atoms, gint count, gpointer data)
    {
        ClipboardWatch& watch = Get();
        if (GPOINTER_TO_UINT(data) != watch.m_request)
            return;
        // No answer (an owner that gave up or timed out) counts as no text.
        bool text = atoms && gtk_targets_include_text(atoms, count);
        const GdkAtom html = gdk_atom_intern_static_string("text/html");
        for (gint n = 0; atoms && !text && n < count; n++)
            text = atoms[n] == html;
        watch.m_holdsText = text;
    }

    bool m_watching;
    bool m_holdsText;
    unsigned m_request;
#else
    ClipboardWatch() {}
#endif

    wxDECLARE_NO_COPY_CLASS(ClipboardWatch);
};

} // namespace

bool wxClipboardHelper::HoldsText()
{
    return ClipboardWatch::Get().HoldsText();
}

void wxClipboardHelper::RefreshHoldsText()
{
    ClipboardWatch::Get().Refresh();
}

bool wxClipboardHelper::IsFormatAvailable(const enum wxDataFormatId* formats, size_t formats_count,
                                          Clipboard_Type clip_type)
{
    wxCHECK_MSG(clip_type != Both, false,
                wxT("Getting values from both clipboards is not supported"));
    wxCHECK_MSG(formats || formats_count == 0, false,
                wxT("Invalid formats in wxClipboardHelper::IsFormatAvailable"));

    ClipboardOpener locker((clip_type & Primary) != 0);
    if (!locker.IsOk())
        return false;

    for (size_t n = 0; n < formats_count; n++)
    {
        const bool supported = formats[n] == wxDF_HTML
                                   ? wxTheClipboard->IsSupported(GetHtmlDataFormat())
                                   : wxTheClipboard->IsSupported(wxDataFormat(formats[n]));
        if (supported)
            return true;
    }
    return false;
}

bool wxClipboardHelper::IsTextAvailable(Clipboard_Type clip_type)
{
    static const enum wxDataFormatId formats[] = {wxDF_TEXT, wxDF_UNICODETEXT, wxDF_HTML};
    return IsFormatAvailable(formats, WXSIZEOF(formats), clip_type);
}

bool wxClipboardHelper::GetText(wxString* str, Clipboard_Type clip_type)
{
    wxCHECK_MSG(clip_type != Both, false,
                wxT("Getting values from both clipboards is not supported"));
    wxCHECK_MSG(str, false, wxT("Invalid string in wxClipboardHelper::GetText"));

    ClipboardOpener locker((clip_type & Primary) != 0);
    if (!locker.IsOk())
        return false;

    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    *str = data.GetText();
    return !str->empty();
}

bool wxClipboardHelper::SetText(const wxString& str, Clipboard_Type clip_type)
{
    ClipboardOpener locker(false);
    if (!locker.IsOk())
        return false;

    bool ok = true;
    if (clip_type & Clipboard)
    {
        locker.UsePrimary(false);
        ok = wxTheClipboard->SetData(new wxTextDataObject(str));
        if (ok)
            ClipboardWatch::Get().TextSet();
    }
#if wxTAVRIN_HAS_PRIMARY_SELECTION
    if (clip_type & Primary)
    {
        locker.UsePrimary(true);
        ok = wxTheClipboard->SetData(new wxTextDataObject(str)) && ok;
    }
#endif
    return ok;
}

bool wxClipboardHelper::SetHtmlText(const wxString& htmldata)
{
    ClipboardOpener locker(false);
    if (!locker.IsOk())
        return false;

    wxTheClipboard->Clear();

    // The HTML goes out as UTF-8 in the platform's HTML format, and the same
    // text as plain text for targets that take no HTML.
    auto data = std::make_unique<wxDataObjectComposite>();
    data->Add(new HtmlDataObject(htmldata), true);
    data->Add(new wxTextDataObject(htmldata));
    // The clipboard takes the data over.
    if (!wxTheClipboard->SetData(data.release()))
        return false;
    ClipboardWatch::Get().TextSet();
    return true;
}
