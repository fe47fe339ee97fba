// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellformview.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "external/spellingdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Shows the word in question within its context, with a replacement field, a list of suggestions
// and a column of buttons. User input goes to the model, and the model's changed signal runs
// refresh, which brings the widgets up to date and readies the field for typing. The dialog's
// size, in twips, is set here.
constexpr int Width = 6600;
constexpr int Height = 3900;

} // namespace

SpellformView::SpellformView(SpellingDialog& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_context(new QLabel(this)), m_changeTo(new QLineEdit(this)),
      m_suggestions(new QListWidget(this))
{
    setObjectName("Spellform");
    setWindowTitle("Spelling");
    Dialogs::setDesignLook(this, Width, Height);

    auto* notIn = new QLabel("Not in dictionary:", this);
    notIn->setGeometry(Twips::rect(120, 120, 4800, 255));
    m_context->setObjectName("NotInDictionary");
    m_context->setGeometry(Twips::rect(120, 390, 4800, 615));
    m_context->setWordWrap(true);
    m_context->setTextFormat(Qt::RichText);
    m_context->setFrameShape(QFrame::StyledPanel);
    m_context->setAutoFillBackground(true);
    m_context->setBackgroundRole(QPalette::Base);

    auto* changeLabel = new QLabel("Change &to:", this);
    changeLabel->setGeometry(Twips::rect(120, 1110, 1200, 255));
    m_changeTo->setObjectName("ChangeTo");
    m_changeTo->setGeometry(Twips::rect(1320, 1080, 3600, 315));
    changeLabel->setBuddy(m_changeTo);

    auto* suggestLabel = new QLabel("&Suggestions:", this);
    suggestLabel->setGeometry(Twips::rect(120, 1500, 1200, 255));
    m_suggestions->setObjectName("Suggestions");
    m_suggestions->setGeometry(Twips::rect(1320, 1500, 3600, 2220));
    suggestLabel->setBuddy(m_suggestions);

    // The order is shared by names, captions and the cases in onButton, so a button added or moved
    // must change in all three.
    const char* const names[] = {"Change", "ChangeAll", "Ignore", "IgnoreAll", "AddWord", "Close"};
    const char* const captions[] = {"&Change", "Change A&ll", "&Ignore", "I&gnore All", "&Add", "Close"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QString::fromLatin1(names[i]));
        // A step of 480 leaves a gap of 105 between buttons 375 high; the last one starts at 2790.
        button->setGeometry(Twips::rect(5100, 390 + 480 * i, 1335, 375));
        button->setDefault(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] { onButton(i); });
    }

    // Only the user's typing arrives here, not the setText in refresh.
    connect(m_changeTo, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.ChangeTo = t; });
    connect(m_suggestions, &QListWidget::currentRowChanged, this, [this](int row) { m_model.selectSuggestion(row); });
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this] { m_model.change(); });
    connect(&m_model, &FormModel::changed, this, &SpellformView::refresh);
    refresh();
    Dialogs::centreOnScreen(this);
}

void SpellformView::refresh()
{
    // The label renders rich text, so the three parts are escaped: a less-than sign in the
    // document shows as itself instead of starting a tag. Only the word between them is bold and
    // coloured.
    m_context->setText(m_model.ContextBefore.toHtmlEscaped() + QStringLiteral(" <b><font color=\"#c00000\">")
                       + m_model.NotInDictionary.toHtmlEscaped() + QStringLiteral("</font></b> ")
                       + m_model.ContextAfter.toHtmlEscaped());
    if (m_changeTo->text() != m_model.ChangeTo)
        m_changeTo->setText(m_model.ChangeTo);
    QStringList shown;
    for (int i = 0; i < m_suggestions->count(); ++i)
        shown << m_suggestions->item(i)->text();
    // An unchanged list is not rebuilt, which keeps its current row and scroll position.
    if (shown != m_model.Suggestions) {
        // Clearing a list with a current row would emit currentRowChanged with -1 and call
        // selectSuggestion in the middle of the refresh.
        const QSignalBlocker block(m_suggestions);
        m_suggestions->clear();
        m_suggestions->addItems(m_model.Suggestions);
    }
    m_changeTo->setFocus();
    // With the whole text selected, the first key typed replaces the proposed word.
    m_changeTo->selectAll();
}

void SpellformView::onButton(int index)
{
    switch (index) {
    case 0: m_model.change(); break;
    case 1: m_model.changeAll(); break;
    case 2: m_model.ignore(); break;
    case 3: m_model.ignoreAll(); break;
    case 4: m_model.addWord(); break;
    // Index 5, the Close button, ends up here.
    default: m_model.close(); break;
    }
}

// Escape and the close box go to the model like the Close button, without the base class hiding
// the dialog.
void SpellformView::reject() { m_model.close(); }
