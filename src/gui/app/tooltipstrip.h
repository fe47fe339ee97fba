// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The tooltip strip (`Picture2`): the slogan drawn centred on the screen, and the tooltip
// label `Yellowbox`.
class TooltipStrip : public QWidget {
    Q_OBJECT
public:
    TooltipStrip(const QString& slogan, int screenWidthPx, QWidget* parent = nullptr);

    QLabel* yellowbox() const { return m_yellowbox; }
    // Left edge of the slogan: centred on the screen, not on the window.
    int sloganLeft() const;
    // Width in twips of a text in the strip's font.
    int textWidthTwips(const QString& text) const;
    // `Yellowbox` as the tooltip model holds it (left and width in twips).
    void showTooltip(bool visible, int leftTwips, int widthTwips, const QString& caption);

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_slogan;
    int m_screenWidthPx;
    QLabel* m_yellowbox;
};
