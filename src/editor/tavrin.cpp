/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrin.cpp
// Purpose:     wxTavrin, the editor window, with its document data, file
//              operations and commands
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/fdrepdlg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stream.h>
#include <wx/textdlg.h>
#include <wx/tokenzr.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>

// ----------------------------------------------------------------------------
// Event types
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinEvent, wxCommandEvent);

wxDEFINE_EVENT(wxEVT_TAVRIN_CREATED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINSPLITTER_CREATED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINNOTEBOOK_CREATED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRIN_STATE_CHANGED, wxTavrinEvent);
wxDEFINE_EVENT(wxEVT_TAVRIN_SET_FOCUS, wxTavrinEvent);
wxDEFINE_EVENT(wxEVT_TAVRIN_POPUPMENU, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRIN_MARGINDCLICK, wxStyledTextEvent);
wxDEFINE_EVENT(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINSPLITTER_SPLIT_BEGIN, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TAVRINSHELL_ENTER, wxTavrinEvent);

// ----------------------------------------------------------------------------
// wxTavrinRefData
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinRefDataObject, wxObject);

wxClassInfo* wxTavrinRefDataClassInfo = wxCLASSINFO(wxTavrinRefDataObject);

wxTavrinRefData::wxTavrinRefData()
    : m_language(TAVRIN_LANG_NULL), m_fileBOM(false), m_options(), m_prefs(), m_styles(), m_langs()
{
}

wxTavrinRefData::~wxTavrinRefData() {}

void wxTavrinRefData::SetFileName(const wxFileName& fileName)
{
    m_fileName = fileName;
    if (fileName.FileExists())
        m_modTime = fileName.GetModificationTime();
    else
        m_modTime = wxInvalidDateTime;
}

void wxTavrinRefData::SetLanguageId(int lang_n)
{
    wxCHECK_RET(lang_n >= 0, wxT("Invalid language ID"));
    m_language = lang_n;
}

// ----------------------------------------------------------------------------
// wxTavrin
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrin, wxStyledTextCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrin, wxStyledTextCtrl)
    EVT_SET_FOCUS(wxTavrin::OnSetFocus)
    EVT_CONTEXT_MENU(wxTavrin::OnContextMenu)
    EVT_KEY_DOWN(wxTavrin::OnKeyDown)
    EVT_MOUSEWHEEL(wxTavrin::OnMouseWheel)
    EVT_SCROLL(wxTavrin::OnScroll)
    EVT_SCROLLWIN(wxTavrin::OnScrollWin)
    EVT_MENU(wxID_ANY, wxTavrin::OnMenu)
    EVT_STC_CHARADDED(wxID_ANY, wxTavrin::OnCharAdded)
    EVT_STC_UPDATEUI(wxID_ANY, wxTavrin::OnUpdateUI)
    EVT_STC_MARGINCLICK(wxID_ANY, wxTavrin::OnMarginClick)
    EVT_TAVRIN_MARGINDCLICK(wxID_ANY, wxTavrin::OnMarginDClick)
    EVT_TAVRIN_STATE_CHANGED(wxID_ANY, wxTavrin::OnTavrinStateChanged)
    EVT_TAVRIN_SET_FOCUS(wxID_ANY, wxTavrin::OnTavrinSetFocus)
    EVT_FIND(wxID_ANY, wxTavrin::OnFindDialog)
    EVT_FIND_NEXT(wxID_ANY, wxTavrin::OnFindDialog)
    EVT_FIND_REPLACE(wxID_ANY, wxTavrin::OnFindDialog)
    EVT_FIND_REPLACE_ALL(wxID_ANY, wxTavrin::OnFindDialog)
    EVT_FIND_CLOSE(wxID_ANY, wxTavrin::OnFindDialog)
wxEND_EVENT_TABLE()
    // clang-format on

    void wxTavrin::Init()
{
    m_sendEvents = false;
    m_activating = false;
    m_state = 0;
    m_markedDirty = false;
    m_lastMarginClickTime = 0;
    m_lastMarginClickLine = -1;
    m_lastMarginClickMargin = -1;
    m_rGuard_OnMenu = 0;
    m_rGuard_HandleMenuEvent = 0;
    m_rGuard_OnFindDialog = 0;

    // The document data comes from the class that embedders may replace.
    wxObject* obj = wxTavrinRefDataClassInfo ? wxTavrinRefDataClassInfo->CreateObject() : NULL;
    wxTavrinRefData* data = dynamic_cast<wxTavrinRefData*>(obj);
    if (!data)
    {
        delete obj;
        data = new wxTavrinRefDataObject;
    }
    m_refData = data;
}

bool wxTavrin::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name)
{
    if (!wxStyledTextCtrl::Create(parent, id, pos, size, style, name))
        return false;

    if (size.x > 0 && size.y > 0)
        SetInitialSize(size);
    if (CanPaste())
        m_state |= TAVRIN_CANPASTE;

    SetProperty(wxT("fold"), wxT("1"));
    GetTavrinRefData()->m_editors.Add(this);
    m_sendEvents = true;
    return true;
}

wxTavrin::~wxTavrin()
{
    m_sendEvents = false;
    wxTavrinRefData* data = GetTavrinRefData();
    if (data)
    {
        LeaveDocument();

        // Another view still shows the text buffer: give back the reference
        // taken when the views were joined.
        if (data->GetRefCount() > 1)
            ReleaseDocument(GetDocPointer());
    }
}

bool wxTavrin::Destroy()
{
    m_sendEvents = false;
    LeaveDocument();
    return wxStyledTextCtrl::Destroy();
}

void wxTavrin::LeaveDocument()
{
    wxTavrinRefData* data = GetTavrinRefData();
    int n = data->m_editors.Index(this);
    if (n != wxNOT_FOUND)
        data->m_editors.RemoveAt(n);
    if (data->m_prefs.IsOk())
        data->m_prefs.RemoveEditor(this);
    if (data->m_styles.IsOk())
        data->m_styles.RemoveEditor(this);
    if (data->m_langs.IsOk())
        data->m_langs.RemoveEditor(this);
}

wxTavrin* wxTavrin::Clone(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name)
{
    wxTavrin* editor = wxDynamicCast(GetClassInfo()->CreateObject(), wxTavrin);
    wxCHECK_MSG(editor, NULL, wxT("Invalid wxTavrin class to clone"));
    if (!editor->Create(parent, id, pos, size, style, name))
    {
        delete editor;
        return NULL;
    }
    return editor;
}

void wxTavrin::CreateOptions(const wxTavrinOptions& options)
{
    GetTavrinRefData()->m_options = options;

    RegisterStyles(options.GetEditorStyles());
    RegisterPrefs(options.GetEditorPrefs());
    RegisterLangs(options.GetEditorLangs());

    wxTavrinOptions& opts = GetOptions();
    wxTavrinMenuManager* menuManager = opts.GetMenuManager();
    if (menuManager)
    {
        if (opts.HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_POPUPMENU) &&
            !opts.GetEditorPopupMenu())
            opts.SetEditorPopupMenu(menuManager->CreateEditorPopupMenu(), false);

        if (opts.HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_ACCELERATORS) &&
            (opts.GetEditorPopupMenu() || opts.GetMenuBar()))
            SetAcceleratorTable(wxTavrinMenuManager::CreateAcceleratorTable(
                opts.GetEditorPopupMenu(), opts.GetMenuBar()));
    }

    wxCommandEvent event(wxEVT_TAVRIN_CREATED, GetId());
    event.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}

void wxTavrin::RefEditor(wxTavrin* editor)
{
    wxCHECK_RET(editor && editor != this && editor->GetRefData() != GetRefData(),
                wxT("Invalid editor to ref"));

    LeaveDocument();

    Ref(*editor);
    void* doc = editor->GetDocPointer();
    AddRefDocument(doc);
    SetDocPointer(doc);

    wxTavrinRefData* data = GetTavrinRefData();
    data->m_editors.Add(this);
    RegisterStyles(data->m_styles);
    RegisterPrefs(data->m_prefs);
    RegisterLangs(data->m_langs);
}

// The three registrations share one pattern. The set belongs to the document,
// so every view of it leaves the old set and joins the new one together.
template <class Set>
static void DoRegister(wxTavrin* editor, const wxArrayTavrin& views, Set& held, const Set& newSet)
{
    Set keep(newSet); // newSet may be the held set itself
    if (held.IsOk() && keep.IsOk() && held.GetRefData() == keep.GetRefData())
    {
        held.RegisterEditor(editor); // the document already uses this set
        return;
    }

    wxArrayTavrin all(views);
    if (all.Index(editor) == wxNOT_FOUND)
        all.Add(editor);
    if (held.IsOk())
    {
        for (size_t n = 0; n < all.GetCount(); n++)
            held.RemoveEditor(all[n]);
        held.Destroy();
    }
    if (keep.IsOk())
    {
        held = keep;
        for (size_t n = 0; n < all.GetCount(); n++)
            held.RegisterEditor(all[n]);
    }
}

void wxTavrin::RegisterPrefs(const wxTavrinPrefs& prefs)
{
    wxTavrinRefData* data = GetTavrinRefData();
    DoRegister(this, data->m_editors, data->m_prefs, prefs);
}

void wxTavrin::RegisterStyles(const wxTavrinStyles& styles)
{
    wxTavrinRefData* data = GetTavrinRefData();
    DoRegister(this, data->m_editors, data->m_styles, styles);
}

void wxTavrin::RegisterLangs(const wxTavrinLangs& langs)
{
    wxTavrinRefData* data = GetTavrinRefData();
    DoRegister(this, data->m_editors, data->m_langs, langs);
}

void wxTavrin::SetFileName(const wxFileName& fileName, bool send_event)
{
    if (fileName == GetFileName() && fileName.GetFullPath() == GetFileName().GetFullPath())
        return;
    GetTavrinRefData()->SetFileName(fileName);
    if (send_event)
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_FILENAME, m_state, GetFilePath());
}

bool wxTavrin::SetLanguage(int lang)
{
    wxCHECK_MSG(lang >= 0, false, wxT("Invalid language ID"));
    wxTavrinRefData* data = GetTavrinRefData();
    data->SetLanguageId(lang);

    wxArrayTavrin editors(data->m_editors);
    if (editors.IsEmpty())
        editors.Add(this);
    for (size_t n = 0; n < editors.GetCount(); n++)
    {
        wxTavrin* editor = editors[n];
        if (data->m_styles.IsOk())
            data->m_styles.UpdateEditor(editor);
        if (data->m_prefs.IsOk())
            data->m_prefs.UpdateEditor(editor);
        if (data->m_langs.IsOk())
            data->m_langs.UpdateEditor(editor);
        else
            editor->SetLexer(wxSTC_LEX_NULL);
    }
    return true;
}

bool wxTavrin::SetLanguage(const wxFileName& fileName)
{
    int lang;
    if (GetEditorLangs().IsOk())
        lang = GetEditorLangs().FindLanguageByFilename(fileName);
    else
        lang = wxTavrinLangs(true).FindLanguageByFilename(fileName);

    if (lang == TAVRIN_LANG_NULL)
        return false;
    return SetLanguage(lang);
}

wxString wxTavrin::GetFilePath() const
{
    return GetFileName().GetFullPath(GetOptions().GetDisplayPathFormat());
}

bool wxTavrin::CanSendEvents() const
{
    return m_sendEvents && !IsBeingDeleted() &&
           GetFileName().GetFullPath() != TAVRIN_DUMMY_FILENAME;
}

bool wxTavrin::SendEvent(wxEventType eventType, int evt_int, long extra_long,
                         const wxString& evtStr, bool do_post)
{
    if (!CanSendEvents())
        return false;

    wxCommandEvent* event;
    if (eventType == wxEVT_TAVRIN_STATE_CHANGED || eventType == wxEVT_TAVRIN_SET_FOCUS ||
        eventType == wxEVT_TAVRINSHELL_ENTER)
    {
        event = new wxTavrinEvent(GetId(), eventType, this, evt_int, (int)extra_long, evtStr);
    }
    else
    {
        event = new wxCommandEvent(eventType, GetId());
        event->SetEventObject(this);
        event->SetInt(evt_int);
        event->SetExtraLong(extra_long);
        event->SetString(evtStr);
    }

    if (do_post)
    {
        GetEventHandler()->QueueEvent(event);
        return true;
    }
    bool handled = GetEventHandler()->ProcessEvent(*event);
    delete event;
    return handled;
}

int wxTavrin::UpdateCanDo(bool send_event)
{
    if (!CanSendEvents())
        return 0;

    const bool selection = GetSelectionStart() != GetSelectionEnd();
    const bool editable = !GetReadOnly();
    const bool modified = IsModified();
    wxTavrinFindReplaceData* findData = GetOptions().GetFindReplaceData();

    const struct
    {
        int bit;
        bool value;
    } bits[] = {
        {TAVRIN_MODIFIED, modified},
        {TAVRIN_CANCUT, selection && editable},
        {TAVRIN_CANCOPY, selection},
        {TAVRIN_CANPASTE, CanPaste()},
        {TAVRIN_CANUNDO, CanUndo()},
        {TAVRIN_CANREDO, CanRedo()},
        {TAVRIN_CANSAVE, modified || !GetFileModificationTime().IsValid()},
        {TAVRIN_CANFIND, findData && !findData->GetFindString().empty()},
        {TAVRIN_EDITABLE, editable},
    };

    int changed = 0;
    for (size_t n = 0; n < WXSIZEOF(bits); n++)
    {
        if (HasState(bits[n].bit) != bits[n].value)
        {
            m_state ^= bits[n].bit;
            changed |= bits[n].bit;
        }
    }

    if (changed && send_event)
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, changed, m_state, GetFilePath());
    return changed;
}

bool wxTavrin::IsModified() const
{
    return GetModify() || m_markedDirty;
}

// MarkDirty, DiscardEdits and SetEditable keep the state bit in step before
// telling listeners, so the event carries the state it announces.
void wxTavrin::MarkDirty()
{
    m_markedDirty = true;
    m_state |= TAVRIN_MODIFIED;
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_MODIFIED, m_state, GetFilePath());
}

void wxTavrin::DiscardEdits()
{
    SetSavePoint();
    m_markedDirty = false;
    m_state &= ~TAVRIN_MODIFIED;
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_MODIFIED, m_state, GetFilePath());
}

void wxTavrin::SetEditable(bool editable)
{
    if (editable == IsEditable())
        return;
    wxStyledTextCtrl::SetReadOnly(!editable);
    if (editable)
        m_state |= TAVRIN_EDITABLE;
    else
        m_state &= ~(TAVRIN_EDITABLE | TAVRIN_CANCUT);
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_EDITABLE, m_state, GetFilePath());
}

bool wxTavrin::IsAnyAncestorBeingDeleted() const
{
    for (const wxWindow* win = GetParent(); win; win = win->GetParent())
    {
        if (win->IsBeingDeleted())
            return true;
    }
    return false;
}

// ----------------------------------------------------------------------------
// Event handlers
// ----------------------------------------------------------------------------

void wxTavrin::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!CanSendEvents() || !IsShown())
        return;
    if (IsAnyAncestorBeingDeleted())
    {
        m_sendEvents = false;
        return;
    }
    SendEvent(wxEVT_TAVRIN_SET_FOCUS, 0, m_state, GetFilePath());
}

void wxTavrin::OnContextMenu(wxContextMenuEvent& event)
{
    wxMenu* menu = GetOptions().GetEditorPopupMenu();
    if (!menu)
    {
        event.Skip();
        return;
    }
    UpdateItems(menu);
    if (!SendEvent(wxEVT_TAVRIN_POPUPMENU, 0, m_state, GetFilePath()))
        PopupMenu(menu);
}

void wxTavrin::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
        case WXK_ESCAPE:
            if (GetSelectionStart() != GetSelectionEnd())
                SetEmptySelection(GetCurrentPos());
            break;

        case WXK_INSERT:
        case WXK_NUMPAD_INSERT:
            if (event.GetModifiers() == (wxMOD_SHIFT | wxMOD_ALT))
            {
                wxString text;
                if (wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard))
                    PasteRectangular(text, -1);
                return; // the key is not passed on
            }
            break;
    }
    event.Skip();
}

void wxTavrin::OnMouseWheel(wxMouseEvent& event)
{
    if (event.m_linesPerAction == 0)
        event.m_linesPerAction = 3;
    event.Skip();
}

void wxTavrin::OnScroll(wxScrollEvent& event)
{
    event.Skip();
    if (event.GetOrientation() == wxHORIZONTAL)
        UpdateHorizontalScrollWidth(event.GetOrientation(), event.GetPosition(),
                                    GetScrollThumb(wxHORIZONTAL));
}

void wxTavrin::OnScrollWin(wxScrollWinEvent& event)
{
    event.Skip();
    if (event.GetOrientation() == wxHORIZONTAL)
        UpdateHorizontalScrollWidth(event.GetOrientation(), event.GetPosition(),
                                    GetScrollThumb(wxHORIZONTAL));
}

void wxTavrin::UpdateHorizontalScrollWidth(int orientation, int position, int thumbSize)
{
    if (orientation != wxHORIZONTAL || position + thumbSize < GetScrollWidth())
        return;
    int width = GetLongestVisibleLineWidth();
    if (width > GetScrollWidth())
    {
        SetScrollWidth(width);
        Refresh(false);
    }
}

int wxTavrin::GetLongestVisibleLineWidth()
{
    const int tabWidth = wxMax(1, GetTabWidth());
    const int first = GetFirstVisibleLine();
    const int count = LinesOnScreen() + 1;
    size_t longest = 0;

    for (int visible = first; visible < first + count; visible++)
    {
        int line = DocLineFromVisible(visible);
        if (line >= GetLineCount())
            break;
        wxCharBuffer raw = GetLineRaw(line);
        size_t column = 0;
        for (const char* c = raw.data(); c && *c; c++)
        {
            const unsigned char ch = (unsigned char)*c;
            if (ch == '\t')
                column += tabWidth - (column % tabWidth);
            else if (ch == '\r' || ch == '\n')
                break;
            else if (ch < 32)
                column += 3; // drawn as a mnemonic such as "ESC"
            else if ((ch & 0xC0) != 0x80)
                column++; // count characters, not UTF-8 continuation bytes
        }
        longest = wxMax(longest, column + 3);
    }
    return TextWidth(wxSTC_STYLE_DEFAULT, wxString(wxT('D'), longest));
}

void wxTavrin::OnMenu(wxCommandEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_OnMenu);
    if (guard.IsInside() || !HandleMenuEvent(event))
        event.Skip();
}

void wxTavrin::OnCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    if (event.GetKey() != wxT('\n') || !GetEditorPrefs().IsOk() ||
        !GetEditorPrefs().GetPrefInt(TAVRIN_PREF_AUTO_INDENT))
        return;

    const int line = GetCurrentLine();
    if (line > 0)
    {
        const int indent = GetLineIndentation(line - 1);
        if (indent > 0)
        {
            SetLineIndentation(line, indent);
            GotoPos(GetLineIndentPosition(line));
        }
    }
}

void wxTavrin::OnUpdateUI(wxStyledTextEvent& event)
{
    if (CanSendEvents())
    {
        if (GetEditorPrefs().IsOk() && GetEditorPrefs().GetPrefInt(TAVRIN_PREF_HIGHLIGHT_BRACES))
            DoBraceHighlight();
        UpdateCanDo(true);
    }
    event.Skip();
}

namespace
{
bool IsBraceChar(int ch)
{
    return ch == '(' || ch == ')' || ch == '[' || ch == ']' || ch == '{' || ch == '}' ||
           ch == '<' || ch == '>';
}
} // namespace

void wxTavrin::DoBraceHighlight()
{
    int braceStyle = 10;
    const int lang = GetLanguageId();
    if (GetEditorLangs().IsOk() && GetEditorLangs().HasLanguage(lang))
        braceStyle = GetEditorLangs().GetBracesStyle(lang);

    // The bundled Scintilla always keeps 8 style bits per character.
    const int styleMask = 0xFF;
    const int length = GetLength();
    const int caret = GetCurrentPos();
    const bool python = GetLexer() == wxSTC_LEX_PYTHON;

    auto isCandidate = [&](int pos) -> bool
    {
        if (pos < 0 || pos >= length)
            return false;
        const int ch = GetCharAt(pos);
        if (ch == ':' && python)
        {
            const int next = pos + 1 < length ? GetCharAt(pos + 1) : '\n';
            return next == '\r' || next == '\n';
        }
        if (!IsBraceChar(ch))
            return false;
        return braceStyle == 0 || (GetStyleAt(pos) & styleMask) == braceStyle;
    };

    int brace = -1;
    if (isCandidate(caret - 1))
        brace = caret - 1;
    else if (isCandidate(caret))
        brace = caret;

    int partner = -1;
    int guideColumn = 0;
    if (brace >= 0 && GetCharAt(brace) == ':')
    {
        // A Python block: its partner is the end of the last indented line.
        const int line = LineFromPosition(brace);
        const int indent = GetLineIndentation(line);
        int blockIndent = -1;
        for (int l = line + 1; l < GetLineCount(); l++)
        {
            if (GetLineIndentPosition(l) == GetLineEndPosition(l))
                continue; // blank lines do not end the block
            if (GetLineIndentation(l) <= indent)
                break;
            if (blockIndent < 0)
                blockIndent = GetLineIndentation(l);
            partner = GetLineEndPosition(l);
        }
        guideColumn = wxMax(0, blockIndent);
    }
    else if (brace >= 0)
    {
        partner = BraceMatch(brace);
        if (partner >= 0 && LineFromPosition(brace) != LineFromPosition(partner))
            guideColumn = wxMin(GetColumn(brace), GetColumn(partner));
    }

    const bool guides = GetEditorPrefs().GetPrefInt(TAVRIN_PREF_INDENT_GUIDES) != 0;
    if (partner >= 0 || brace < 0)
    {
        BraceHighlight(brace, partner);
        if (guides)
            SetHighlightGuide(brace < 0 ? 0 : guideColumn);
    }
    else
    {
        BraceBadLight(brace);
        SetHighlightGuide(0);
    }
}

void wxTavrin::OnMarginClick(wxStyledTextEvent& event)
{
    const int line = LineFromPosition(event.GetPosition());
    const int margin = event.GetMargin();
    const wxLongLong now = wxGetLocalTimeMillis();

    const bool isDouble = (now - m_lastMarginClickTime) < 600 && line == m_lastMarginClickLine &&
                          margin == m_lastMarginClickMargin;
    m_lastMarginClickTime = now;
    m_lastMarginClickLine = line;
    m_lastMarginClickMargin = margin;

    if (isDouble)
    {
        wxStyledTextEvent dclick(event);
        dclick.SetEventType(wxEVT_TAVRIN_MARGINDCLICK);
        dclick.SetEventObject(this);
        dclick.SetLine(line);
        dclick.SetMargin(margin);
        dclick.StopPropagation(); // the handler offers it to the parent itself
        if (GetEventHandler()->ProcessEvent(dclick))
            return;
    }

    if (GetParent())
    {
        wxStyledTextEvent copy(event);
        copy.StopPropagation();
        if (GetParent()->GetEventHandler()->ProcessEvent(copy))
            return;
    }

    if (margin == 2 && (GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
        ToggleFold(line);
    else
        event.Skip();
}

void wxTavrin::OnMarginDClick(wxStyledTextEvent& event)
{
    if (GetParent())
    {
        wxStyledTextEvent copy(event);
        copy.StopPropagation();
        if (GetParent()->GetEventHandler()->ProcessEvent(copy))
            return;
    }

    if (event.GetMargin() == 1 && GetEditorPrefs().IsOk() &&
        GetEditorPrefs().GetPrefInt(TAVRIN_PREF_BOOKMARK_MARGIN1_DCLICK))
    {
        const int line = event.GetLine();
        if (MarkerGet(line) & 1)
            MarkerDelete(line, 0);
        else
            MarkerAdd(line, 0);
        return;
    }
    event.Skip();
}

void wxTavrin::OnTavrinStateChanged(wxTavrinEvent& event)
{
    if (!CanSendEvents())
        return;
    event.Skip(); // containers see it too

    const int changed = event.GetStateChange();
    if (changed & TAVRIN_MODIFIED)
        GetTavrinRefData()->SetModified(IsModified());

    wxTavrinOptions& opts = GetOptions();
    wxMenu* menu = opts.GetEditorPopupMenu();
    wxMenuBar* menuBar = opts.GetMenuBar();
    wxToolBar* toolBar = opts.GetToolBar();
    if (!menu && !menuBar && !toolBar)
        return;

    const struct
    {
        int bit;
        int id;
    } items[] = {
        {TAVRIN_CANSAVE, wxID_SAVE},
        {TAVRIN_CANCUT, wxID_CUT},
        {TAVRIN_CANCOPY, wxID_COPY},
        {TAVRIN_CANCOPY, ID_TAVRIN_COPY_PRIMARY},
        {TAVRIN_CANCOPY, ID_TAVRIN_COPY_HTML},
        {TAVRIN_CANPASTE, wxID_PASTE},
        {TAVRIN_CANPASTE, ID_TAVRIN_PASTE_RECT},
        {TAVRIN_CANUNDO, wxID_UNDO},
        {TAVRIN_CANREDO, wxID_REDO},
        {TAVRIN_CANFIND, ID_TAVRIN_FIND_NEXT},
        {TAVRIN_CANFIND, ID_TAVRIN_FIND_PREV},
    };
    for (size_t n = 0; n < WXSIZEOF(items); n++)
    {
        if (changed & items[n].bit)
            wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, items[n].id,
                                              HasState(items[n].bit));
    }
    if (changed & TAVRIN_CANPASTE)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, ID_TAVRIN_PASTE_NEW,
                                          wxClipboardHelper::IsTextAvailable());

    if (changed & TAVRIN_EDITABLE)
        UpdateAllItems();
}

void wxTavrin::OnTavrinSetFocus(wxTavrinEvent& event)
{
    if (!CanSendEvents() || m_activating)
        return;
    event.Skip();

    UpdateCanDo(false);
    UpdateAllItems();
    m_activating = true;
    IsAlteredOnDisk(true);
    m_activating = false;
}

// ---- Files (begin) ----

#include <wx/convauto.h>
#include <wx/sstream.h>

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace
{

// The largest file that is loaded: one of exactly this size still is.
const wxFileOffset TAVRIN_MAX_LOAD_SIZE = 40000000;
// The loading flag that keeps the "too large" message back.
const int TAVRIN_LOAD_QUIET = 0x10;

// A file read and decoded: either UTF-8 bytes inside the read buffer, which
// go to the control as they are, or text decoded through wxString, with its
// UTF-8 form for the control.
struct wxTavrinDecodedFile
{
    wxTavrinDecodedFile() : utf8(NULL), utf8Len(0) {}

    wxMemoryBuffer bytes;
    const char* utf8;
    size_t utf8Len;
    wxString text;
    wxCharBuffer converted;
};

bool IsByteOrderMark(int bom)
{
    return bom != wxBOM_Unknown && bom != wxBOM_None;
}

// The byte order mark at the start of a whole file. The toolkit leaves a
// prefix that could still grow into another mark undecided; a complete file
// has no more bytes to come.
wxBOM DetectFileBOM(const char* buf, size_t len)
{
    wxBOM bom = wxConvAuto::DetectBOM(buf, len);
    if (bom == wxBOM_Unknown)
        bom = len >= 2 && memcmp(buf, "\xFF\xFE", 2) == 0 ? wxBOM_UTF16LE : wxBOM_None;
    return bom;
}

size_t GetBOMLength(int bom)
{
    size_t len = 0;
    if (IsByteOrderMark(bom))
        wxConvAuto::GetBOMChars((wxBOM)bom, &len);
    return len;
}

// Reads the whole stream, stopping past the load limit when its length is
// unknown; false on a short read.
bool ReadWholeStream(wxInputStream& stream, wxFileOffset length, wxMemoryBuffer& buf)
{
    const size_t wanted = length > 0 ? (size_t)length : 0;
    size_t got = 0;
    for (;;)
    {
        const size_t room = wanted ? wanted - got : 65536;
        if (room == 0 || got > (size_t)TAVRIN_MAX_LOAD_SIZE)
            break;
        char* p = (char*)buf.GetWriteBuf(got + room);
        stream.Read(p + got, room);
        const size_t n = stream.LastRead();
        buf.UngetWriteBuf(got + n);
        got += n;
        if (n == 0)
            break;
    }
    return got >= wanted;
}

// The value after a key on the first line, up to one of the terminators; empty
// when the key is missing or the value has no terminator.
wxString FindDeclaration(std::string_view line, const char* key, const char* terminators)
{
    const size_t start = line.find(key);
    if (start == std::string_view::npos)
        return wxEmptyString;
    line.remove_prefix(start + strlen(key));
    const size_t end = line.find_first_of(terminators);
    if (end == std::string_view::npos)
        return wxEmptyString;
    return wxString::FromUTF8(line.data(), end);
}

void ShowLoadError(const wxString& msg, int icon, wxWindow* parent)
{
    wxMessageBox(msg, _("Error loading file"), wxOK | icon, parent);
}

// Reads and decodes a file for a document, recording in it the encoding the
// text was actually read with, its byte order mark, language and file name.
bool DecodeFile(wxTavrinRefData& data, wxTavrinDecodedFile& out, wxInputStream& stream,
                const wxFileName& fileName, int load_flags, wxWindow* parent,
                const wxString& encoding)
{
    int index = wxGetEncodingIndex(encoding);

    const wxFileOffset length = stream.GetLength();
    if (length > TAVRIN_MAX_LOAD_SIZE)
    {
        if (!(load_flags & TAVRIN_LOAD_QUIET))
            ShowLoadError(_("This file is too large for this editor, sorry."), wxICON_EXCLAMATION,
                          parent);
        return false;
    }
    if (index == wxTAVRIN_ENCODING_LOCALE && dynamic_cast<wxStringInputStream*>(&stream))
        index = wxTAVRIN_ENCODING_UTF8;

    if (!ReadWholeStream(stream, length, out.bytes))
        return false;
    const char* buf = (const char*)out.bytes.GetData();
    const size_t len = out.bytes.GetDataLen();
    if (len > (size_t)TAVRIN_MAX_LOAD_SIZE)
    {
        if (!(load_flags & TAVRIN_LOAD_QUIET))
            ShowLoadError(_("This file is too large for this editor, sorry."), wxICON_EXCLAMATION,
                          parent);
        return false;
    }

    // The language by the file name; an HTML or XML document may declare its
    // encoding on its first line. The language is kept only when the file
    // loads.
    int lang = TAVRIN_LANG_NULL;
    bool html = false, xml = false, searchDeclaration = true;
    const wxTavrinLangs langs = data.m_langs.IsOk() ? data.m_langs : wxTavrinLangs(true);
    const bool langByName =
        data.m_prefs.IsOk() && data.m_prefs.GetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE);
    if (langByName)
    {
        lang = langs.FindLanguageByFilename(fileName);
        if (lang != TAVRIN_LANG_NULL)
        {
            const wxString name = langs.GetName(lang);
            html = name.CmpNoCase(wxT("html")) == 0;
            xml = name.CmpNoCase(wxT("xml")) == 0;
            searchDeclaration = (html || xml) && index == wxTAVRIN_ENCODING_LOCALE;
        }
    }

    std::string_view firstLine(buf, len);
    firstLine = firstLine.substr(0, firstLine.find_first_of("\n\r"));
    static const char xmlMark[] = "<?xml version=\"";
    if (lang == TAVRIN_LANG_NULL && firstLine.size() > strlen(xmlMark) &&
        firstLine.compare(0, strlen(xmlMark), xmlMark) == 0)
    {
        wxFileName xmlName(fileName);
        xmlName.SetExt(wxT("xml"));
        lang = langs.FindLanguageByFilename(xmlName);
        xml = true;
    }
    if (searchDeclaration && index == wxTAVRIN_ENCODING_LOCALE)
    {
        wxString name;
        if (html)
            name = FindDeclaration(firstLine, "charset=", "; \"");
        else if (xml)
            name = FindDeclaration(firstLine, "encoding=\"", "\"");
        if (!name.empty())
            index = wxGetEncodingIndex(name);
    }

    // Decode, noting the encoding actually used: a file without a mark is
    // UTF-8 when it is valid UTF-8 (plain ASCII keeps no name), and
    // ISO-8859-1 otherwise, which takes any bytes.
    int used = index;
    const wxBOM bom = DetectFileBOM(buf, len);
    const size_t markLen = GetBOMLength(bom);
    bool ok;
    if (index == wxTAVRIN_ENCODING_UTF8 ||
        (index == wxTAVRIN_ENCODING_LOCALE && (bom == wxBOM_UTF8 || bom == wxBOM_None)))
    {
        bool ascii = false;
        ok = wxIsValidUTF8(buf + markLen, len - markLen, &ascii);
        if (ok)
        {
            out.utf8 = buf + markLen;
            out.utf8Len = len - markLen;
            if (index == wxTAVRIN_ENCODING_LOCALE && (bom == wxBOM_UTF8 || !ascii))
                used = wxTAVRIN_ENCODING_UTF8;
        }
        else if (index == wxTAVRIN_ENCODING_LOCALE && bom == wxBOM_None)
        {
            used = wxTAVRIN_ENCODING_ISO8859_1;
            ok = wxDecodeBuffer(&out.text, buf, len, used, bom);
        }
    }
    else if (index == wxTAVRIN_ENCODING_LOCALE)
    {
        // Decoded by the mark; marks of encodings the list cannot name keep
        // no encoding name.
        if (bom == wxBOM_UTF16LE)
            used = wxTAVRIN_ENCODING_UNICODE;
        ok = wxDecodeBuffer(&out.text, buf, len, wxTAVRIN_ENCODING_UNICODE, bom);
    }
    else
        ok = wxDecodeBuffer(&out.text, buf, len, index, bom);

    // Text decoded through wxString reaches the control as UTF-8; converting
    // it also proves that it holds nothing but characters.
    const auto toUTF8 = [&out]()
    {
        out.converted = wxEncodeText(out.text, wxTAVRIN_ENCODING_UTF8);
        return out.converted.data() != NULL;
    };
    if (ok && !out.utf8)
        ok = (!out.text.empty() || len == markLen) && toUTF8();

    bool hasMark = IsByteOrderMark(bom);
    if (!ok)
    {
        ShowLoadError(_("Bad encoding."), wxICON_ERROR, parent);
        if (index == wxTAVRIN_ENCODING_LOCALE ||
            !wxDecodeBuffer(&out.text, buf, len, wxTAVRIN_ENCODING_LOCALE, wxBOM_None) || !toUTF8())
            return false;
        // Read by the locale, the file is also written back that way.
        used = wxTAVRIN_ENCODING_LOCALE;
        hasMark = false;
    }

    data.m_fileEncoding = wxGetEncodingName(used);
    data.m_fileBOM = hasMark;
    if (lang != TAVRIN_LANG_NULL)
        data.SetLanguageId(lang);
    else if (langByName && fileName.GetFullPath() != data.m_fileName.GetFullPath())
        data.SetLanguageId(TAVRIN_LANG_NULL); // another file: none of the last one's colours
    data.SetFileName(fileName);
    return true;
}

// Replaces the whole text by UTF-8 bytes, NULs included, without change
// notifications or undo records (a large file would otherwise be copied into
// every change event and into the undo buffer). The document is left
// modified and undoable, as after any replacement of its text, so the state
// bits announce what they would for an ordinary edit.
void ReplaceTextRaw(wxStyledTextCtrl& ctrl, const char* text, size_t len)
{
    const int mask = ctrl.GetModEventMask();
    const bool undo = ctrl.GetUndoCollection();
    const bool readOnly = ctrl.GetReadOnly();
    const bool replaced = len > 0 || ctrl.GetLength() > 0;

    ctrl.SetModEventMask(0);
    ctrl.SetReadOnly(false);
    ctrl.SetUndoCollection(false);
    ctrl.ClearAll();
    ctrl.EmptyUndoBuffer();
    if (len > 0)
    {
        // Room for the text and the one character below, so that the
        // buffer is never grown by copying.
        ctrl.Allocate((int)len + 16);
        ctrl.AddTextRaw(text, (int)len);
    }
    if (undo && replaced)
    {
        const int end = ctrl.GetLength();
        ctrl.InsertTextRaw(end, " ");
        ctrl.SetUndoCollection(true);
        ctrl.DeleteRange(end, 1);
    }
    ctrl.SetUndoCollection(undo);
    ctrl.SetReadOnly(readOnly);
    ctrl.SetModEventMask(mask);
}

// Asks for a file with the toolkit's dialog; empty when cancelled. A scripted
// dialog reports only the folder and the name, so the path is built from them.
wxString ChooseFile(wxWindow* parent, const wxString& message, const wxString& folder,
                    const wxString& name, const wxString& wildcard, long style)
{
    wxFileDialog dialog(parent, message, folder, name,
                        wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard,
                        style);
    if (dialog.ShowModal() != wxID_OK)
        return wxEmptyString;
    wxString path = dialog.GetPath();
    if (path.empty() && !dialog.GetFilename().empty())
        path = wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
    return path;
}

// The file a path finally names, following symbolic links, so that saving
// through a link replaces its target and the link stays.
wxString ResolveLinks(const wxString& path)
{
    wxString target = path;
    struct stat st;
    for (int n = 0; n < 40 && lstat(target.fn_str(), &st) == 0 && S_ISLNK(st.st_mode); n++)
    {
        char buf[4096];
        const ssize_t len = readlink(target.fn_str(), buf, sizeof(buf));
        if (len <= 0 || len == (ssize_t)sizeof(buf))
            break;
        wxFileName link(wxString(buf, *wxConvFileName, len));
        if (link.IsRelative())
            link.MakeAbsolute(wxFileName(target).GetPath());
        target = link.GetFullPath();
    }
    return target;
}

// A file written beside the file it replaces and moved over it only when
// every byte is written and flushed: a failed save leaves the old file as it
// was and no trace of the new one.
class wxTavrinReplacementFile
{
public:
    ~wxTavrinReplacementFile() { Discard(); }

    // Creates the new file; false when the target cannot be written.
    bool Open(const wxString& path)
    {
        m_target = ResolveLinks(path);
        struct stat st;
        const bool exists = stat(m_target.fn_str(), &st) == 0;
        if (exists && (S_ISDIR(st.st_mode) || access(m_target.fn_str(), W_OK) != 0))
            return false;

        wxFileName target(m_target);
        m_temp = wxFileName::CreateTempFileName(
            target.GetPathWithSep() + wxT(".") + target.GetFullName() + wxT("."), &m_file);
        if (m_temp.empty())
            return false;

        // The old file's permissions and, where allowed, its owner (else the
        // file becomes ours, as any rewrite makes it); a new file gets the
        // usual permissions.
        if (exists)
        {
            if (fchmod(m_file.fd(), st.st_mode & 07777) != 0)
                return false;
            if (fchown(m_file.fd(), st.st_uid, st.st_gid) != 0)
                errno = 0;
        }
        else
        {
            const mode_t mask = umask(0);
            umask(mask);
            if (fchmod(m_file.fd(), 0666 & ~mask) != 0)
                return false;
        }
        return true;
    }

    wxFile& GetFile() { return m_file; }

    bool Commit()
    {
        if (!m_file.Flush() || !m_file.Close() || wxRename(m_temp, m_target) != 0)
            return false;
        m_temp.clear();
        return true;
    }

    void Discard()
    {
        if (m_file.IsOpened())
            m_file.Close();
        if (!m_temp.empty())
            wxRemoveFile(m_temp);
        m_temp.clear();
    }

private:
    wxString m_target;
    wxString m_temp;
    wxFile m_file;
};

// Text from bytes known to be UTF-8. The toolkit's own check would look at a
// byte past an empty range.
wxString FromValidUTF8(const char* bytes, size_t len)
{
    return len ? wxString::FromUTF8Unchecked(bytes, len) : wxString();
}

bool WriteAll(wxOutputStream& stream, const char* buf, size_t len)
{
    while (len > 0)
    {
        const size_t n = stream.Write(buf, len).LastWrite();
        if (n == 0)
            return false;
        buf += n;
        len -= n;
    }
    return stream.IsOk();
}

// Writes the document in its encoding. UTF-8 and ASCII go out as the
// control's own bytes. A document without an encoding name whose text the
// locale cannot represent is written as UTF-8 without a mark, and the
// encoding and mark flag are updated to say so.
bool WriteDocument(wxStyledTextCtrl& ctrl, wxOutputStream& stream, int* index, bool* bom)
{
    const char* bytes = ctrl.GetCharacterPointer();
    const size_t len = ctrl.GetLength();
    bool ascii = false;
    const bool utf8 = wxIsValidUTF8(bytes, len, &ascii);

    if (*index == wxTAVRIN_ENCODING_LOCALE && !ascii)
    {
        if (!utf8)
            return false;
        const wxCharBuffer buf = wxEncodeText(FromValidUTF8(bytes, len), *index);
        if (buf.data())
            return WriteAll(stream, buf.data(), buf.length());
        *index = wxTAVRIN_ENCODING_UTF8;
        *bom = false;
    }
    else if (*index != wxTAVRIN_ENCODING_LOCALE && *index != wxTAVRIN_ENCODING_UTF8)
    {
        return utf8 && wxWriteEncodedText(FromValidUTF8(bytes, len), stream, *index, *bom);
    }

    if (*index == wxTAVRIN_ENCODING_UTF8 &&
        !wxWriteEncodedText(wxEmptyString, stream, *index, *bom))
        return false;
    return WriteAll(stream, bytes, len);
}

} // namespace

bool wxTavrinRefData::LoadFileToString(wxString* str, wxInputStream& stream,
                                       const wxFileName& fileName, int load_flags, wxWindow* parent,
                                       const wxString& encoding)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    wxTavrinDecodedFile file;
    if (!DecodeFile(*this, file, stream, fileName, load_flags, parent, encoding))
        return false;
    if (file.utf8)
        *str = FromValidUTF8(file.utf8, file.utf8Len);
    else
        str->swap(file.text);
    return true;
}

bool wxTavrin::LoadFile(const wxString& fileName, const wxString& extensions, bool query_if_changed,
                        const wxString& encoding)
{
    if (query_if_changed &&
        GetOptions().HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_QUERY_SAVEMODIFIED) &&
        QuerySaveIfModified(true, wxYES_NO | wxCANCEL) == wxCANCEL)
        return false;

    wxString path = fileName;
    if (path.empty())
    {
        const wxFileName current = GetFileName();
        const bool hasFolder = !current.GetPath().empty();
        path = ChooseFile(this, _("Open file"),
                          hasFolder ? current.GetPath() : GetOptions().GetDefaultFilePath(),
                          hasFolder ? current.GetFullName() : wxString(),
                          extensions.empty() ? GetOptions().GetDefaultFileExtensions() : extensions,
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (path.empty())
            return false;
    }

    wxFileName fn(path);
    if (!fn.FileExists())
        return false;
    fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    GetOptions().SetDefaultFilePath(fn.GetPath());

    wxFileInputStream stream(fn.GetFullPath());
    if (!stream.IsOk())
        return false;
    const int flags =
        GetEditorPrefs().IsOk() ? GetEditorPrefs().GetPrefInt(TAVRIN_PREF_LOAD_UNICODE) : 0;
    return LoadInputStream(stream, fn, flags, NULL, encoding);
}

bool wxTavrin::LoadInputStream(wxInputStream& stream, const wxFileName& fileName, int flags,
                               wxWindow* parent, const wxString& encoding)
{
    wxTavrinDecodedFile file;
    if (!DecodeFile(*GetTavrinRefData(), file, stream, fileName, flags, parent, encoding))
        return false;

    // UTF-8 and ASCII go to the control as read, anything else as decoded.
    const char* text = file.utf8;
    size_t len = file.utf8Len;
    if (!text)
    {
        file.text.clear();
        text = file.converted.data();
        len = file.converted.length();
    }
    ReplaceTextRaw(*this, text, len);
    file.bytes.Clear();
    file.converted.reset();

    SetLanguage(GetLanguageId());
    UpdateCanDo(true);
    EmptyUndoBuffer();
    DiscardEdits();
    GotoPos(0);
    ScrollToColumn(0);
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_FILENAME, m_state, GetFilePath());
    return true;
}

bool wxTavrin::SaveFile(bool use_dialog, const wxString& extensions)
{
    wxFileName fn = GetFileName();
    int index = wxGetEncodingIndex(GetFileEncoding());
    bool bom = GetFileBOM();

    const bool dialog = use_dialog || fn.GetFullPath().empty() || !fn.IsOk() ||
                        !GetFileModificationTime().IsValid();
    if (dialog)
    {
        // The document keeps its encoding and mark.
        const wxString path =
            ChooseFile(this, _("Save file"),
                       fn.GetPath().empty() ? GetOptions().GetDefaultFilePath() : fn.GetPath(),
                       fn.GetFullName(),
                       extensions.empty() ? GetOptions().GetDefaultFileExtensions() : extensions,
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (path.empty())
            return false;
        fn.Assign(path);
    }
    const wxString shownPath = fn.GetFullPath(GetOptions().GetDisplayPathFormat());

    wxLogNull noLog; // the messages below say what went wrong
    wxTavrinReplacementFile file;
    if (!file.Open(fn.GetFullPath()))
    {
        wxMessageBox(wxString::Format(_("Error opening file :'%s'"), shownPath),
                     _("Save file error"), wxOK | wxICON_ERROR, this);
        return false;
    }

    const wxTavrinPrefs& prefs = GetEditorPrefs();
    if (prefs.IsOk())
    {
        if (prefs.GetPrefInt(TAVRIN_PREF_SAVE_REMOVE_TRAILING_WHITESPACE))
            RemoveTrailingWhitespace(0, -1); // every line
        if (prefs.GetPrefInt(TAVRIN_PREF_SAVE_CONVERT_EOL))
            ConvertEOLs(prefs.GetPrefInt(TAVRIN_PREF_EOL_MODE));
    }

    wxFileOutputStream stream(file.GetFile());
    if (!WriteDocument(*this, stream, &index, &bom) || !file.Commit())
    {
        file.Discard();
        wxMessageBox(wxString::Format(_("Error saving file :'%s'"), shownPath),
                     _("Save file error"), wxOK | wxICON_ERROR, this);
        return false;
    }

    SetFileEncoding(wxGetEncodingName(index));
    SetFileBOM(bom);
    SetFileModificationTime(fn.GetModificationTime());
    if (dialog)
        GetOptions().SetDefaultFilePath(fn.GetPath());
    DiscardEdits();
    SetFileName(fn, true);
    UpdateCanDo(true);
    return true;
}

bool wxTavrin::NewFile(const wxString& title)
{
    if (GetOptions().HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_QUERY_SAVEMODIFIED) &&
        QuerySaveIfModified(true, wxYES_NO | wxCANCEL) == wxCANCEL)
        return false;

    wxString name = title;
    if (name.empty())
    {
        name =
            wxGetTextFromUser(_("New file name"), _("New file"), GetOptions().GetDefaultFileName(),
                              this, wxDefaultCoord, wxDefaultCoord, true);
        if (name.empty())
            return false;
    }
    if (wxIsWild(name) &&
        wxMessageBox(_("The filename contains wildcard characters."), _("Invalid filename"),
                     wxOK | wxCANCEL | wxICON_ERROR | wxCENTRE, this) != wxOK)
        return false;

    SetFileModificationTime(wxInvalidDateTime);
    ClearAll();
    EmptyUndoBuffer();
    if (GetEditorPrefs().IsOk() && GetEditorPrefs().GetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE))
        SetLanguage(wxFileName(name));
    SetFileName(wxFileName(name), true);
    // A name of an existing file must not take that file's time: the new
    // document was never loaded or saved.
    SetFileModificationTime(wxInvalidDateTime);
    UpdateCanDo(true);
    return true;
}

bool wxTavrin::Revert()
{
    if (wxMessageBox(_("Discard changes and load last saved version ?"), _("Revert changes?"),
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return false;
    return LoadFile(GetFileName().GetFullPath(), wxEmptyString, false, wxEmptyString);
}

int wxTavrin::QuerySaveIfModified(bool save_file, int style)
{
    if (!IsModified())
        return wxNO;

    const bool send = GetSendTavrinEvents();
    SetSendTavrinEvents(false);
    const int answer = wxMessageBox(
        wxString::Format(
            _("%s\nHas unsaved changes.\nWould you like to save your file before closing?"),
            GetFilePath()),
        _("Unsaved changes"), style | wxICON_QUESTION | wxCENTRE, this);
    SetSendTavrinEvents(send);

    if (save_file && answer == wxYES && !SaveFile(!GetFileModificationTime().IsValid()))
        return wxCANCEL;
    return answer;
}

bool wxTavrin::IsAlteredOnDisk(bool showDialog)
{
    wxLogNull noLog;
    if (!GetFileModificationTime().IsValid())
        return false;

    const wxFileName fn = GetFileName();
    const wxDateTime diskTime = fn.FileExists() ? fn.GetModificationTime() : wxDateTime();
    if (!diskTime.IsValid())
    {
        if (showDialog)
            wxMessageBox(wxString::Format(_("%s\nDoesn't exist on disk anymore."), GetFilePath()),
                         _("File removed from disk"), wxOK | wxICON_EXCLAMATION, this);
        SetFileModificationTime(wxInvalidDateTime);
        return true;
    }
    if (GetFileModificationTime() == diskTime)
        return false;
    if (!showDialog)
        return true;

    if (wxMessageBox(wxString::Format(_("The file '%s' has been modified externally.\nWould you "
                                        "like to reload the file?"),
                                      GetFilePath()),
                     _("File changed on disk"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
    {
        const int firstLine = GetFirstVisibleLine();
        const int linesOnScreen = LinesOnScreen();
        const int pos = GetCurrentPos();
        LoadFile(fn.GetFullPath(), wxEmptyString, true, wxEmptyString);
        GotoLine(wxMin(firstLine + linesOnScreen, wxMax(GetLineCount() - 1, 0)));
        LineScroll(0, -2);
        SetEmptySelection(wxMin(pos, GetLength()));
    }
    else
        SetFileModificationTime(wxInvalidDateTime);
    return true;
}

// ---- Files (end) ----

// ---- Commands (begin) ----

#include <wx/choicdlg.h>
#include <wx/confbase.h>
#include <wx/numdlg.h>
#include <string>
#include <vector>

namespace
{

// The end-of-line names, indexed by the control's end-of-line mode.
const char* const s_eolModeNames[] = {wxTRANSLATE("CRLF (Dos/MS Windows)"), wxTRANSLATE("CR (Mac)"),
                                      wxTRANSLATE("LF (Unix)")};

// The characters of a word, for word completion.
const char s_wordChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";

bool IsWordChar(int ch)
{
    return ch > 0 && ch < 128 && strchr(s_wordChars, ch) != NULL;
}

// Commands that are one call of the control.
const struct
{
    int id;
    void (wxStyledTextCtrl::*action)();
} s_controlCommands[] = {
    {wxID_UNDO, &wxStyledTextCtrl::Undo},
    {wxID_REDO, &wxStyledTextCtrl::Redo},
    {wxID_CUT, &wxStyledTextCtrl::Cut},
    {wxID_COPY, &wxStyledTextCtrl::Copy},
    {wxID_PASTE, &wxStyledTextCtrl::Paste},
    // what the Delete key does: the selection or the character after the caret
    {wxID_CLEAR, &wxStyledTextCtrl::Clear},
    {wxID_SELECTALL, &wxStyledTextCtrl::SelectAll},
    {ID_TAVRIN_LINE_CUT, &wxStyledTextCtrl::LineCut},
    {ID_TAVRIN_LINE_COPY, &wxStyledTextCtrl::LineCopy},
    {ID_TAVRIN_LINE_DELETE, &wxStyledTextCtrl::LineDelete},
    {ID_TAVRIN_LINE_TRANSPOSE, &wxStyledTextCtrl::LineTranspose},
    {ID_TAVRIN_LINE_DUPLICATE, &wxStyledTextCtrl::LineDuplicate},
    {ID_TAVRIN_UPPERCASE, &wxStyledTextCtrl::UpperCase},
    {ID_TAVRIN_LOWERCASE, &wxStyledTextCtrl::LowerCase},
};

// Preference commands that ask for a number between 0 and 255.
const struct
{
    int pref_n;
    const char* message;
    const char* caption;
    int (wxStyledTextCtrl::*getter)() const;
    void (wxStyledTextCtrl::*setter)(int);
} s_prefNumberCommands[] = {
    {TAVRIN_PREF_EDGE_COLUMN, wxTRANSLATE("Column to show long line marker"),
     wxTRANSLATE("Set long line marker"), &wxStyledTextCtrl::GetEdgeColumn,
     &wxStyledTextCtrl::SetEdgeColumn},
    {TAVRIN_PREF_TAB_WIDTH, wxTRANSLATE("Characters to expand tabs"), wxTRANSLATE("Set tab width"),
     &wxStyledTextCtrl::GetTabWidth, &wxStyledTextCtrl::SetTabWidth},
    {TAVRIN_PREF_INDENT_WIDTH, wxTRANSLATE("Characters to indent"),
     wxTRANSLATE("Set indentation width"), &wxStyledTextCtrl::GetIndent,
     &wxStyledTextCtrl::SetIndent},
};

// The fold commands that ask for a level.
const struct
{
    int id;
    const char* message;
    const char* caption;
    bool expand;
} s_foldLevelCommands[] = {
    {ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, wxTRANSLATE("Level to collapse all folds to"),
     wxTRANSLATE("Collapse folds to level"), false},
    {ID_TAVRIN_FOLDS_EXPAND_LEVEL, wxTRANSLATE("Level to expand all folds to"),
     wxTRANSLATE("Expand folds to level"), true},
};

wxArrayString GetEOLModeNames()
{
    wxArrayString names;
    for (size_t n = 0; n < WXSIZEOF(s_eolModeNames); n++)
        names.Add(wxGetTranslation(s_eolModeNames[n]));
    return names;
}

// Everything done while one of these lives is one undo action.
class UndoAction
{
public:
    explicit UndoAction(wxStyledTextCtrl& ctrl) : m_ctrl(ctrl) { m_ctrl.BeginUndoAction(); }
    ~UndoAction() { m_ctrl.EndUndoAction(); }

private:
    wxStyledTextCtrl& m_ctrl;
    wxDECLARE_NO_COPY_CLASS(UndoAction);
};

// The line range of a text tool: 0 with -1 is the whole document; otherwise
// a negative top or bottom is the line of the selection start or end.
void GetLineRange(const wxStyledTextCtrl& ctrl, int* top, int* bottom)
{
    const int lastLine = ctrl.GetLineCount() - 1;
    if (*top == 0 && *bottom == -1)
    {
        *bottom = lastLine;
        return;
    }
    if (*top < 0)
        *top = ctrl.LineFromPosition(ctrl.GetSelectionStart());
    if (*bottom < 0)
        *bottom = ctrl.LineFromPosition(ctrl.GetSelectionEnd());
    *top = wxClip(*top, 0, lastLine);
    *bottom = wxClip(*bottom, 0, lastLine);
    if (*top > *bottom)
        std::swap(*top, *bottom);
}

// A value goes into the preference set, which passes it to every view, or,
// without one, to this control alone.
void SetPrefOrControl(wxTavrin* editor, int pref_n, int value,
                      void (wxStyledTextCtrl::*setter)(int))
{
    if (editor->GetEditorPrefs().IsOk())
        editor->GetEditorPrefs().SetPrefInt(pref_n, value);
    else
        (editor->*setter)(value);
}

// Style the text that is not styled yet, which also brings the fold levels
// up to date.
void UpdateFoldLevels(wxStyledTextCtrl& ctrl)
{
    const int styled = ctrl.GetEndStyled();
    if (styled < ctrl.GetLength())
        ctrl.Colourise(ctrl.PositionFromLine(ctrl.LineFromPosition(styled)), -1);
}

int GetFoldLevelNumber(const wxStyledTextCtrl& ctrl, int line)
{
    return (ctrl.GetFoldLevel(line) & wxSTC_FOLDLEVELNUMBERMASK) - wxSTC_FOLDLEVELBASE;
}

// One change within a line: the bytes from start to end become text.
struct LineChange
{
    int line;
    int start;
    int end;
    std::string text;
};
typedef std::vector<LineChange> LineChanges;

// Whether text may be replaced across the start of the line: the line is
// then removed and made anew, which would lose its markers, or show it
// although it is folded away, or unfold it.
bool CanRemakeLine(wxStyledTextCtrl& ctrl, int line)
{
    return ctrl.MarkerGet(line) == 0 && ctrl.GetLineVisible(line) && ctrl.GetFoldExpanded(line);
}

// A replacement larger than this is made without modification events: each
// would carry a copy of the whole text replaced.
const size_t s_quietReplaceSize = 1024 * 1024;

// Make the changes, in document order, as one undo action. Each change is a
// modification of its own in the control, and a modification costs the
// control a redraw, so the changes of neighbouring lines are joined into one
// wherever no line between them must stay.
void ApplyLineChanges(wxTavrin& editor, const LineChanges& changes)
{
    struct Block
    {
        int start;
        int end;
        std::string text;
        // Text put in at the start of a line goes before that line, which
        // must then be one that can be made anew.
        bool closed;
    };
    std::vector<Block> blocks;
    const char* text = editor.GetCharacterPointer();
    for (size_t n = 0; n < changes.size(); n++)
    {
        const LineChange& change = changes[n];
        bool join = n > 0 && !blocks.back().closed;
        for (int line = n > 0 ? changes[n - 1].line + 1 : 0; join && line <= change.line; line++)
            join = CanRemakeLine(editor, line);
        if (join)
        {
            Block& block = blocks.back();
            block.text.append(text + block.end, change.start - block.end);
            block.text += change.text;
            block.end = change.end;
        }
        else
        {
            const bool closed = change.start == editor.PositionFromLine(change.line) &&
                                !CanRemakeLine(editor, change.line);
            blocks.push_back(Block{change.start, change.end, change.text, closed});
        }
    }

    wxArrayTavrin views(editor.GetTavrinRefData()->m_editors);
    if (views.Index(&editor) == wxNOT_FOUND)
        views.Add(&editor);
    UndoAction undo(editor);
    for (size_t n = blocks.size(); n-- > 0;)
    {
        const Block& block = blocks[n];
        const bool quiet = block.text.size() + (block.end - block.start) > s_quietReplaceSize;
        wxArrayInt masks;
        for (size_t v = 0; quiet && v < views.GetCount(); v++)
        {
            masks.Add(views[v]->GetModEventMask());
            views[v]->SetModEventMask(0);
        }
        editor.SetTargetRange(block.start, block.end);
        editor.ReplaceTargetRaw(block.text.data(), (int)block.text.size());
        for (size_t v = 0; v < masks.GetCount(); v++)
            views[v]->SetModEventMask(masks[v]);
    }
}

// Where a position is after the changes; one inside a change goes to its
// start, as when the text is deleted and inserted.
int MapPosition(const LineChanges& changes, int pos)
{
    int shift = 0;
    for (const LineChange& change : changes)
    {
        if (pos <= change.start)
            break;
        if (pos < change.end)
            return change.start + shift;
        shift += (int)change.text.size() - (change.end - change.start);
    }
    return pos + shift;
}

// Make the changes and keep the view: the selection, moved with the text or
// left where it was, and the scroll position.
void ReplaceLines(wxTavrin& ctrl, const LineChanges& changes, bool move_selection)
{
    if (changes.empty())
        return;
    const int anchor = ctrl.GetAnchor();
    const int caret = ctrl.GetCurrentPos();
    const int firstLine = ctrl.GetFirstVisibleLine();
    const int xOffset = ctrl.GetXOffset();

    // With folded lines the control looks at the folds of every line that a
    // replacement removes, styling as it goes, also when it is undone; with
    // the text styled beforehand that is quick.
    const bool folded = !ctrl.GetAllLinesVisible();
    if (folded)
        UpdateFoldLevels(ctrl);
    ApplyLineChanges(ctrl, changes);
    if (folded)
        UpdateFoldLevels(ctrl);

    const int length = ctrl.GetLength();
    ctrl.SetAnchor(move_selection ? MapPosition(changes, anchor) : wxMin(anchor, length));
    ctrl.SetCurrentPos(move_selection ? MapPosition(changes, caret) : wxMin(caret, length));
    ctrl.SetFirstVisibleLine(firstLine);
    ctrl.SetXOffset(xOffset);
}

void AddUnique(wxSortedArrayString& words, const wxString& word)
{
    if (words.Index(word) == wxNOT_FOUND)
        words.Add(word);
}

} // namespace

void wxTavrin::UpdateAllItems()
{
    wxTavrinOptions& opts = GetOptions();
    UpdateItems(opts.GetEditorPopupMenu(), opts.GetMenuBar(), opts.GetToolBar());
}

void wxTavrin::UpdateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    if (!menu && !menuBar && !toolBar)
        return;

    const int selStart = GetSelectionStart();
    const int selEnd = GetSelectionEnd();
    const bool selection = selStart != selEnd;
    const bool lines = LineFromPosition(selStart) != LineFromPosition(selEnd);
    const bool editable = !GetReadOnly();
    const bool modified = IsModified();
    const bool saved = GetFileModificationTime().IsValid();
    const bool canPaste = CanPaste();
    const bool folds = GetMarginWidth(2) > 0;

    const struct
    {
        int id;
        bool enable;
    } enables[] = {
        {wxID_SAVE, modified || !saved},
        {wxID_REVERT, modified && saved},
        {wxID_CUT, selection && editable},
        {wxID_COPY, selection},
        {ID_TAVRIN_COPY_HTML, selection},
        {ID_TAVRIN_COPY_PRIMARY, selection},
        {wxID_PASTE, canPaste},
        {ID_TAVRIN_PASTE_RECT, canPaste},
        {ID_TAVRIN_PASTE_NEW, wxClipboardHelper::IsTextAvailable()},
        {wxID_CLEAR, editable},
        {ID_TAVRIN_LINE_CUT, editable},
        {ID_TAVRIN_LINE_DELETE, editable},
        {ID_TAVRIN_LINE_TRANSPOSE, editable},
        {ID_TAVRIN_LINE_DUPLICATE, editable},
        {wxID_REPLACE, editable},
        {ID_TAVRIN_LINES_SPLIT, editable},
        {ID_TAVRIN_TABS_TO_SPACES, editable},
        {ID_TAVRIN_SPACES_TO_TABS, editable},
        {ID_TAVRIN_CONVERT_EOL, editable},
        {ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, editable},
        {ID_TAVRIN_INSERT_TEXT, editable},
        {ID_TAVRIN_INSERT_DATETIME, editable},
        {ID_TAVRIN_UPPERCASE, editable && selection},
        {ID_TAVRIN_LOWERCASE, editable && selection},
        {ID_TAVRIN_INCREASE_INDENT, editable && selection},
        {ID_TAVRIN_DECREASE_INDENT, editable && selection},
        {ID_TAVRIN_LINES_JOIN, editable && lines},
        {ID_TAVRIN_COLUMNIZE, editable && lines},
        {ID_TAVRIN_FIND_NEXT, HasState(TAVRIN_CANFIND)},
        {ID_TAVRIN_FIND_PREV, HasState(TAVRIN_CANFIND)},
        {wxID_UNDO, CanUndo()},
        {wxID_REDO, CanRedo()},
        {ID_TAVRIN_FOLDS_TOGGLE_CURRENT, folds},
        {ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, folds},
        {ID_TAVRIN_FOLDS_EXPAND_LEVEL, folds},
        {ID_TAVRIN_FOLDS_COLLAPSE_ALL, folds},
        {ID_TAVRIN_FOLDS_EXPAND_ALL, folds},
    };
    for (size_t n = 0; n < WXSIZEOF(enables); n++)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, enables[n].id, enables[n].enable);

    const struct
    {
        int id;
        bool check;
    } checks[] = {
        {ID_TAVRIN_READONLY, !editable},
        {ID_TAVRIN_VIEW_NONPRINT, GetViewNonPrint()},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_EOL, GetViewEOL()},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_WHITESPACE, GetViewWhiteSpace() != 0},
    };
    for (size_t n = 0; n < WXSIZEOF(checks); n++)
        wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, checks[n].id, checks[n].check);

    wxTavrinFindReplaceData* findData = GetOptions().GetFindReplaceData();
    if (findData)
        wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, ID_TAVRIN_FIND_DOWN,
                                         (findData->GetFlags() & wxFR_DOWN) != 0);

    const struct
    {
        int id;
        wxString label;
    } labels[] = {
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_EDGE_COLUMN,
         wxString::Format(_("Long l&ine guide column (%d)..."), GetEdgeColumn())},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_ZOOM,
         wxString::Format(_("&Scale font size (%d)..."), GetZoom())},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_TAB_WIDTH,
         wxString::Format(_("Set tab &width (%d)..."), GetTabWidth())},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_INDENT_WIDTH,
         wxString::Format(_("Set indent wi&dth (%d)..."), GetIndent())},
        {ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_EOL_MODE,
         wxString::Format(_("&EOL Mode (%s)..."), GetEOLModeName(GetEOLMode(), true))},
    };
    for (size_t n = 0; n < WXSIZEOF(labels); n++)
        wxTavrinMenuManager::DoSetTextItem(menu, menuBar, labels[n].id, labels[n].label);

    if (GetEditorPrefs().IsOk())
        GetEditorPrefs().UpdateMenuToolItems(menu, menuBar, toolBar);
}

bool wxTavrin::HandleMenuEvent(wxCommandEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_HandleMenuEvent);
    if (guard.IsInside())
        return false;

    const int id = event.GetId();
    for (size_t n = 0; n < WXSIZEOF(s_controlCommands); n++)
    {
        if (s_controlCommands[n].id == id)
        {
            (this->*s_controlCommands[n].action)();
            return true;
        }
    }
    for (size_t n = 0; n < WXSIZEOF(s_foldLevelCommands); n++)
    {
        if (s_foldLevelCommands[n].id == id)
        {
            const int line = GetCurrentLine();
            const long level = wxGetNumberFromUser(
                wxGetTranslation(s_foldLevelCommands[n].message), wxEmptyString,
                wxGetTranslation(s_foldLevelCommands[n].caption), GetFoldLevelNumber(*this, line),
                0, wxSTC_FOLDLEVELNUMBERMASK - wxSTC_FOLDLEVELBASE, this);
            if (level >= 0)
                ExpandFoldsToLevel(level, s_foldLevelCommands[n].expand);
            return true;
        }
    }

    switch (id)
    {
        case wxID_NEW:
            NewFile(wxEmptyString);
            return true;
        case wxID_OPEN:
            LoadFile(wxEmptyString, wxEmptyString, true, wxEmptyString);
            return true;
        case wxID_SAVE:
            SaveFile(false);
            return true;
        case wxID_SAVEAS:
            SaveFile(true);
            return true;
        case wxID_REVERT:
            Revert();
            return true;

        case ID_TAVRIN_COPY_PRIMARY:
            wxClipboardHelper::SetText(GetSelectedText(), wxClipboardHelper::Both);
            return true;
        case ID_TAVRIN_PASTE_RECT:
        {
            wxString text;
            if (wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard))
                PasteRectangular(text, -1);
            return true;
        }
        case ID_TAVRIN_READONLY:
            SetReadOnly(event.IsChecked());
            return true;
        case ID_TAVRIN_COMPLETEWORD:
            StartAutoComplete(false, true);
            return true;
        case ID_TAVRIN_COPYPATH:
            wxClipboardHelper::SetText(GetFilePath(), wxClipboardHelper::Clipboard);
            return true;

        case ID_TAVRIN_INCREASE_INDENT:
        case ID_TAVRIN_DECREASE_INDENT:
        {
            // An indent width of 0 means the tab width
            const int indent = GetIndent() > 0 ? GetIndent() : GetTabWidth();
            IndentLines(id == ID_TAVRIN_INCREASE_INDENT ? indent : -indent, -1, -1);
            return true;
        }
        case ID_TAVRIN_LINES_JOIN:
            TargetFromSelection();
            LinesJoin();
            return true;
        case ID_TAVRIN_LINES_SPLIT:
            TargetFromSelection();
            LinesSplit(TextWidth(wxSTC_STYLE_DEFAULT, wxString(wxT('W'), GetEdgeColumn())));
            return true;
        case ID_TAVRIN_TABS_TO_SPACES:
        case ID_TAVRIN_SPACES_TO_TABS:
            ConvertTabsToSpaces(id == ID_TAVRIN_TABS_TO_SPACES, -1, -1);
            return true;
        case ID_TAVRIN_CONVERT_EOL:
            ShowConvertEOLModeDialog();
            return true;
        case ID_TAVRIN_REMOVE_TRAILING_WHITESPACE:
            RemoveTrailingWhitespace(-1, -1);
            return true;
        case ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR:
            RemoveCharsAroundPos(-1, wxT(" \t"));
            return true;
        case ID_TAVRIN_INSERT_DATETIME:
            ReplaceSelection(wxDateTime::Now().Format(wxT("%c")));
            return true;

        case ID_TAVRIN_VIEW_NONPRINT:
            SetViewNonPrint(event.IsChecked());
            return true;
        case ID_TAVRIN_FOLDS_TOGGLE_CURRENT:
            ToggleFold(-1);
            return true;
        case ID_TAVRIN_FOLDS_COLLAPSE_ALL:
            ExpandFoldsToLevel(0, false);
            return true;
        case ID_TAVRIN_FOLDS_EXPAND_ALL:
            ExpandFoldsToLevel(wxSTC_FOLDLEVELNUMBERMASK, true);
            return true;

        case ID_TAVRIN_BOOKMARKS:
            ShowBookmarkDialog();
            return true;
        case ID_TAVRIN_BOOKMARK_TOGGLE:
        {
            const int line = GetCurrentLine();
            if (MarkerGet(line) & 1)
                MarkerDelete(line, 0);
            else
                MarkerAdd(line, 0);
            return true;
        }
        case ID_TAVRIN_BOOKMARK_FIRST:
        case ID_TAVRIN_BOOKMARK_PREVIOUS:
        case ID_TAVRIN_BOOKMARK_NEXT:
        case ID_TAVRIN_BOOKMARK_LAST:
        {
            int line;
            if (id == ID_TAVRIN_BOOKMARK_FIRST)
                line = MarkerNext(0, 1);
            else if (id == ID_TAVRIN_BOOKMARK_PREVIOUS)
                line = MarkerPrevious(GetCurrentLine() - 1, 1);
            else if (id == ID_TAVRIN_BOOKMARK_NEXT)
                line = MarkerNext(GetCurrentLine() + 1, 1);
            else
                line = MarkerPrevious(GetLineCount(), 1);
            if (line != -1)
                GotoLine(line);
            return true;
        }
        case ID_TAVRIN_BOOKMARK_CLEAR:
            MarkerDeleteAll(0);
            return true;

        case ID_TAVRIN_ZOOM_IN:
            SetZoom(GetZoom() + 1);
            return true;
        case ID_TAVRIN_ZOOM_OUT:
            SetZoom(GetZoom() - 1);
            return true;
        case ID_TAVRIN_GOTO_LINE:
            ShowGotoLineDialog();
            return true;

        case ID_TAVRIN_SAVE_PREFERENCES:
        {
            wxConfigBase* config = wxConfigBase::Get(false);
            if (config)
                GetOptions().SaveConfig(*config);
            return true;
        }
    }

    if (id < ID_TAVRIN_PREF__FIRST || id > ID_TAVRIN_PREF__LAST)
        return false;

    // The preference commands
    const int pref_n = id - ID_TAVRIN_PREF__FIRST;
    const int ticked = event.IsChecked() ? 1 : 0;
    wxTavrinPrefs& prefs = GetEditorPrefs();
    for (size_t n = 0; n < WXSIZEOF(s_prefNumberCommands); n++)
    {
        if (s_prefNumberCommands[n].pref_n == pref_n)
        {
            const long value = wxGetNumberFromUser(
                wxGetTranslation(s_prefNumberCommands[n].message), wxEmptyString,
                wxGetTranslation(s_prefNumberCommands[n].caption),
                (this->*s_prefNumberCommands[n].getter)(), 0, 255, this);
            if (value >= 0)
                SetPrefOrControl(this, pref_n, value, s_prefNumberCommands[n].setter);
            return true;
        }
    }

    switch (pref_n)
    {
        case TAVRIN_PREF_ZOOM:
            ShowSetZoomDialog();
            return true;
        case TAVRIN_PREF_EOL_MODE:
        {
            const int mode = GetEOLMode();
            const int choice =
                wxGetSingleChoiceIndex(_("Current EOL : ") + GetEOLModeName(mode),
                                       _("Select EOL mode"), GetEOLModeNames(), mode, this);
            if (choice >= 0 && choice != mode)
                SetPrefOrControl(this, TAVRIN_PREF_EOL_MODE, choice, &wxStyledTextCtrl::SetEOLMode);
            return true;
        }
        case TAVRIN_PREF_SELECTION_MODE:
            if (prefs.IsOk())
                prefs.SetPrefInt(TAVRIN_PREF_SELECTION_MODE, ticked);
            if (ticked)
                SetSelectionMode(wxSTC_SEL_RECTANGLE);
            else
                Cancel();
            return true;
    }

    if (!prefs.IsOk())
        return false;
    prefs.SetPrefInt(pref_n, ticked);
    return true;
}


// ----------------------------------------------------------------------------
// Value dialogs
// ----------------------------------------------------------------------------

bool wxTavrin::ShowGotoLineDialog()
{
    const int count = GetLineCount();
    const long line =
        wxGetNumberFromUser(wxString::Format(_("Line number : 1...%d"), count), wxEmptyString,
                            _("Goto line"), GetCurrentLine() + 1, 1, count, this);
    if (line < 1)
        return false;
    GotoLine(line - 1);
    return true;
}

bool wxTavrin::ShowSetZoomDialog()
{
    wxNumberEntryDialog dlg(this, _("Scale font sizes : -10...20 (not all fonts supported)"),
                            wxEmptyString, _("Change text font size"), GetZoom(), -10, 20,
                            wxDefaultPosition);
    if (dlg.ShowModal() == wxID_CANCEL)
        return false;
    SetPrefOrControl(this, TAVRIN_PREF_ZOOM, dlg.GetValue(), &wxStyledTextCtrl::SetZoom);
    return true;
}

bool wxTavrin::ShowConvertEOLModeDialog()
{
    const int mode = GetEOLMode();
    wxSingleChoiceDialog dlg(this, _("Current EOL : ") + GetEOLModeName(mode),
                             _("Convert End of Line chars"), GetEOLModeNames(), (void**)NULL,
                             wxCHOICEDLG_STYLE);
    dlg.SetSelection(mode);
    if (dlg.ShowModal() != wxID_OK)
        return false;

    const int newMode = dlg.GetSelection();
    SetPrefOrControl(this, TAVRIN_PREF_EOL_MODE, newMode, &wxStyledTextCtrl::SetEOLMode);
    ConvertEOLs(newMode);
    return true;
}

bool wxTavrin::ShowBookmarkDialog()
{
    const int caretLine = GetCurrentLine();
    wxArrayString entries;
    int selection = 0;
    for (int line = MarkerNext(0, 1); line >= 0; line = MarkerNext(line + 1, 1))
    {
        wxString text(GetLineText(line));
        if (text.length() > 100)
            text = text.Left(100) + wxT("...");
        if (abs(line - caretLine) < 100000)
            selection = (int)entries.GetCount();
        entries.Add(wxString::Format(wxT("%-5d : "), line + 1) + text);
    }
    if (entries.IsEmpty())
        entries.Add(_("No bookmarks in document"));

    const wxString answer = wxGetSingleChoice(_("Choose a bookmark to go to"), _("Bookmarks"),
                                              entries, selection, this);
    long number = 0;
    if (answer.empty() || !answer.BeforeFirst(wxT(' ')).ToLong(&number) || number < 1)
        return false;
    GotoLine(number - 1);
    return true;
}

// ----------------------------------------------------------------------------
// Word completion
// ----------------------------------------------------------------------------

wxString wxTavrin::GetAutoCompleteKeyWords(const wxString& root)
{
    const wxTavrinLangs& langs = GetEditorLangs();
    const int lang = GetLanguageId();
    if (root.empty() || !langs.IsOk() || !langs.HasLanguage(lang))
        return wxEmptyString;

    wxSortedArrayString words;
    const int lists = langs.GetKeyWordsCount(lang);
    for (int n = 0; n < lists; n++)
    {
        wxStringTokenizer keywords(langs.GetKeyWords(lang, n), wxT(" \t\r\n"));
        while (keywords.HasMoreTokens())
        {
            const wxString word(keywords.GetNextToken());
            if (word.StartsWith(root))
                AddUnique(words, word);
        }
    }
    return wxJoin(words, wxT(' '), 0);
}

bool wxTavrin::StartAutoComplete(bool onlyOneWord, bool add_keywords)
{
    const int caret = GetCurrentPos();
    const int lineStart = PositionFromLine(LineFromPosition(caret));
    if (caret == lineStart)
        return true;

    int rootStart = caret;
    while (rootStart > lineStart && IsWordChar(GetCharAt(rootStart - 1)))
        rootStart--;
    const wxString root(GetTextRange(rootStart, caret));
    if (root.empty() || root.find_first_not_of(wxT("0123456789")) == wxString::npos)
        return false;

    wxSortedArrayString words;
    if (add_keywords)
    {
        wxStringTokenizer keywords(GetAutoCompleteKeyWords(root), wxT(" "));
        while (keywords.HasMoreTokens())
            AddUnique(words, keywords.GetNextToken());
    }

    // Words of the text that begin with the root; ASCII, so characters are
    // positions.
    const int rootLength = caret - rootStart;
    const int length = GetLength();
    const int flags = wxSTC_FIND_WORDSTART | wxSTC_FIND_MATCHCASE;
    bool tooMany = onlyOneWord && words.GetCount() > 1;
    for (int pos = FindText(0, length, root, flags); pos >= 0 && !tooMany;
         pos = FindText(pos + rootLength, length, root, flags))
    {
        if (pos == rootStart)
            continue; // the root itself
        int end = pos + rootLength;
        while (end < length && IsWordChar(GetCharAt(end)))
            end++;
        if (end - pos > rootLength)
        {
            AddUnique(words, GetTextRange(pos, end));
            tooMany = onlyOneWord && words.GetCount() > 1;
        }
    }

    if (words.IsEmpty() || tooMany || (onlyOneWord && words[0].length() <= root.length()))
    {
        AutoCompCancel();
        return false;
    }
    AutoCompShow(rootLength, wxJoin(words, (wxChar)AutoCompGetSeparator(), 0));
    return true;
}

// ----------------------------------------------------------------------------
// Text tools
// ----------------------------------------------------------------------------

void wxTavrin::IndentLines(int amount, int top_line, int bottom_line)
{
    if (GetReadOnly())
        return;
    GetLineRange(*this, &top_line, &bottom_line);

    const int tabWidth = wxMax(1, GetTabWidth());
    const bool useTabs = GetUseTabs();
    const char* text = GetCharacterPointer();
    LineChanges changes;
    for (int line = top_line; line <= bottom_line; line++)
    {
        const int lineStart = PositionFromLine(line);
        const int lineEnd = GetLineEndPosition(line);
        int indent = 0;
        int pos = lineStart;
        for (; pos < lineEnd && (text[pos] == ' ' || text[pos] == '\t'); pos++)
            indent = text[pos] == ' ' ? indent + 1 : (indent / tabWidth + 1) * tabWidth;

        const int wanted = wxMax(0, indent + amount);
        if (wanted == indent)
            continue;
        // as the control indents: tabs for whole tab widths, if it uses tabs
        std::string indentation(useTabs ? wanted / tabWidth : 0, '\t');
        indentation.append(useTabs ? wanted % tabWidth : wanted, ' ');
        changes.push_back(LineChange{line, lineStart, pos, indentation});
    }
    ReplaceLines(*this, changes, true);
}

void wxTavrin::ConvertTabsToSpaces(bool to_spaces, int start_pos, int end_pos)
{
    if (GetReadOnly())
        return;

    const int length = GetLength();
    if ((start_pos == 0 || start_pos == -1) && end_pos == -1)
    {
        start_pos = 0;
        end_pos = length;
    }
    else
    {
        if (start_pos < 0)
            start_pos = GetSelectionStart();
        if (end_pos < 0)
            end_pos = GetSelectionEnd();
        if (start_pos == end_pos)
        {
            const int line = GetCurrentLine();
            start_pos = PositionFromLine(line);
            end_pos = GetLineEndPosition(line);
        }
    }
    start_pos = wxClip(start_pos, 0, length);
    end_pos = wxClip(end_pos, 0, length);
    if (start_pos > end_pos)
        std::swap(start_pos, end_pos);
    if (start_pos == end_pos)
        return;

    // Matches as a search from the start of the range finds them: each tab,
    // or each run of tab-width spaces, left to right.
    const int tabWidth = wxMax(1, GetTabWidth());
    const std::string spaces(tabWidth, ' ');
    const char* text = GetCharacterPointer();
    LineChanges changes;
    const int lastLine = LineFromPosition(end_pos);
    for (int line = LineFromPosition(start_pos); line <= lastLine; line++)
    {
        const int from = wxMax(start_pos, PositionFromLine(line));
        const int to = wxMin(end_pos, GetLineEndPosition(line));
        LineChange change{line, -1, -1, std::string()};
        for (int pos = from; pos < to;)
        {
            const bool match = to_spaces ? text[pos] == '\t'
                                         : pos + tabWidth <= to &&
                                               memcmp(text + pos, spaces.data(), tabWidth) == 0;
            if (!match)
            {
                pos++;
                continue;
            }
            if (change.start < 0)
                change.start = pos;
            else
                change.text.append(text + change.end, pos - change.end);
            change.text += to_spaces ? spaces : std::string(1, '\t');
            pos += to_spaces ? 1 : tabWidth;
            change.end = pos;
        }
        if (change.start >= 0)
            changes.push_back(change);
    }
    ReplaceLines(*this, changes, false);
}

bool wxTavrin::RemoveTrailingWhitespace(int top_line, int bottom_line)
{
    if (GetReadOnly())
        return false;
    GetLineRange(*this, &top_line, &bottom_line);

    const char* text = GetCharacterPointer();
    LineChanges changes;
    for (int line = top_line; line <= bottom_line; line++)
    {
        const int lineStart = PositionFromLine(line);
        const int lineEnd = GetLineEndPosition(line);
        int pos = lineEnd;
        while (pos > lineStart && (text[pos - 1] == ' ' || text[pos - 1] == '\t'))
            pos--;
        if (pos < lineEnd)
            changes.push_back(LineChange{line, pos, lineEnd, std::string()});
    }
    ReplaceLines(*this, changes, true);
    return !changes.empty();
}

bool wxTavrin::RemoveCharsAroundPos(int pos, const wxString& remove)
{
    if (pos < 0)
        pos = GetCurrentPos();
    if (pos > GetLength() || GetReadOnly())
        return false;

    const int line = LineFromPosition(pos);
    const int lineStart = PositionFromLine(line);
    const int lineEnd = GetLineEndPosition(line);
    auto removable = [&](int from, int to)
    { return to > from && remove.Find(GetTextRange(from, to)) != wxNOT_FOUND; };

    int start = pos;
    while (start > lineStart && removable(PositionBefore(start), start))
        start = PositionBefore(start);
    int end = pos;
    while (end < lineEnd && removable(end, PositionAfter(end)))
        end = PositionAfter(end);
    if (start == end)
        return false;

    UndoAction undo(*this);
    DeleteRange(start, end - start);
    return true;
}

void wxTavrin::PasteRectangular(const wxString& str, int pos)
{
    if (GetReadOnly())
        return;
    if (pos < 0)
        pos = GetCurrentPos();

    // Columns rather than positions keep the block straight over tabs and
    // never split a character that takes several bytes.
    UndoAction undo(*this);
    int line = LineFromPosition(pos);
    const int column = GetColumn(pos);
    const wxString eol(GetEOLString());

    wxStringTokenizer pieces(str, wxT("\r\n"), wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
    {
        const wxString piece(pieces.GetNextToken());
        if (line >= GetLineCount())
            AppendText(eol);
        int insertAt = FindColumn(line, column);
        const int reached = GetColumn(insertAt);
        if (reached < column)
        {
            InsertText(insertAt, wxString(wxT(' '), column - reached));
            insertAt = FindColumn(line, column);
        }
        InsertText(insertAt, piece);
        line++;
    }
}

void wxTavrin::SetLexer(int lexer)
{
    if (lexer == GetLexer())
        return;
    wxStyledTextCtrl::SetLexer(lexer);
    wxStringTokenizer names(PropertyNames(), wxT("\n"));
    while (names.HasMoreTokens())
    {
        const wxString name(names.GetNextToken());
        const wxString value(GetProperty(name));
        if (!value.empty())
            SetProperty(name, value);
    }
}

void wxTavrin::ToggleFold(int line)
{
    UpdateFoldLevels(*this);
    if (line < 0)
        line = GetCurrentLine();
    if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
        line = GetFoldParent(line);
    if (line >= 0)
        wxStyledTextCtrl::ToggleFold(line);
}

void wxTavrin::ExpandFoldsToLevel(int level, bool expand)
{
    UpdateFoldLevels(*this);
    const int count = GetLineCount();
    for (int line = 0; line < count; line++)
    {
        if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
            continue;
        const int lineLevel = GetFoldLevelNumber(*this, line);
        if ((expand ? lineLevel <= level : lineLevel >= level) && GetFoldExpanded(line) != expand)
            wxStyledTextCtrl::ToggleFold(line);
    }
    EnsureCaretVisible();
}

void wxTavrin::SetViewNonPrint(bool show)
{
    wxTavrinPrefs& prefs = GetEditorPrefs();
    if (prefs.IsOk())
    {
        prefs.SetPrefInt(TAVRIN_PREF_VIEW_EOL, show ? 1 : 0, false);
        prefs.SetPrefInt(TAVRIN_PREF_VIEW_WHITESPACE, show ? 1 : 0, true);
    }
    else
    {
        SetViewEOL(show);
        SetViewWhiteSpace(show ? wxSTC_WS_VISIBLEALWAYS : wxSTC_WS_INVISIBLE);
    }
}

bool wxTavrin::GetViewNonPrint() const
{
    return GetViewEOL() && GetViewWhiteSpace() != wxSTC_WS_INVISIBLE;
}

wxString wxTavrin::GetEOLString(int eolMode) const
{
    switch (eolMode < 0 ? GetEOLMode() : eolMode)
    {
        case wxSTC_EOL_CRLF:
            return wxT("\r\n");
        case wxSTC_EOL_CR:
            return wxT("\r");
        case wxSTC_EOL_LF:
            return wxT("\n");
    }
    wxFAIL_MSG(wxT("Invalid EOL mode"));
    return wxT("\n");
}

wxString wxTavrin::GetEOLModeName(int eolMode, bool short_name)
{
    wxCHECK_MSG(eolMode >= 0 && eolMode < (int)WXSIZEOF(s_eolModeNames), wxEmptyString,
                wxT("Invalid EOL mode"));
    if (short_name)
        return wxString(s_eolModeNames[eolMode]).BeforeFirst(wxT(' '));
    return wxGetTranslation(s_eolModeNames[eolMode]);
}

wxString wxTavrin::GetLineText(long line) const
{
    if (line < 0 || line >= GetLineCount())
        return wxEmptyString;
    return const_cast<wxTavrin*>(this)->GetTextRange(PositionFromLine(line),
                                                     GetLineEndPosition(line));
}

void wxTavrin::GetEOLCount(int* crlf, int* cr, int* lf, int* tabs) const
{
    int crlfCount = 0, crCount = 0, lfCount = 0, tabCount = 0;
    const char* text = GetCharacterPointer();
    const int length = GetLength();
    for (int n = 0; text && n < length; n++)
    {
        switch (text[n])
        {
            case '\r':
                if (n + 1 < length && text[n + 1] == '\n')
                {
                    crlfCount++;
                    n++;
                }
                else
                    crCount++;
                break;
            case '\n':
                lfCount++;
                break;
            case '\t':
                tabCount++;
                break;
        }
    }
    if (crlf)
        *crlf = crlfCount;
    if (cr)
        *cr = crCount;
    if (lf)
        *lf = lfCount;
    if (tabs)
        *tabs = tabCount;
}

// ---- Commands (end) ----
