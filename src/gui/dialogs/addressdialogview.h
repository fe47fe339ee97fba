// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;

// A dialog of one prompt and one text box with OK and Close: the anchor (`Anchorform`),
// e-mail (`Emailform`) and signature (`Sig_Form`) dialogs.
class AddressDialogView : public QDialog {
    Q_OBJECT
public:
    struct Layout {
        QString formName;
        QString caption;
        int widthTwips = 0;
        int heightTwips = 0;
        QString prompt;
        QString boxName;  // "Textinputbox" or "Textinputbox(0)"
        bool caretAtEnd = false;
    };
    AddressDialogView(const Layout& layout, QString& text, std::function<void()> ok, std::function<void()> close,
                      QWidget* parent);
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> m_close;
    QLineEdit* m_box = nullptr;
    bool m_caretAtEnd = false;
};
