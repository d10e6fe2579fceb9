// Tests of the library's dialogs: the button row, the document properties and
// their statistics, the file dialog's encoding choice and the windows list.

#include "editor_fixture.h"

#include <wx/tavrin/tavrindlgs.h>

#include <wx/stockitem.h>

using namespace tavrin::test;

namespace
{

// A dialog for the button row to go on, destroyed with the test.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { m_dialog = new wxDialog(GetTestFrame(), wxID_ANY, wxT("row")); }
    void TearDown() override
    {
        m_dialog->Destroy();
        ProcessEvents();
    }

    wxButton* Button(int id) const { return wxDynamicCast(m_dialog->FindWindow(id), wxButton); }

    wxDialog* m_dialog;
};

// ---------------------------------------------------------------------------
// The button row

TEST_F(DialogTest, ButtonRowMakesTheButtonsItsFlagsAsk)
{
    const wxString ok = wxGetStockLabel(wxID_OK), cancel = wxGetStockLabel(wxID_CANCEL);
    const struct
    {
        long flags;
        wxString okLabel, cancelLabel, applyLabel; // empty: no such button
        int defaultId;
    } cases[] = {
        {wxOK | wxCANCEL, ok, cancel, wxString(), wxID_OK},
        {wxCANCEL, wxString(), _("Cl&ose"), wxString(), wxID_CANCEL},
        {wxOK | wxCANCEL | wxAPPLY, ok, cancel, _("&Apply"), wxID_OK},
        {wxCANCEL | wxAPPLY, wxString(), _("Cl&ose"), _("&Apply"), wxID_CANCEL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        TearDown();
        SetUp();
        wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
        m_dialog->SetSizer(top);

        wxStdDialogButtonSizer* row = wxTavrinStdDialogButtonSizer(m_dialog, c.flags);
        ASSERT_TRUE(row);

        const struct
        {
            int id;
            const wxString& label;
        } buttons[] = {
            {wxID_OK, c.okLabel}, {wxID_CANCEL, c.cancelLabel}, {wxID_APPLY, c.applyLabel}};
        for (const auto& b : buttons)
        {
            wxButton* button = Button(b.id);
            if (b.label.empty())
            {
                EXPECT_FALSE(button) << b.id;
                continue;
            }
            ASSERT_TRUE(button) << b.id;
            EXPECT_EQ(button->GetLabel(), b.label);
        }
        EXPECT_EQ(m_dialog->GetDefaultItem(), Button(c.defaultId));

        // The row sits in the parent's own sizer, spread across it.
        wxSizerItem* item = top->GetItem(row);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetFlag() & (wxEXPAND | wxALL), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
        EXPECT_EQ(item->GetBorder(), 5);
    }
}

TEST_F(DialogTest, ButtonRowWithoutAParentSizerBecomesTheSizer)
{
    wxStdDialogButtonSizer* row = wxTavrinStdDialogButtonSizer(m_dialog, wxOK | wxCANCEL);
    EXPECT_EQ(m_dialog->GetSizer(), row);
    TAVRIN_EXPECT_ASSERT("Invalid parent", EXPECT_FALSE(wxTavrinStdDialogButtonSizer(NULL, wxOK)));
}

} // namespace
