// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>

// One toolbar image (`Thebutton`(i)): shows its normal picture, its pressed picture while
// the button is down, and clicks only when the button is released over it. Released
// elsewhere, it keeps the pressed picture until its next click.
class ToolbarImage : public QLabel {
    Q_OBJECT
public:
    ToolbarImage(int index, const QPixmap& normal, const QPixmap& pressed, QWidget* parent);

    int index() const { return m_index; }
    bool showsPressedPicture() const { return m_showsPressed; }
    void showNormalPicture();
    void showPressedPicture();

signals:
    void clicked(int index);
    void hovered(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_index;
    QPixmap m_normal;
    QPixmap m_pressed;
    bool m_showsPressed = false;
};
