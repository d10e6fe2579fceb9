/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrincmds.cpp
// Purpose:     wxTavrin commands: the menu handler, the state of menu and tool
//              items, and the small value dialogs
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include "tavrin_private.h"

#include <wx/choicdlg.h>
#include <wx/confbase.h>
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/toolbar.h>

namespace
{

// Commands that are one call of the control.
const struct
{
    // Looked up before the fold, find and switch parts of HandleMenuEvent, so an id listed here
    // never reaches a case further down.
    int id;
    // Only methods that take nothing and return nothing fit this table; a command that needs an
    // argument, a check or a dialog belongs in the switch of HandleMenuEvent.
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
};

// Preference commands that ask for a number between 0 and 255.
const struct
{
    // Counted from ID_TAVRIN_PREF__FIRST: HandleMenuEvent subtracts that id from the event id
    // before it searches this table.
    int pref_n;
    // wxTRANSLATE only marks the text for the message catalogs, because a static table is filled
    // before a language can be chosen; the lookup is the wxGetTranslation call where the dialog is
    // shown. The same goes for the fold table below.
    const char* message;
    const char* caption;
    // Gives the number that the dialog shows first. It asks the control itself, even when a
    // preference set is attached.
    int (wxStyledTextCtrl::*getter)() const;
    // Called only when there is no preference set, see SetPrefOrControl. It has to set the same
    // property as pref_n, as nothing checks that the two agree.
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
    // Handed on to ExpandFoldsToLevel, so both commands can share one piece of dialog code.
    bool expand;
} s_foldLevelCommands[] = {
    {ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, wxTRANSLATE("Level to collapse all folds to"),
     wxTRANSLATE("Collapse folds to level"), false},
    {ID_TAVRIN_FOLDS_EXPAND_LEVEL, wxTRANSLATE("Level to expand all folds to"),
     wxTRANSLATE("Expand folds to level"), true},
};

// The items enabled by one state bit each.
const struct
{
    // A bit may stand in several rows: TAVRIN_CANCOPY switches three items together. An item that
    // depends on more than one bit can't be listed here and goes into the enables table of
    // UpdateItems.
    int bit;
    int id;
} s_stateItems[] = {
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

// Added in the order of the Scintilla values, CRLF 0, CR 1 and LF 2, so that the index in the list
// is the mode itself. The callers rely on this both to preselect the current mode and to use the
// chosen index without a conversion. Sorting the names or leaving one out would set the wrong line
// ends.
wxArrayString GetEOLModeNames()
{
    wxArrayString names;
    for (int mode = wxSTC_EOL_CRLF; mode <= wxSTC_EOL_LF; mode++)
        names.Add(wxTavrin::GetEOLModeName(mode));
    return names;
}

// A value goes into the preference set, which passes it to every view, or,
// without one, to this control alone.
void SetPrefOrControl(wxTavrin* editor, int pref_n, int value,
                      void (wxStyledTextCtrl::*setter)(int))
{
    // The control is not set directly when a preference set exists, since that would change this
    // view and leave the stored value behind.
    if (editor->GetEditorPrefs().IsOk())
        editor->GetEditorPrefs().SetPrefInt(pref_n, value);
    else
        (editor->*setter)(value);
}

} // namespace

void wxTavrinEnableStateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int bits,
                              int state)
{
    // The argument bits says which items to touch and state says how. With bits as TAVRIN_CANUNDO
    // | TAVRIN_CANREDO and only TAVRIN_CANUNDO in state, Undo is enabled, Redo is disabled and the
    // other items stay as they are. This lets a caller refresh just the bits that changed.
    for (size_t n = 0; n < WXSIZEOF(s_stateItems); n++)
    {
        if (bits & s_stateItems[n].bit)
            wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, s_stateItems[n].id,
                                              (state & s_stateItems[n].bit) != 0);
    }
    // Paste into a new document takes text only, so it follows the clipboard
    // rather than the bit.
    if (bits & TAVRIN_CANPASTE)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, ID_TAVRIN_PASTE_NEW,
                                          wxClipboardHelper::HoldsText());
}

void wxTavrin::UpdateAllItems()
{
    // The menus and the tool bar come from the options, and a missing one is passed on as null;
    // UpdateItems gives up only when all three are null.
    wxTavrinOptions& opts = GetOptions();
    UpdateItems(opts.GetEditorPopupMenu(), opts.GetMenuBar(), opts.GetToolBar());
}

void wxTavrin::UpdateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    if (!menu && !menuBar && !toolBar)
        return;

    // The items that follow a state bit, by the state as the editor is now;
    // the find items by the bit itself.
    const int state =
        (wxTavrinGetCurrentState(*this) & ~TAVRIN_CANFIND) | (m_state & TAVRIN_CANFIND);
    // Passes the full mask, so the items of all state bits are set here, whether their bit changed
    // or not.
    wxTavrinEnableStateItems(menu, menuBar, toolBar, TAVRIN_STATE_BITS, state);

    const int selStart = GetSelectionStart();
    const int selEnd = GetSelectionEnd();
    const bool selection = selStart != selEnd;
    // Compares the lines of the two ends, so a selection from the middle of one line to the very
    // start of the next already counts as more than one line and enables joining and columnizing.
    const bool lines = LineFromPosition(selStart) != LineFromPosition(selEnd);
    const bool editable = (state & TAVRIN_EDITABLE) != 0;
    const bool modified = (state & TAVRIN_MODIFIED) != 0;
    // A valid modification time stands for a file on disk. Revert needs that as well as unsaved
    // changes, or there would be nothing to go back to or nothing to undo.
    const bool saved = GetFileModificationTime().IsValid();
    // Margin 2 serves as the fold margin: when it is hidden, with width 0, the fold commands are
    // disabled.
    const bool folds = GetMarginWidth(2) > 0;

    // Built on each call because the conditions are values of this moment. Only items that need
    // more than a single state bit, or no item of the static table, are listed; an id in both
    // tables would get the result of this later loop.
    const struct
    {
        int id;
        bool enable;
    } enables[] = {
        {wxID_REVERT, modified && saved},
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
        {ID_TAVRIN_FOLDS_TOGGLE_CURRENT, folds},
        {ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, folds},
        {ID_TAVRIN_FOLDS_EXPAND_LEVEL, folds},
        {ID_TAVRIN_FOLDS_COLLAPSE_ALL, folds},
        {ID_TAVRIN_FOLDS_EXPAND_ALL, folds},
    };
    for (size_t n = 0; n < WXSIZEOF(enables); n++)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, enables[n].id, enables[n].enable);

    // The ticks are read back from the editor, so they are right even when a setting was changed
    // by something other than its menu item.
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

    // Without find data the direction item keeps the tick it has.
    wxTavrinFindReplaceData* findData = GetOptions().GetFindReplaceData();
    if (findData)
        wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, ID_TAVRIN_FIND_DOWN,
                                         (findData->GetFlags() & wxFR_DOWN) != 0);

    // The labels show the current value in parentheses and are formatted anew each time. A
    // translation has to keep the %d or %s, because the value is passed whatever the text says.
    // Tool bars have no part in this, so DoSetTextItem takes only the menus.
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

    // Runs last, so where the preference set updates an item that was also set above, its result
    // is the one that stays.
    if (GetEditorPrefs().IsOk())
        GetEditorPrefs().UpdateMenuToolItems(menu, menuBar, toolBar);
}

// Tries the sources in a fixed order: the one-call table, the fold level table,
// HandleFindMenuEvent, the switch, and then the preference range. The first match wins. True means
// that the id was recognized, not that something changed: a cancelled dialog or a bookmark search
// that finds nothing also returns true. False is left for ids that nobody here knows, for on/off
// preferences without a preference set, and for nested calls.
bool wxTavrin::HandleMenuEvent(wxCommandEvent& event)
{
    // The guard lives until the method returns, and that includes the time a modal dialog is open.
    // A command that reaches the same editor meanwhile, from the dialog's event loop or from a
    // handler further down, is refused with false instead of starting a second action inside the
    // first.
    wxTavrinRecursionGuard guard(m_rGuard_HandleMenuEvent);
    if (guard.IsInside())
        return false;

    const int id = event.GetId();
    for (size_t n = 0; n < WXSIZEOF(s_controlCommands); n++)
    {
        if (s_controlCommands[n].id == id)
        {
            // Called through a copy: GCC's bounds check miscompiles a call
            // through a member pointer read from a table when it optimizes
            // nothing.
            const auto action = s_controlCommands[n].action;
            (this->*action)();
            return true;
        }
    }
    for (size_t n = 0; n < WXSIZEOF(s_foldLevelCommands); n++)
    {
        if (s_foldLevelCommands[n].id == id)
        {
            const int line = GetCurrentLine();
            // Suggests the level of the caret line. Levels are counted from wxSTC_FOLDLEVELBASE,
            // so the largest one is the number mask less the base: 0xFFF - 0x400, or 3071.
            const long level =
                wxGetNumberFromUser(wxGetTranslation(s_foldLevelCommands[n].message), wxEmptyString,
                                    wxGetTranslation(s_foldLevelCommands[n].caption),
                                    wxTavrinGetFoldLevelNumber(*this, line), 0,
                                    wxSTC_FOLDLEVELNUMBERMASK - wxSTC_FOLDLEVELBASE, this);
            // wxGetNumberFromUser returns -1 on cancel, while 0 is a real answer and means the
            // outermost level.
            if (level >= 0)
                ExpandFoldsToLevel(level, s_foldLevelCommands[n].expand);
            return true;
        }
    }
    // Find and replace live with the searches.
    if (HandleFindMenuEvent(event))
        return true;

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

        case ID_TAVRIN_COPY_HTML:
        {
            // The clipboard's HTML and plain text, with DOS line ends.
            wxTavrinExporter exporter(this);
            wxString html = exporter.RenderAsHTML(GetSelectionStart(), GetSelectionEnd());
            html.Replace(wxT("\n"), wxT("\r\n"));
            wxClipboardHelper::SetHtmlText(html);
            return true;
        }
        case ID_TAVRIN_EXPORT:
            ShowExportDialog();
            return true;
        case ID_TAVRIN_INSERT_TEXT:
            ShowInsertTextDialog();
            return true;
        case ID_TAVRIN_COLUMNIZE:
            ShowColumnizeDialog();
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
            // The event carries the new state of the tick, so this sets the mode and doesn't
            // toggle it. An event sent from code without a value counts as unticked and makes the
            // text editable.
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
            // One call serves both directions through the sign: with an indent width of 0 and a
            // tab width of 4, the decrease command passes -4.
            IndentLines(id == ID_TAVRIN_INCREASE_INDENT ? indent : -indent, -1, -1);
            return true;
        }
        case ID_TAVRIN_LINES_JOIN:
            // Scintilla joins and splits the lines of the target, not of the selection, so the
            // target has to be set first or the command would work on whatever range was used
            // last.
            TargetFromSelection();
            LinesJoin();
            return true;
        case ID_TAVRIN_LINES_SPLIT:
            TargetFromSelection();
            // LinesSplit wants a width in pixels, while the edge column is a count of characters.
            // The width of that many W in the default style converts it: for column 80, the room
            // that 80 of them take. In a proportional font most text is narrower, so lines may
            // hold more than 80 characters.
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
            // The format %c is the date and time in the form of the current locale. With nothing
            // selected, the text goes in at the caret.
            ReplaceSelection(wxDateTime::Now().Format(wxT("%c")));
            return true;

        case ID_TAVRIN_VIEW_NONPRINT:
            SetViewNonPrint(event.IsChecked());
            return true;
        case ID_TAVRIN_UPPERCASE:
        case ID_TAVRIN_LOWERCASE:
            ChangeCase(event.GetId() == ID_TAVRIN_UPPERCASE);
            return true;
        case ID_TAVRIN_FOLDS_TOGGLE_CURRENT:
            ToggleFold(-1);
            return true;
        case ID_TAVRIN_FOLDS_COLLAPSE_ALL:
            ExpandFoldsToLevel(0, false);
            return true;
        case ID_TAVRIN_FOLDS_EXPAND_ALL:
            // The mask is larger than any level counted from the base, 4095 against 3071 at most,
            // so no fold is too deep to be opened.
            ExpandFoldsToLevel(wxSTC_FOLDLEVELNUMBERMASK, true);
            return true;

        case ID_TAVRIN_BOOKMARKS:
            ShowBookmarkDialog();
            return true;
        case ID_TAVRIN_BOOKMARK_TOGGLE:
            wxTavrinToggleBookmark(*this, GetCurrentLine());
            return true;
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
            // This takes the number of the marker, 0, and not the mask 1 that the searches use.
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
        case ID_TAVRIN_PROPERTIES:
            ShowPropertiesDialog();
            return true;
        case ID_TAVRIN_SHOW_PREF_DIALOG:
            ShowPrefDialog();
            return true;

        case wxID_PRINT:
            ShowPrintDialog();
            return true;
        case wxID_PREVIEW:
            ShowPrintPreviewDialog();
            return true;
        case ID_TAVRIN_PRINT_PAGE_SETUP:
        case wxID_PRINT_SETUP:
            ShowPrintPageSetupDialog();
            return true;
        case ID_TAVRIN_PRINT_OPTIONS:
            ShowPrintOptionsDialog();
            return true;

        case ID_TAVRIN_SAVE_PREFERENCES:
        {
            // With false, Get doesn't create a configuration object when the application has set
            // none. The command then saves nothing.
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
    // The rest of the method takes a preference as on or off unless a table row or a case picks it
    // out first. A new preference with other values needs its own handling above the last
    // SetPrefInt, or it would be stored as 0 or 1.
    const int ticked = event.IsChecked() ? 1 : 0;
    wxTavrinPrefs& prefs = GetEditorPrefs();
    for (size_t n = 0; n < WXSIZEOF(s_prefNumberCommands); n++)
    {
        if (s_prefNumberCommands[n].pref_n == pref_n)
        {
            const auto getter = s_prefNumberCommands[n].getter; // as above
            const long value = wxGetNumberFromUser(
                wxGetTranslation(s_prefNumberCommands[n].message), wxEmptyString,
                wxGetTranslation(s_prefNumberCommands[n].caption), (this->*getter)(), 0, 255, this);
            // Cancel gives -1. A 0 is passed on, which for the indent width means to follow the
            // tab width.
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
                wxAskSingleChoiceIndex(_("Current EOL : ") + GetEOLModeName(mode),
                                       _("Select EOL mode"), GetEOLModeNames(), mode, this);
            // Leaves out the cancelled dialog, -1, and the mode already in use. Only line ends
            // typed from now on are affected; changing the existing ones is the work of
            // ShowConvertEOLModeDialog.
            if (choice >= 0 && choice != mode)
                SetPrefOrControl(this, TAVRIN_PREF_EOL_MODE, choice, &wxStyledTextCtrl::SetEOLMode);
            return true;
        }
        case TAVRIN_PREF_SELECTION_MODE:
            if (prefs.IsOk())
                prefs.SetPrefInt(TAVRIN_PREF_SELECTION_MODE, ticked);
            // The control is told in either case, with or without a preference set. Scintilla
            // leaves a selection mode by its cancel command, hence Cancel rather than another
            // mode.
            if (ticked)
                SetSelectionMode(wxSTC_SEL_RECTANGLE);
            else
                Cancel();
            return true;
    }

    // An on/off preference has no setter to fall back on here, so without a preference set the
    // command is reported as not handled.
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
    // Users count lines from 1 and the control from 0, so 1 is added for the suggested value and
    // taken off again before GotoLine. A cancelled dialog gives -1, which the test for less than 1
    // catches.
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
    // The dialog is used directly because -1 is a valid zoom here: wxGetNumberFromUser returns -1
    // for cancel too, and the two could not be told apart.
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
    wxFitChoiceDialog(&dlg);
    if (dlg.ShowModal() != wxID_OK)
        return false;

    const int newMode = dlg.GetSelection();
    // Two separate steps: the mode decides what Enter inserts from now on, and ConvertEOLs
    // rewrites the line ends already in the text. Choosing the current mode is not skipped, since
    // a document with mixed line ends can still need the conversion.
    SetPrefOrControl(this, TAVRIN_PREF_EOL_MODE, newMode, &wxStyledTextCtrl::SetEOLMode);
    ConvertEOLs(newMode);
    return true;
}

bool wxTavrin::ShowBookmarkDialog()
{
    const int caretLine = GetCurrentLine();
    wxArrayString entries;
    int selection = 0;
    // Each search starts on the line after the last hit, which keeps the loop moving; MarkerNext
    // returns -1 after the last bookmark.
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

    const int chosen = wxAskSingleChoiceIndex(_("Choose a bookmark to go to"), _("Bookmarks"),
                                              entries, selection, this);
    const wxString answer = chosen >= 0 ? entries[chosen] : wxString();
    long number = 0;
    // Takes the number up to the first blank. The entry for an empty list doesn't start with a
    // number, so choosing it fails here just as cancel does, and the caret stays.
    if (answer.empty() || !answer.BeforeFirst(wxT(' ')).ToLong(&number) || number < 1)
        return false;
    GotoLine(number - 1);
    return true;
}
