/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrin.cpp
// Purpose:     wxTavrin, the editor window: its document data, registration
//              with the settings sets, state bits, events and event handlers
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include "tavrin_private.h"

#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/tokenzr.h>
#include <wx/toolbar.h>

#include <limits.h>

#include <memory>

// ----------------------------------------------------------------------------
// Event types
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinEvent, wxCommandEvent);

// The second argument fixes the class that a handler receives, so it must match the object
// SendEvent builds: the types carried by wxTavrinEvent are named one by one in its test. A new
// type of that class has to be added there as well, or its handlers would be given a plain
// wxCommandEvent.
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

// Init creates the document data through this pointer, so a replacement has to be set before an
// editor is constructed. With NULL, or a class whose objects are no wxTavrinRefData, Init falls
// back to wxTavrinRefDataObject.
wxClassInfo* wxTavrinRefDataClassInfo = wxCLASSINFO(wxTavrinRefDataObject);

wxTavrinRefData::wxTavrinRefData()
    : m_language(TAVRIN_LANG_NULL), m_fileBOM(false), m_options(), m_prefs(), m_styles(), m_langs()
{
}

wxTavrinRefData::~wxTavrinRefData() {}

// The name, the time and the stamp are set together, so that the disk facts belong to the file now
// named. For a file that does not exist both are reset, which also drops what was known of the
// previous file.
void wxTavrinRefData::SetFileName(const wxFileName& fileName)
{
    m_fileName = fileName;
    if (fileName.FileExists())
    {
        m_modTime = fileName.GetModificationTime();
        m_diskStamp = wxTavrinDiskStamp::Read(fileName.GetFullPath());
    }
    else
    {
        // An invalid time has a meaning elsewhere: wxTavrinGetCurrentState then reports
        // TAVRIN_CANSAVE even for unmodified text, so a document without a file can be saved.
        m_modTime = wxInvalidDateTime;
        m_diskStamp = wxTavrinDiskStamp();
    }
}

// Stores the number and nothing else. wxTavrin::SetLanguage calls this first and then brings the
// styles, preferences and lexer of the views into line.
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
    EVT_SIZE(wxTavrin::OnSize)
    EVT_CONTEXT_MENU(wxTavrin::OnContextMenu)
    EVT_KEY_DOWN(wxTavrin::OnKeyDown)
    EVT_MOUSEWHEEL(wxTavrin::OnMouseWheel)
    EVT_SCROLL(wxTavrin::OnScroll)
    EVT_SCROLLWIN(wxTavrin::OnScrollWin)
    EVT_MENU(wxID_ANY, wxTavrin::OnMenu)
    EVT_STC_CHARADDED(wxID_ANY, wxTavrin::OnCharAdded)
    EVT_STC_UPDATEUI(wxID_ANY, wxTavrin::OnUpdateUI)
    EVT_STC_ZOOM(wxID_ANY, wxTavrin::OnZoom)
    EVT_STC_MARGINCLICK(wxID_ANY, wxTavrin::OnMarginClick)
    EVT_STC_MODIFIED(wxID_ANY, wxTavrin::OnModified)
    EVT_IDLE(wxTavrin::OnIdle)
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
    // Events stay off until the end of Create; before that there is no complete window to report
    // on.
    m_sendEvents = false;
    m_activating = false;
    m_state = 0;
    m_selectionKind = 0;
    m_markedDirty = false;
    m_lastMarginClickTime = 0;
    m_lastMarginClickLine = -1;
    m_lastMarginClickMargin = -1;
    m_quietUndoMask = -1;
    m_idleStyleChunk = 0;
    m_rGuard_OnMenu = 0;
    m_rGuard_HandleMenuEvent = 0;
    m_rGuard_OnFindDialog = 0;

    // The document data comes from the class that embedders may replace.
    std::unique_ptr<wxObject> obj(
        wxTavrinRefDataClassInfo ? wxTavrinRefDataClassInfo->CreateObject() : NULL);
    // The factory returns a plain wxObject, so the cast tests whether it holds document data. An
    // object of another class stays in obj and is deleted when Init returns.
    wxTavrinRefData* data = dynamic_cast<wxTavrinRefData*>(obj.get());
    if (data)
        obj.release(); // the reference count owns it from here
    else
        data = new wxTavrinRefDataObject;
    // Reference data starts with a count of one, and that one belongs to this editor, so no
    // reference is added here.
    m_refData = data;
}

bool wxTavrin::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name)
{
    if (!wxStyledTextCtrl::Create(parent, id, pos, size, style, name))
        return false;

    // The default size has -1 in it and is left to the parent's layout; a size becomes the initial
    // one only when both parts are positive.
    if (size.x > 0 && size.y > 0)
        SetInitialSize(size);
    // A new control is editable: its first state update need not say so
    // (and update every menu item for it).
    m_state |= TAVRIN_EDITABLE;
    // The same source that wxTavrinGetCurrentState asks, so the first comparison in UpdateCanDo
    // finds no difference in this bit.
    if (wxClipboardHelper::HoldsText())
        m_state |= TAVRIN_CANPASTE;

    SetProperty(wxT("fold"), wxT("1"));
    // The editor joins the list of views before a set is registered or a language set, since both
    // work through that list.
    GetTavrinRefData()->m_editors.Add(this);
    m_sendEvents = true;
    return true;
}

// Events go off first because leaving the document calls into the shared sets. The editor's own
// reference to the data is still counted here, so a count above one means that another view
// remains.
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

// Leaves the document before the base class takes the window down, so that the shared lists hold
// no pointer to a dying view. The destructor leaves again, and finds the editor gone from the
// list.
bool wxTavrin::Destroy()
{
    m_sendEvents = false;
    LeaveDocument();
    return wxStyledTextCtrl::Destroy();
}

// Takes this view out of the document's list and out of the three sets, but keeps m_refData. It
// works on the current data, so it has to run before that data is exchanged.
void wxTavrin::LeaveDocument()
{
    wxTavrinRefData* data = GetTavrinRefData();
    int n = data->m_editors.Index(this);
    if (n != wxNOT_FOUND)
        data->m_editors.RemoveAt(n);
    // A document may hold no set of a kind, hence the test before each removal.
    if (data->m_prefs.IsOk())
        data->m_prefs.RemoveEditor(this);
    if (data->m_styles.IsOk())
        data->m_styles.RemoveEditor(this);
    if (data->m_langs.IsOk())
        data->m_langs.RemoveEditor(this);
}

// Makes an editor of the same dynamic class as this one, so a derived class must be declared to
// wxWidgets as creatable for its clones to be of its own type. The clone has a document of its
// own; RefEditor is what makes it share this one.
wxTavrin* wxTavrin::Clone(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name)
{
    std::unique_ptr<wxObject> obj(GetClassInfo()->CreateObject());
    wxTavrin* editor = dynamic_cast<wxTavrin*>(obj.get());
    wxCHECK_MSG(editor, NULL, wxT("Invalid wxTavrin class to clone"));
    // On failure obj still owns the editor and deletes it on return.
    if (!editor->Create(parent, id, pos, size, style, name))
        return NULL;
    obj.release(); // the parent owns the new window
    return editor;
}

void wxTavrin::CreateOptions(const wxTavrinOptions& options)
{
    // The options are stored first because the menus below are looked up in, and added to, the
    // document's options rather than the argument.
    GetTavrinRefData()->m_options = options;

    RegisterStyles(options.GetEditorStyles());
    RegisterPrefs(options.GetEditorPrefs());
    RegisterLangs(options.GetEditorLangs());

    wxTavrinOptions& opts = GetOptions();
    wxTavrinMenuManager* menuManager = opts.GetMenuManager();
    if (menuManager)
    {
        // A popup menu that the caller supplied is kept; one is created only when the option asks
        // for it and none is there.
        if (opts.HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_POPUPMENU) &&
            !opts.GetEditorPopupMenu())
            opts.SetEditorPopupMenu(menuManager->CreateEditorPopupMenu(), false);

        // This follows the popup menu because the table is built from the items of that menu and
        // the menu bar; in the other order the keys of a menu just created would be missing.
        if (opts.HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_ACCELERATORS) &&
            (opts.GetEditorPopupMenu() || opts.GetMenuBar()))
            SetAcceleratorTable(wxTavrinMenuManager::CreateAcceleratorTable(
                opts.GetEditorPopupMenu(), opts.GetMenuBar()));
    }

    // Goes straight to the parent and not through SendEvent, so it arrives even when CanSendEvents
    // would refuse. It is handled before this call returns, with options, sets and menus already
    // in place.
    wxCommandEvent event(wxEVT_TAVRIN_CREATED, GetId());
    event.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}

// Makes this editor a further view of another editor's document: the data, the text buffer and the
// sets are shared afterwards. An editor that already shares the data is refused, since it would be
// listed twice and take a second reference to the buffer.
void wxTavrin::RefEditor(wxTavrin* editor)
{
    wxCHECK_RET(editor && editor != this && editor->GetRefData() != GetRefData(),
                wxT("Invalid editor to ref"));

    // Must come before Ref: LeaveDocument reads m_refData, and after the exchange it would search
    // the new document while the old one kept a pointer to this view.
    LeaveDocument();

    Ref(*editor);
    void* doc = editor->GetDocPointer();
    // This extra reference keeps the buffer alive if the editor it came from goes first. The
    // destructor gives it back while other views remain.
    AddRefDocument(doc);
    SetDocPointer(doc);

    wxTavrinRefData* data = GetTavrinRefData();
    // The sets passed below are those the document already holds, so each valid one takes the
    // short path of DoRegister and only this view is added.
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
    // Sets are compared by their shared data, so two objects that refer to the same set count as
    // equal and the other views are left alone.
    if (held.IsOk() && keep.IsOk() && held.GetRefData() == keep.GetRefData())
    {
        held.RegisterEditor(editor); // the document already uses this set
        return;
    }

    // An editor not listed yet is still included. With views A and B and a call from B, both leave
    // the old set and both join the new one, so two views of one document never use different
    // sets.
    wxArrayTavrin all(views);
    if (all.Index(editor) == wxNOT_FOUND)
        all.Add(editor);
    if (held.IsOk())
    {
        for (size_t n = 0; n < all.GetCount(); n++)
            held.RemoveEditor(all[n]);
        held.Destroy();
    }
    // A new set that is not valid ends here: the views have left the old one and the document
    // holds none.
    if (keep.IsOk())
    {
        held = keep;
        for (size_t n = 0; n < all.GetCount(); n++)
            held.RegisterEditor(all[n]);
    }
}

// Passing preferences that are not valid takes the whole document out of its present set; the same
// holds for styles and languages.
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
    // The second comparison catches names that wxFileName treats as equal although they are
    // spelled differently; such a name is still stored. An identical name returns early, so the
    // recorded time and stamp are not read again.
    if (fileName == GetFileName() && fileName.GetFullPath() == GetFileName().GetFullPath())
        return;
    GetTavrinRefData()->SetFileName(fileName);
    // The state is passed as it stands. A save bit that depends on the new file's time follows at
    // the next UpdateCanDo.
    if (send_event)
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_FILENAME, m_state, GetFilePath());
}

// The language belongs to the document, so a call on one view updates all its listed views.
bool wxTavrin::SetLanguage(int lang)
{
    wxCHECK_MSG(lang >= 0, false, wxT("Invalid language ID"));
    wxTavrinRefData* data = GetTavrinRefData();
    data->SetLanguageId(lang);

    // Before Create the editor is in no list; it is then updated alone.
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

// Returns false, and leaves the present language, when no language fits the name. Without a
// language set a temporary one answers the question and is not registered.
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

// The gate for outgoing events, which the handlers and UpdateCanDo test too. A document with the
// dummy file name stays silent however it is changed.
bool wxTavrin::CanSendEvents() const
{
    return m_sendEvents && !IsBeingDeleted() &&
           GetFileName().GetFullPath() != TAVRIN_DUMMY_FILENAME;
}

// False means either that events are off or that no handler took the event; OnContextMenu relies
// on both cases. With do_post, true says only that the event was queued.
bool wxTavrin::SendEvent(wxEventType eventType, int evt_int, long extra_long,
                         const wxString& evtStr, bool do_post)
{
    if (!CanSendEvents())
        return false;

    std::unique_ptr<wxCommandEvent> event;
    if (eventType == wxEVT_TAVRIN_STATE_CHANGED || eventType == wxEVT_TAVRIN_SET_FOCUS ||
        eventType == wxEVT_TAVRINSHELL_ENTER)
    {
        // Here the last number is the whole state and evt_int the bits that changed;
        // OnTavrinStateChanged reads the changed bits back from it.
        event.reset(new wxTavrinEvent(GetId(), eventType, this, evt_int, (int)extra_long, evtStr));
    }
    else
    {
        event.reset(new wxCommandEvent(eventType, GetId()));
        event->SetEventObject(this);
        event->SetInt(evt_int);
        event->SetExtraLong(extra_long);
        event->SetString(evtStr);
    }

    if (do_post)
    {
        GetEventHandler()->QueueEvent(event.release()); // the queue owns it
        return true;
    }
    return GetEventHandler()->ProcessEvent(*event);
}

// Works the bits out from the control itself and never reads m_state, so UpdateCanDo can compare
// the two.
int wxTavrinGetCurrentState(const wxTavrin& editor)
{
    const bool selection = editor.GetSelectionStart() != editor.GetSelectionEnd();
    const bool editable = !editor.GetReadOnly();
    const bool modified = editor.IsModified();
    wxTavrinFindReplaceData* findData = editor.GetOptions().GetFindReplaceData();

    // Each row stands alone. A read-only editor with a selection gets TAVRIN_CANCOPY but neither
    // TAVRIN_CANCUT nor TAVRIN_CANPASTE.
    const struct
    {
        int bit;
        bool value;
    } bits[] = {
        {TAVRIN_MODIFIED, modified},
        {TAVRIN_CANCUT, selection && editable},
        {TAVRIN_CANCOPY, selection},
        // What the clipboard holds as last heard: asking its owner here
        // would wait for it inside painting.
        {TAVRIN_CANPASTE, editable && wxClipboardHelper::HoldsText()},
        {TAVRIN_CANUNDO, editor.CanUndo()},
        {TAVRIN_CANREDO, editor.CanRedo()},
        {TAVRIN_CANSAVE, modified || !editor.GetFileModificationTime().IsValid()},
        {TAVRIN_CANFIND, findData && !findData->GetFindString().empty()},
        {TAVRIN_EDITABLE, editable},
    };

    int state = 0;
    for (size_t n = 0; n < WXSIZEOF(bits); n++)
    {
        if (bits[n].value)
            state |= bits[n].bit;
    }
    return state;
}

// Brings m_state up to date and returns the bits that changed. While events are off it returns 0
// and leaves m_state alone, so the difference is found by a later call.
int wxTavrin::UpdateCanDo(bool send_event)
{
    if (!CanSendEvents())
        return 0;

    // Exclusive or leaves the bits that differ: with editable and modified stored, and editable
    // and can-undo found, the result is modified and can-undo. The mask keeps any other flags in
    // m_state untouched.
    const int changed = (m_state ^ wxTavrinGetCurrentState(*this)) & TAVRIN_STATE_BITS;
    // Flipping the differing bits gives the new state. It is stored before the event goes out, so
    // a handler that asks the editor sees the new value.
    m_state ^= changed;
    if (changed && send_event)
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, changed, m_state, GetFilePath());
    return changed;
}

// The control's own flag goes back to false when undo reaches the save point. m_markedDirty does
// not, and holds the document modified until DiscardEdits.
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

// The text and its undo history stay; only the present state is declared unmodified. Both sources
// of IsModified have to be reset, or it would go on returning true.
void wxTavrin::DiscardEdits()
{
    SetSavePoint();
    m_markedDirty = false;
    m_state &= ~TAVRIN_MODIFIED;
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_MODIFIED, m_state, GetFilePath());
}

// Cutting needs an editable text, so its bit goes with the editable one. The remaining bits that
// depend on it are left to the next UpdateCanDo.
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

// Starts at the parent; the editor's own deletion is covered by CanSendEvents.
bool wxTavrin::IsAnyAncestorBeingDeleted() const
{
    for (const wxWindow* win = GetParent(); win; win = win->GetParent())
    {
        if (win->IsBeingDeleted())
            return true;
    }
    return false;
}

void wxTavrin::SetLexer(int lexer)
{
    // SetLanguage comes here for each view, often with the lexer already in use; returning saves
    // setting every property again.
    if (lexer == GetLexer())
        return;
    wxStyledTextCtrl::SetLexer(lexer);
    // The new lexer gets the properties given before it: those it names and
    // those the editor sets, which lexers that name none need as well.
    wxArrayString names(wxSplit(PropertyNames(), wxT('\n'), 0));
    for (const wxString& name : wxTavrinPrefs::GetLexerPropertyNames())
        names.Add(name);
    // A name may occur in both lists, which only sets the same value twice. Empty values are
    // passed over, so the lexer keeps its own default for them.
    for (const wxString& name : names)
    {
        const wxString value(GetProperty(name));
        if (!name.empty() && !value.empty())
            SetProperty(name, value);
    }
}

// ----------------------------------------------------------------------------
// Event handlers
// ----------------------------------------------------------------------------

void wxTavrin::OnSetFocus(wxFocusEvent& event)
{
    // The base control needs this event as well, for its caret and selection colours, so it is
    // passed on before any return.
    event.Skip();
    if (!CanSendEvents() || !IsShown())
        return;
    if (IsAnyAncestorBeingDeleted())
    {
        // The window is about to go, so events stay off for good: after Create nothing turns them
        // on again.
        m_sendEvents = false;
        return;
    }
    SendEvent(wxEVT_TAVRIN_SET_FOCUS, 0, m_state, GetFilePath());
}

// The margins take at most half the window, which changes with its size.
void wxTavrin::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (GetTavrinRefData() && GetEditorPrefs().IsOk())
        GetEditorPrefs().UpdateMargins(this);
}

void wxTavrin::OnContextMenu(wxContextMenuEvent& event)
{
    wxMenu* menu = GetOptions().GetEditorPopupMenu();
    if (!menu)
    {
        event.Skip();
        return;
    }
    // The items are brought up to date before the event, so a handler that shows the menu itself
    // gets it in the right state.
    UpdateItems(menu);
    // The menu opens here unless a handler took the event, and so also when events are off.
    if (!SendEvent(wxEVT_TAVRIN_POPUPMENU, 0, m_state, GetFilePath()))
        PopupMenu(menu);
}

void wxTavrin::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
        case WXK_ESCAPE:
            // Drops the selection at the caret. The key is still passed on, so a dialog or parent
            // can react to it too.
            if (GetSelectionStart() != GetSelectionEnd())
                SetEmptySelection(GetCurrentPos());
            break;

        case WXK_INSERT:
        case WXK_NUMPAD_INSERT:
            // The modifiers must match exactly; with Ctrl held as well the key goes on to the
            // control's ordinary handling.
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
    // A wheel event that names no lines would make the base handler scroll by nothing, so it is
    // given three.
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

// Widens the scroll range when the view reaches its right end, and never narrows it. With a range
// of 2000 and a thumb of 800, position 1199 returns at once, while 1200 reaches the end and has
// the visible lines measured.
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

// An estimate from the visible lines: columns are counted and multiplied by the width of a letter
// in the default style, so the lines need not be laid out.
int wxTavrin::GetLongestVisibleLineWidth()
{
    // The tab width is a divisor below and must not be zero.
    const int tabWidth = wxMax(1, GetTabWidth());
    const int first = GetFirstVisibleLine();
    // One more line, for the one that may be partly visible at the bottom.
    const int count = LinesOnScreen() + 1;
    size_t longest = 0;

    for (int visible = first; visible < first + count; visible++)
    {
        // Folded lines make visible and document numbers differ, so each row is translated before
        // its text is fetched.
        int line = DocLineFromVisible(visible);
        if (line >= GetLineCount())
            break;
        wxCharBuffer raw = GetLineRaw(line);
        size_t column = 0;
        for (const char* c = raw.data(); c && *c; c++)
        {
            // Unsigned, or a UTF-8 byte such as 0xC3 could be negative and pass for a control
            // character. The two bytes 0xC3 0xA9 count as one column: 0xA9 & 0xC0 is 0x80, a
            // continuation byte.
            const unsigned char ch = (unsigned char)*c;
            // Moves to the next tab stop: with a width of 4, column 5 gains 4 - 1 = 3 and becomes
            // 8, and column 8 becomes 12.
            if (ch == '\t')
                column += tabWidth - (column % tabWidth);
            else if (ch == '\r' || ch == '\n')
                break;
            else if (ch < 32)
                column += 3; // drawn as a mnemonic such as "ESC"
            else if ((ch & 0xC0) != 0x80)
                column++; // count characters, not UTF-8 continuation bytes
        }
        // Three spare columns keep the end of the longest line off the window's edge.
        longest = wxMax(longest, column + 3);
    }
    // A line of millions of characters is not laid out to be measured: its
    // width is that of a long sample, scaled.
    const size_t sample = 10000;
    if (longest <= sample)
        return TextWidth(wxSTC_STYLE_DEFAULT, wxString(wxT('D'), longest));
    // If the sample measures 80,000 pixels, a line of 1,000,000 columns gives 80,000 * 1,000,000 /
    // 10,000 = 8,000,000. The product before the division does not fit in 32 bits, hence wxInt64.
    const wxInt64 width =
        (wxInt64)TextWidth(wxSTC_STYLE_DEFAULT, wxString(wxT('D'), sample)) * longest / sample;
    return (int)wxMin(width, (wxInt64)INT_MAX);
}

void wxTavrin::OnMenu(wxCommandEvent& event)
{
    // Handling a command can send the same kind of event back to this editor. The inner one is
    // then skipped instead of handled again, which would not end.
    wxTavrinRecursionGuard guard(m_rGuard_OnMenu);
    if (guard.IsInside() || !HandleMenuEvent(event))
        event.Skip();
}

void wxTavrin::OnCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    // A typed line end adds a line feed, or only a carriage return when the
    // document ends its lines with carriage returns.
    const int lineEnd = GetEOLMode() == wxSTC_EOL_CR ? wxT('\r') : wxT('\n');
    // With line ends of two characters the carriage return arrives first and does not match, so
    // the indentation is done once, at the line feed.
    if (event.GetKey() != lineEnd || !GetEditorPrefs().IsOk() ||
        !GetEditorPrefs().GetPrefInt(TAVRIN_PREF_AUTO_INDENT))
        return;

    // The caret is already on the new line, so the indentation comes from the line above.
    const int line = GetCurrentLine();
    if (line > 0)
    {
        const int indent = GetLineIndentation(line - 1);
        if (indent > 0)
        {
            SetLineIndentation(line, indent);
            // Changing the indentation does not place the caret behind it; without this step
            // typing would go on in front of the inserted blanks.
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

        // The items that follow the selection (case, indent, join lines)
        // change when it appears, goes or spans lines.
        const int start = GetSelectionStart();
        const int end = GetSelectionEnd();
        const int kind =
            start == end ? 0 : (LineFromPosition(start) == LineFromPosition(end) ? 1 : 2);
        if (kind != m_selectionKind)
        {
            m_selectionKind = kind;
            UpdateAllItems();
        }
    }
    event.Skip();
}

// A zoom from the keys, the wheel or a command: the line numbers are
// measured again so that they are never cut.
void wxTavrin::OnZoom(wxStyledTextEvent& event)
{
    event.Skip();
    if (GetEditorPrefs().IsOk())
        GetEditorPrefs().UpdateMargins(this);
    if (CanSendEvents())
        UpdateAllItems(); // the zoom item shows the value
}

namespace
{
// These are the pairs that BraceMatch knows. Angle brackets are also operators, so a hit here is
// only a first test before the style is looked at.
bool IsBraceChar(int ch)
{
    return ch == '(' || ch == ')' || ch == '[' || ch == ']' || ch == '{' || ch == '}' ||
           ch == '<' || ch == '>';
}
} // namespace

// Marks the brace next to the caret and its partner, or shows it as unmatched. The preferences are
// read below without a test, so the caller has to make sure that they are valid, as OnUpdateUI
// does.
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
        // The caret may stand at 0 or at the very end, so positions -1 and length are asked for
        // and must be refused.
        if (pos < 0 || pos >= length)
            return false;
        const int ch = GetCharAt(pos);
        // A colon counts only as the last character of its line, so those inside slices and
        // dictionaries are left out. The end of the text counts as a line end.
        if (ch == ':' && python)
        {
            const int next = pos + 1 < length ? GetCharAt(pos + 1) : '\n';
            return next == '\r' || next == '\n';
        }
        if (!IsBraceChar(ch))
            return false;
        // Comparing styles leaves out braces in strings and comments, which the lexer styles
        // differently. A brace style of 0 accepts any.
        return braceStyle == 0 || (GetStyleAt(pos) & styleMask) == braceStyle;
    };

    // The character before the caret goes first: with the caret inside "()" the opening brace is
    // taken.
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
        // Take a colon line with indent 0, then lines with indents 4, blank, 8 and 0. The partner
        // ends up at the end of the line with 8, the last 0 stops the search, and the guide is
        // drawn at 4, the indent of the first line in the block.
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
        // Braces on one line need no guide. Otherwise the smaller column is used: an opening brace
        // at column 20 closed at column 4 puts the guide at 4.
        if (partner >= 0 && LineFromPosition(brace) != LineFromPosition(partner))
            guideColumn = wxMin(GetColumn(brace), GetColumn(partner));
    }

    const bool guides = GetEditorPrefs().GetPrefInt(TAVRIN_PREF_INDENT_GUIDES) != 0;
    // With no brace at the caret both positions are -1, which clears the highlight of the previous
    // one.
    if (partner >= 0 || brace < 0)
    {
        BraceHighlight(brace, partner);
        if (guides)
            SetHighlightGuide(brace < 0 ? 0 : guideColumn);
    }
    else
    {
        // A brace without a partner comes here, and so does a Python colon with no indented line
        // below it.
        BraceBadLight(brace);
        SetHighlightGuide(0);
    }
}

// Offers the click in turn to the double-click handlers, to the parent and to folding; the first
// that takes it ends the matter.
void wxTavrin::OnMarginClick(wxStyledTextEvent& event)
{
    const int line = LineFromPosition(event.GetPosition());
    const int margin = event.GetMargin();
    const wxLongLong now = wxGetLocalTimeMillis();

    // Two clicks on the same line and margin less than 600 ms apart make a double click. The last
    // time is stored even then, so clicks at 1000, 1500 and 1900 give two of them.
    const bool isDouble = (now - m_lastMarginClickTime) < 600 && line == m_lastMarginClickLine &&
                          margin == m_lastMarginClickMargin;
    m_lastMarginClickTime = now;
    m_lastMarginClickLine = line;
    m_lastMarginClickMargin = margin;

    if (isDouble)
    {
        // The copy is given the line and margin explicitly, because OnMarginDClick reads them from
        // the event. If nobody takes it, the click goes on as a single one.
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
        // The parent can replace the built-in reaction by handling this copy, which goes no
        // further up the window tree.
        wxStyledTextEvent copy(event);
        copy.StopPropagation();
        if (GetParent()->GetEventHandler()->ProcessEvent(copy))
            return;
    }

    // Only a line that starts a fold can be toggled; elsewhere the click is passed on.
    if (margin == 2 && (GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
        ToggleFold(line);
    else
        event.Skip();
}

void wxTavrin::OnMarginDClick(wxStyledTextEvent& event)
{
    // As with single clicks, the parent may take the event before the bookmark is touched.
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
        wxTavrinToggleBookmark(*this, event.GetLine());
        return;
    }
    event.Skip();
}

void wxTavrin::OnTavrinStateChanged(wxTavrinEvent& event)
{
    // Returning without Skip ends the event here, so containers do not hear of an editor that is
    // closing.
    if (!CanSendEvents())
        return;
    event.Skip(); // containers see it too

    const int changed = event.GetStateChange();
    // The document keeps its own modified flag, which is brought into line when this editor
    // reports a change of that bit.
    if (changed & TAVRIN_MODIFIED)
        GetTavrinRefData()->SetModified(IsModified());

    wxTavrinOptions& opts = GetOptions();
    wxMenu* menu = opts.GetEditorPopupMenu();
    wxMenuBar* menuBar = opts.GetMenuBar();
    wxToolBar* toolBar = opts.GetToolBar();
    if (!menu && !menuBar && !toolBar)
        return;

    wxTavrinEnableStateItems(menu, menuBar, toolBar, changed, m_state);

    // Being editable bears on more items than those tied to single state bits, so all are updated.
    if (changed & TAVRIN_EDITABLE)
        UpdateAllItems();
}

void wxTavrin::OnTavrinSetFocus(wxTavrinEvent& event)
{
    if (!CanSendEvents() || m_activating)
        return;
    event.Skip();

    // No event is needed for the changed bits, as the next line updates all the items anyway.
    UpdateCanDo(false);
    UpdateAllItems();
    // While the file is checked, a focus event that arrives is turned away at the top of this
    // handler, so the check cannot start a second time inside itself.
    m_activating = true;
    IsAlteredOnDisk(true);
    m_activating = false;
}
