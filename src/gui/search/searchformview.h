// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QRect>

class QCheckBox;
class QLabel;
class QPushButton;
class SearchFormModel;

// What the Search and the Replace dialog's windows share: a fixed border, light grey,
// topmost at the model's place near the screen's top-left corner; the "Match Case" box, the
// dark red status line and the `OKbutton` array forwarded to the model; the focus requests
// and the Activate of a modeless dialog.
class SearchFormView : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    SearchFormView(SearchFormModel& model, const QString& formName, const QString& title, int heightTwips,
                   QWidget* parent);

    // `OKbutton`(index), whose click goes to the model.
    QPushButton* addButton(int index, const QString& caption, const QRect& twips);
    void addMatchCase(const QRect& twips);
    void addStatusLine(const QString& name, const QRect& twips);
    // Called last by the dialog's constructor: from here on the view follows the model.
    void followModel();
    // Shows the dialog's own entries; the shared controls are done by the base.
    virtual void refreshEntries() = 0;

private:
    void refresh();

    SearchFormModel& m_model;
    QCheckBox* m_matchCase = nullptr;
    QLabel* m_status = nullptr;
};
