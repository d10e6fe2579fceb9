/////////////////////////////////////////////////////////////////////////////
// Name:        tests/sets_fixture.h
// Purpose:     Editors in the test frame sharing fresh preference and styles
//              sets, for the tests of those sets
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TESTS_SETS_FIXTURE_H_
#define _TAVRIN_TESTS_SETS_FIXTURE_H_

#include "harness.h"

#include <wx/tavrin/tavrin.h>

#include <vector>

class SetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_options.GetEditorPrefs().Create();
        m_options.GetEditorStyles().Create();
    }
    void TearDown() override
    {
        for (wxTavrin* editor : m_editors)
            delete editor;
        tavrin::test::ProcessEvents();
    }

    // An editor given the option set, so registered with both sets.
    wxTavrin* NewEditor()
    {
        wxTavrin* editor = new wxTavrin(tavrin::test::GetTestFrame(), wxID_ANY, wxDefaultPosition,
                                        wxSize(400, 300));
        editor->CreateOptions(m_options);
        m_editors.push_back(editor);
        return editor;
    }
    void DeleteEditor(wxTavrin* editor)
    {
        m_editors.erase(std::find(m_editors.begin(), m_editors.end(), editor));
        delete editor;
    }

    wxTavrinPrefs& Prefs() { return m_options.GetEditorPrefs(); }
    wxTavrinStyles& Styles() { return m_options.GetEditorStyles(); }

    wxTavrinOptions m_options;
    std::vector<wxTavrin*> m_editors;
};

// The number of entries in a configuration group.
inline size_t CountEntries(wxConfigBase& config, const wxString& path)
{
    const wxString old = config.GetPath();
    config.SetPath(path);
    const size_t count = config.GetNumberOfEntries();
    config.SetPath(old);
    return count;
}

#endif // _TAVRIN_TESTS_SETS_FIXTURE_H_
