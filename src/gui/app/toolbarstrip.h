// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/toolbarlayout.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QTimer;
class ToolbarImage;

// The toolbar strip (`Picture1`): seventeen images `Thebutton`(0..16), ten quick-tag
// buttons `Thebutton2`(0..9), the never-seen text box `Utility` and the tooltip timers.
class ToolbarStrip : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarStrip(int screenWidthTwips, QWidget* parent = nullptr);

    ToolbarImage* image(int i) const { return m_images.at(i); }
    QPushButton* quickTag(int i) const { return m_quickTags.at(i); }
    QLineEdit* utility() const { return m_utility; }
    QTimer* timer1() const { return m_timer1; }
    QTimer* timer2() const { return m_timer2; }
    const ToolbarLayout& layout() const { return m_layout; }

signals:
    void imageClicked(int index);
    void imageHovered(int index);
    void quickTagClicked(int index);
    void quickTagHovered(int index);
    // The mouse moved over the strip outside its controls.
    void stripHovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolbarLayout m_layout;
    std::array<ToolbarImage*, 17> m_images{};
    std::array<QPushButton*, 10> m_quickTags{};
    QLineEdit* m_utility;
    QTimer* m_timer1;
    QTimer* m_timer2;
};
